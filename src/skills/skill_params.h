#pragma once
// The records that configure one attack area and one dart, and the filter every skill hurts
// through.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class RoleController;

// Which roles an area or a dart may hurt.
using CanHurt = std::function<bool(RoleController* role)>;
using SkillAttackFunc = std::function<void(RoleController* role)>;

// What a skill that forgot its attack function does: says so in the developer log.
void SkillAttackFunc_Unset(RoleController* role);

struct SkillAttackArea_Params {
    engine::Vec2 areaSize{600, 300};
    float scaleDuration = 1;
    float checkAttackDuration = 0;
    std::function<void()> scaleEndCallback;
    // The roles the area may hit: the map's roles when it was made (none: it hits nobody).
    std::vector<engine::Ref<RoleController>> attackRoles;
    CanHurt canHurtCheckFunc = [](RoleController*) { return true; };
    SkillAttackFunc attackFunc = SkillAttackFunc_Unset;
};

struct SkillBullet_Params {
    engine::Vec2 direction{1, 1};
    engine::Vec2 bulletSize{200, 200};
    float originalVelocity = 600;  // units per second
    float fly_duration_total = 2.4f;
    float checkAttackDuration = 1;                         // not used by the dart
    std::vector<engine::Ref<RoleController>> attackRoles;  // not used by the dart
    CanHurt canHurtCheckFunc = [](RoleController*) { return true; };
    SkillAttackFunc attackFunc = SkillAttackFunc_Unset;
};
