#pragma once
// A rectangle that turns the pointer events on it into events carrying the touch position in
// its own rectangle space (relative to its pivot). Only the primary pointer counts: the mouse
// (0) and the first finger (1); the id is not compared with 0, which would shut every finger out.
#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/listeners.h"

class BaseTouchPanel : public BaseNode,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerMoveHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
  public:
    virtual void Event_OnClick(engine::Vec2 pos) = 0;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    virtual void Event_OnDown(engine::Vec2 pos) = 0;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    virtual void Event_OnMove(engine::Vec2 pos) = 0;
    void OnPointerMove(const engine::PointerEventData& eventData) override;
    virtual void Event_OnUp(engine::Vec2 pos) = 0;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    virtual void Event_OnExit(engine::Vec2 pos) = 0;
    void OnPointerExit(const engine::PointerEventData& eventData) override;

  protected:
    // The position local to the panel, or nothing for a pointer the panel does not listen to.
    bool Local(const engine::PointerEventData& eventData, engine::Vec2& pos) const;
    bool WantsUpdate() const override { return false; }
};

class MTouchPanel : public BaseTouchPanel {
    INKBLADE_COMPONENT(MTouchPanel)
  public:
    using PosEvent = kit::Listeners<engine::Vec2>;
    using Fn = PosEvent::Fn;
    using Id = PosEvent::Id;
    PosEvent onDownEvent, onMoveEvent, onUpEvent, onExitEvent, onClickEvent;

    void Event_OnClick(engine::Vec2 pos) override { onClickEvent.Invoke(pos); }
    void Event_OnDown(engine::Vec2 pos) override { onDownEvent.Invoke(pos); }
    void Event_OnMove(engine::Vec2 pos) override { onMoveEvent.Invoke(pos); }
    void Event_OnUp(engine::Vec2 pos) override { onUpEvent.Invoke(pos); }
    void Event_OnExit(engine::Vec2 pos) override { onExitEvent.Invoke(pos); }

    // Register adds a listener and returns the id that Remove takes.
    Id RegisterDownEvent(Fn func) { return onDownEvent.Add(std::move(func)); }
    void RemoveDownEvent(Id func) { onDownEvent.Remove(func); }
    void ResetDownEvent() { onDownEvent.Clear(); }
    Id RegisterMoveEvent(Fn func) { return onMoveEvent.Add(std::move(func)); }
    void RemoveMoveEvent(Id func) { onMoveEvent.Remove(func); }
    void ResetMoveEvent() { onMoveEvent.Clear(); }
    Id RegisterUpEvent(Fn func) { return onUpEvent.Add(std::move(func)); }
    void RemoveUpEvent(Id func) { onUpEvent.Remove(func); }
    void ResetUpEvent() { onUpEvent.Clear(); }
    Id RegisterExitEvent(Fn func) { return onExitEvent.Add(std::move(func)); }
    void RemoveExitEvent(Id func) { onExitEvent.Remove(func); }
    void ResetExitEvent() { onExitEvent.Clear(); }
    Id RegisterClickEvent(Fn func) { return onClickEvent.Add(std::move(func)); }
    void RemoveClickEvent(Id func) { onClickEvent.Remove(func); }
    void ResetClickEvent() { onClickEvent.Clear(); }
    void Init() { ResetTouchEvents(); }
    void ResetTouchEvents();
};
