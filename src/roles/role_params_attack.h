#pragma once
// The attacker's numbers as they stood when one strike set off, carried to the target with it
// (basic attacks and skills alike). Made fresh for every strike by whoever delivers it.
#include <cstdint>

#include "engine/core/math.h"

struct RoleParams_Attack {
    int32_t attack = 0;  // damage before critical doubling
    float critical = 0;  // critical-hit chance
    float hit_rate = 0;
    float slowDown_prop = 0, slowDown_rate = 0;
    float poison_prob = 0, poison_value = 0;  // health per second
    float bleed_prob = 0, bleed_value = 0;    // health per 160 units moved
    float blind_prob = 0, blind_rate = 0;     // hit-rate reduction
    float beatOff_rate = 0;                   // knock-back strength; 0: none
    engine::Vec2 attacker_position{0, 0};     // the attacker's anchored position then
    float extraAttack_DamageRate = 0;         // 0: no extra attack

    // attack = its product with `rate`, truncated toward zero.
    void ModifyAttack_By_Rate(float rate) {
        attack = static_cast<int32_t>(static_cast<float>(attack) * rate);
    }
    void Forbidden_BeatOff() { beatOff_rate = 0; }
    void Forbidden_ExtraAttack() { extraAttack_DamageRate = 0; }
};
