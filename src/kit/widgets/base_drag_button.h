#pragma once
// A button that also reports the drag of its press (the range bar is built on it).
#include <functional>

#include "engine/input/pointer_event.h"
#include "kit/widgets/base_button.h"

class BaseDragButton : public BaseButton, public engine::IDragHandler {
    INKBLADE_COMPONENT(BaseDragButton)
  public:
    kit::Listeners<> onDrag;

    engine::Event<>& OnTouchDrag() { return onDrag; }
    void SetDragEvent(std::function<void()> callback);

    // While a press of the event stream is on and dragging is allowed: the touch, then onDrag.
    void OnDrag(const engine::PointerEventData& eventData) override;
};
