/*
 * Moves its node from a fixed start to wherever the target now stands. A Play call stores the
 * flight and arms it, and Update steps it until the time is up, then runs the callback before the
 * removal.
 */
#include "skills/simple_bullet_fly.h"

#include <algorithm>

#include "engine/anim/animator.h"

void SimpleBulletFly::Play_For_Node(engine::Vec2 attackPosition, engine::Node* t,
                                    std::function<void()> cb, std::function<void()> destroyFunc) {
    attackOccurPosition = attackPosition;
    target = t;
    callback = std::move(cb);
    destroyFunction = std::move(destroyFunc);
    timeCount = 0;
    bPlaying = true;
}

void SimpleBulletFly::Play_For_FrameAnimation(engine::Vec2 attackPosition, engine::Node* t,
                                              const std::string& animStateName,
                                              std::function<void()> cb) {
    Play_For_Node(attackPosition, t, std::move(cb), nullptr);
    if (auto* player = node()->GetComponent<engine::Animator>()) {
        player->Play(animStateName);
        const float speed = player->speed() * fly_accSpeed;
        // A 0.6 s clip at speed 1 with fly_accSpeed 2 flies for 0.3 s; a speed of zero or less
        // keeps the earlier duration.
        if (speed > 0) flyDuration = player->FirstClipLength() / speed;
    }
}

void SimpleBulletFly::Update(float dt) {
    if (!bPlaying) return;
    // A target lost in flight ends it without the callback.
    if (!target) {
        bPlaying = false;
        DestroySelf();
        return;
    }
    timeCount += dt;
    const float t = flyDuration > 0 ? std::clamp(timeCount / flyDuration, 0.f, 1.f) : 1.f;
    // Eases in and out: t of 0.25 gives s of about 0.16.
    const float s = t * t * (3 - 2 * t);
    node()->anchoredPosition =
        attackOccurPosition + (target->anchoredPosition - attackOccurPosition) * s;
    if (timeCount < flyDuration) return;
    bPlaying = false;
    // The callback may destroy this component, so it is checked before the removal.
    engine::Ref<SimpleBulletFly> self(this);
    if (callback) callback();
    if (self) DestroySelf();
}

void SimpleBulletFly::DestroySelf() {
    if (!bDestroyWhenFlyToTarget) return;
    if (destroyFunction) {
        destroyFunction();
        return;
    }
    node()->SetActive(false);
    Node::Destroy(node());
}
