#pragma once
// Pointer events and the handler interfaces a component implements to receive them.
//
// A component takes an event by deriving from the matching interface as well as from Component:
//     class Knob : public engine::Component, public engine::IDragHandler { ... };
// Positions are in design-canvas units (1080 x 1920, origin lower-left, y up); a handler gets
// its own local point with Node::ScreenPointToLocalPointInRectangle(data.position, local).
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

struct PointerEventData {
    // The mouse is pointer 0 (its left button); each finger is 1, 2, ... for as long as it
    // touches, the lowest free number first.
    int32_t pointerId = 0;
    // The mouse, or the first finger (1): the pointer that widgets accepting a single pointer
    // listen to. A finger that lands while finger 1 is down gets 2 and is not primary.
    bool isPrimary = true;
    Vec2 position;           // now
    Vec2 pressPosition;      // where the current press went down
    Vec2 delta;              // since the pointer's previous event
    Vec2 scrollDelta;        // wheel steps, y up positive (scroll events only)
    bool dragging = false;   // between begin-drag and end-drag
    int32_t clickCount = 0;  // 1, 2, ... for quick clicks in a row on the same node (clicks only)
    Ref<Node> pointerEnter;  // the node under the pointer now (the hit, not its handler)
    Ref<Node> pointerPress;  // the node that took the press (down handler, else click handler)
    Ref<Node> pointerDrag;   // the node that takes the drag, once one is possible
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
// Sent to the node that took the press (found from where it went down), wherever it ends.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// A press released over the same click handler it went down on, unless a drag began meanwhile.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
// Enter and exit go to every node under the pointer and its ancestors as the pointer arrives or
// leaves (not only to the nearest handler); a finger leaves when it lifts.
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerMoveHandler {
  public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& data) = 0;
};
// Begin-drag comes once the press has moved more than Input::dragThreshold() from where it went
// down; then drag on every move (also right after begin), end-drag on release.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};
// The mouse wheel over the node.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace engine
