/*
 * Reports drags in two layers: the abstract base receives the engine's begin, drag and end events
 * and passes local positions to three virtual hooks, and the concrete panel forwards those hooks
 * to three listener lists. Other components register on the lists and keep the returned id if they
 * want to remove just their own listener later.
 */
#pragma once
// A rectangle that reports the drags that begin on it, with positions in its own rectangle space
// (relative to its pivot). Only the primary pointer counts (the mouse, or the first finger).
#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/listeners.h"

class BaseDragPanel : public BaseNode,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
  public:
    // Implementations get a position already in panel space; a second finger's drag does not reach
    // them.
    virtual void Event_BeginDrag(engine::Vec2 pos) = 0;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    virtual void Event_Drag(engine::Vec2 pos) = 0;
    void OnDrag(const engine::PointerEventData& eventData) override;
    virtual void Event_EndDrag(engine::Vec2 pos) = 0;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

  protected:
    bool Local(const engine::PointerEventData& eventData, engine::Vec2& pos) const;
    bool WantsUpdate() const override { return false; }
};

class MDragPanel : public BaseDragPanel {
    INKBLADE_COMPONENT(MDragPanel)
  public:
    using PosEvent = kit::Listeners<engine::Vec2>;
    using Fn = PosEvent::Fn;
    using Id = PosEvent::Id;
    // A copied panel starts with these lists empty, because kit::Listeners copies no bindings, so
    // listeners must register on the copy itself.
    PosEvent onBeginDragEvent, onDragEvent, onEndDragEvent;

    void Event_BeginDrag(engine::Vec2 pos) override { onBeginDragEvent.Invoke(pos); }
    void Event_Drag(engine::Vec2 pos) override { onDragEvent.Invoke(pos); }
    void Event_EndDrag(engine::Vec2 pos) override { onEndDragEvent.Invoke(pos); }

    Id RegisterBeginDragEvent(Fn func) { return onBeginDragEvent.Add(std::move(func)); }
    void RemoveBeginDragEvent(Id func) { onBeginDragEvent.Remove(func); }
    void ResetBeginDragEvent() { onBeginDragEvent.Clear(); }
    Id RegisterDragEvent(Fn func) { return onDragEvent.Add(std::move(func)); }
    void RemoveDragEvent(Id func) { onDragEvent.Remove(func); }
    void ResetDragEvent() { onDragEvent.Clear(); }
    Id RegisterEndDragEvent(Fn func) { return onEndDragEvent.Add(std::move(func)); }
    void RemoveEndDragEvent(Id func) { onEndDragEvent.Remove(func); }
    void ResetEndDragEvent() { onEndDragEvent.Clear(); }
    // Drops listeners added by other components too. Called after a JoystickPanel has registered
    // in its Awake, it would cut the joystick off from drags.
    void Init() { ResetTouchEvents(); }
    void ResetTouchEvents() {
        onBeginDragEvent.Clear();
        onDragEvent.Clear();
        onEndDragEvent.Clear();
    }
};
