/*
 * Filters pointer events and converts their positions for the panel's own events. Each handler
 * passes through Local and calls its Event_ method only when that succeeds; MTouchPanel then
 * forwards to its listeners.
 */
#include "kit/widgets/touch_panel.h"

#include "kit/tools/position_transform.h"

using engine::PointerEventData;
using engine::Vec2;

// On false pos is left unwritten, so callers may read it only after a true result.
bool BaseTouchPanel::Local(const PointerEventData& eventData, Vec2& pos) const {
    if (!eventData.isPrimary) return false;
    pos = PositionTransform::Screen2Rect(eventData.position, node());
    return true;
}

void BaseTouchPanel::OnPointerClick(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_OnClick(pos);
}
void BaseTouchPanel::OnPointerDown(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_OnDown(pos);
}
void BaseTouchPanel::OnPointerMove(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_OnMove(pos);
}
void BaseTouchPanel::OnPointerUp(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_OnUp(pos);
}
void BaseTouchPanel::OnPointerExit(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_OnExit(pos);
}

// Drops the listeners of all five events, whoever registered them; Init does the same.
void MTouchPanel::ResetTouchEvents() {
    onDownEvent.Clear();
    onMoveEvent.Clear();
    onUpEvent.Clear();
    onExitEvent.Clear();
    onClickEvent.Clear();
}
