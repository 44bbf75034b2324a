#include "map/npc_controller.h"

#include "engine/physics/circle_collider_2d.h"
#include "roles/role_controller.h"

using engine::Vec2;

engine::CircleCollider2D* NPCController::circle() {
    if (!circle_) circle_ = node()->GetComponent<engine::CircleCollider2D>();
    return circle_.get();
}

void NPCController::AddShadow(Node* shadowObj) {
    shadow = shadowObj;
    if (!shadowObj) return;
    shadowObj->name(node()->name());
    if (npcName == NPC_Name::Merchant) {
        const Vec2 size = node()->size();
        const Vec2 at = node()->anchoredPosition;
        // A little behind the figure, as the light falls on the painting.
        shadowObj->sizeDelta = {size.x, size.y / 2};
        shadowObj->anchoredPosition = {at.x - 0.18f * size.x, at.y + 0.05666667f * size.y};
    }
    UpdateShadow();
}

void NPCController::Update_NPC(RoleController*) {
    if (engine::CircleCollider2D* c = circle()) {
        const Vec2 size = node()->size();
        c->offset({0, size.y / 5});
        c->radius(size.x / 2 * 1.1f);
    }
    UpdateShadow();
}

void NPCController::UpdateShadow() {
    // The shadow layer lies under every role, so the merchant's shadow keeps whatever place it
    // has among the shadows; moving it would fight the roles' shadows, kept in order each frame.
}

void NPCController::DestroyNPC() {
    if (shadow) Node::Destroy(shadow.get());
    Node::Destroy(node());
}

void NPCController::OnTriggerEnter2D(engine::Collider2D& other) {
    // Once it is leaving, a second touch in the same frame must not open the shop again.
    if (node()->pendingDestroy()) return;
    const RoleController* r = other.node()->GetComponent<RoleController>();
    if (r && r->isPlayer() && collisionWithPlayerRoleCallback) collisionWithPlayerRoleCallback();
}
