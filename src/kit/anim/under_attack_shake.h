#pragma once
// A recoil: pushed away along the attack's direction, then back to where it stood.
#include <cstdint>

#include "kit/anim/time_carrying_effect.h"

class UnderAttackShake : public kit::anim::TimeCarryingEffect<UnderAttackShake> {
    INKBLADE_COMPONENT(UnderAttackShake)
    friend TimeCarryingEffect;

  public:
    enum class Under_Attack_Shake_State : int32_t {
        Static = 0,
        Play = 1,
        UnderAttack = 2,
        Recover = 3,
        Stop = 4
    };

    Under_Attack_Shake_State state = Under_Attack_Shake_State::Static;
    float moveDistance = 40;
    float oneWayCost = 0.05f;
    float elasticRatio = 0.08f;
    engine::Vec2 direction{1, 0};
    engine::Vec2 originalPosition;

    // A new hit during a recoil starts again from the original spot, so recoils never drift.
    void Play(engine::Vec2 attackDirection);

  private:
    void TestPlay() { Play(direction); }
    float StepPhase(float dt);
};
