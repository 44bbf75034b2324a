#pragma once
// A scroll view: a viewport (the node the view sits on, or another one) that shows part of a
// larger content node. The content follows drags with a rubber band past its ends, coasts after
// release with inertia, springs back inside, and steps with the mouse wheel. Optional scroll bars
// show where the view is. A RectMask on the viewport clips the content (added on wake when
// missing). The viewport needs an Image or Text that takes hits so that pointers find it.
//
// Positions are normalised per axis: 0 is the left or bottom end of the content, 1 the right or
// top end.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"

namespace engine {

// A track with a handle whose span shows the visible share and the position.
class Scrollbar : public Component {
    INKBLADE_COMPONENT(Scrollbar)
  public:
    enum class Direction : int32_t { LeftToRight = 0, BottomToTop = 1 };
    Direction direction = Direction::BottomToTop;
    Ref<Node> handleRect;  // a child of the track, laid out by its anchors

    float value() const { return value_; }
    void value(float v);
    float size() const { return size_; }  // the visible share, 0..1
    void size(float s);
    // The thickness across its direction (width of a vertical bar, height of a horizontal one).
    float thickness() const;

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    void UpdateVisuals();
    float value_ = 0, size_ = 1;
};

class ScrollView : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    INKBLADE_COMPONENT(ScrollView)
  public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<Node> content;
    Ref<Node> viewport;  // empty: the view's own node
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to bring an overshoot back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second of coasting
    float scrollSensitivity = 60;     // canvas units per wheel step
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // After every frame in which the content moved: the normalised position.
    Event<Vec2> onValueChanged;

    Node* viewRect() const;
    // Canvas units per second, in the content's parent space.
    Vec2 velocity() const { return velocity_; }
    void velocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // Content of the view's size or smaller reads 0 (and 1 once it sits past its start).
    Vec2 normalizedPosition() const;
    void normalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float v) { SetNormalized(1, v); }

    // The viewport's and the content's rectangles in the content's parent space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    void SetNormalized(int axis, float value);
    // How far the content must move to cover the view again after moving it by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    bool PointerInContentSpace(Vec2 screen, Vec2& out) const;
    void UpdateScrollbars();

    Vec2 velocity_;
    bool dragging_ = false;
    int32_t dragPointer_ = -1;
    Vec2 pointerStart_, contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
