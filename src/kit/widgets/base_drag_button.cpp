/*
 * Raises a drag event during a press while bEnableDrag is on; since bPress stays false in Default
 * mode, another event mode is needed.
 */
#include "kit/widgets/base_drag_button.h"

void BaseDragButton::SetDragEvent(std::function<void()> callback) {
    onDrag.Clear();
    if (callback) onDrag.Add(std::move(callback));
}

void BaseDragButton::OnDrag(const engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData) || !bPress || !bEnableDrag) return;
    touchPos = LocalPoint(eventData);
    onDrag.Invoke();
}
