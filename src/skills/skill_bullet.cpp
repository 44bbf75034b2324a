/*
 * Flies a dart on a physics body. Shoot sets the collider, speed and spin; Update_Biao then lowers
 * the speed at each tick and destroys the node when the time is up. Until orphanOf is set, Update
 * returns at once and the flight depends on outside calls to Update_Biao. Hits arrive separately,
 * through the trigger callback.
 */
#include "skills/skill_bullet.h"

#include <algorithm>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "map/api/battle_map.h"
#include "roles/role_controller.h"

engine::Rigidbody2D* SkillBullet_SanHunBiao::body() const {
    // Found on first use and kept; a reference that has turned null is looked up again.
    if (!body_ && node()) body_ = node()->GetComponent<engine::Rigidbody2D>();
    return body_.get();
}
engine::CircleCollider2D* SkillBullet_SanHunBiao::trigger() const {
    if (!trigger_ && node()) trigger_ = node()->GetComponent<engine::CircleCollider2D>();
    return trigger_.get();
}

void SkillBullet_SanHunBiao::Shoot(const SkillBullet_Params& params) {
    bulletParams = params;
    SetNodeSize(node(), params.bulletSize);
    if (engine::CircleCollider2D* t = trigger()) {
        t->isTrigger(true);
        // Only the width counts: a bulletSize.x of 40 gives a radius of 20.
        t->radius(params.bulletSize.x / 2);
    }
    if (engine::Rigidbody2D* b = body()) b->velocity(params.direction * params.originalVelocity);
    RotateSpeed(-600);
    timeCount = 0;
}

void SkillBullet_SanHunBiao::RotateSpeed(float value) {
    rotateSpeed = value;
    if (engine::Rigidbody2D* b = body()) b->angularVelocity(value);
}

void SkillBullet_SanHunBiao::Update_Biao(float dt) {
    const SkillBullet_Params& p = bulletParams;
    // Once the time is up, later ticks must not destroy the node again.
    if (timeCount >= p.fly_duration_total) return;
    timeCount += dt;
    const float u =
        p.fly_duration_total > 0 ? std::clamp(timeCount / p.fly_duration_total, 0.f, 1.f) : 1.f;
    const float s = u * u * (3 - 2 * u);
    // Halfway through, the speed is half the original; over the whole flight the dart covers about
    // half of speed times duration, so 800 for 1 s goes about 400.
    if (engine::Rigidbody2D* b = body()) b->velocity(p.direction * (p.originalVelocity * (1 - s)));
    if (timeCount >= p.fly_duration_total) {
        node()->SetActive(false);
        Node::Destroy(node());
    }
}

void SkillBullet_SanHunBiao::Sleep() {
    if (engine::Rigidbody2D* b = body()) b->Sleep();
}

void SkillBullet_SanHunBiao::WakeUp() {
    if (engine::Rigidbody2D* b = body()) {
        b->WakeUp();
        // The spin is lost in sleep; the glide is set again on the next step of the flight.
        b->angularVelocity(rotateSpeed);
    }
}

void SkillBullet_SanHunBiao::Update(float dt) {
    BattleMap* m = orphanOf.get();
    if (!m) return;
    if (m->isPause() || m->isStop()) {
        if (engine::Rigidbody2D* b = body(); b && b->IsAwake()) Sleep();
        return;
    }
    // Woken before the step, so that the new velocity goes to a body that is awake.
    if (engine::Rigidbody2D* b = body(); b && b->IsSleeping()) WakeUp();
    Update_Biao(dt);
}

void SkillBullet_SanHunBiao::OnTriggerEnter2D(engine::Collider2D& other) {
    RoleController* r = other.node() ? other.node()->GetComponent<RoleController>() : nullptr;
    if (!r) return;
    // Without a check function, every role that enters is struck.
    if (bulletParams.canHurtCheckFunc && !bulletParams.canHurtCheckFunc(r)) return;
    if (bulletParams.attackFunc) bulletParams.attackFunc(r);
}
