/*
 * Lets only the primary pointer's drag events through, converts their screen positions to the
 * panel's own space and calls the matching Event_ hook.
 */
#include "kit/widgets/drag_panel.h"

#include "kit/tools/position_transform.h"

using engine::PointerEventData;
using engine::Vec2;

// On false, pos is left as it was and the callers drop the event.
bool BaseDragPanel::Local(const PointerEventData& eventData, Vec2& pos) const {
    if (!eventData.isPrimary) return false;
    pos = PositionTransform::Screen2Rect(eventData.position, node());
    return true;
}

void BaseDragPanel::OnBeginDrag(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_BeginDrag(pos);
}
void BaseDragPanel::OnDrag(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_Drag(pos);
}
void BaseDragPanel::OnEndDrag(const PointerEventData& eventData) {
    if (Vec2 pos; Local(eventData, pos)) Event_EndDrag(pos);
}
