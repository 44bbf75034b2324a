/*
 * Copies the node's size onto its box collider on enable and shifts the collider to match the
 * pivot.
 */
#include "kit/widgets/box_trigger_adaption.h"

void BoxTriggerAdaption::OnEnable() {
    if (mode != BoxTrigger_Adaption_Mode::Simple) return;
    if (!bc2d) bc2d = node()->GetComponent<engine::BoxCollider2D>();
    if (!bc2d) {
        Log("【" + node()->name() + "】的 BoxTriggerAdaption 没有找到 BoxCollider2D");
        return;
    }
    engine::Vec2 size = node()->size();
    engine::Vec2 pivot = node()->pivot;
    bc2d->size(size);
    // Pivot x 0 at width 100 gives an offset of +50.
    bc2d->offset({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}
