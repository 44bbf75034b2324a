/*
 * Looks for the role on the entering collider's own node; other roles and plain colliders pass
 * silently.
 */
#include "skills/sword_qi.h"

#include "engine/physics/collider_2d.h"
#include "roles/role_controller.h"

void SwordQI::OnTriggerEnter2D(engine::Collider2D& other) {
    const RoleController* r = other.node() ? other.node()->GetComponent<RoleController>() : nullptr;
    if (r && r->isPlayer()) Log("剑气击中玩家");
}
