#pragma once
// What a role asks of each of its martial arts. The skills live in their own module, which knows
// the roles; a role holds its skills through this alone, so the roles never link the skills.
#include <string>

#include "engine/core/math.h"
#include "kit/tools/base_node.h"

class BattleMap;
class RoleController;

class RoleSkill : public BaseNode {
  public:
    virtual const std::string& SkillName() const = 0;
    virtual void Init(RoleController* role, BattleMap* map) = 0;
    // A skill aimed by its own rule (at the caster, or its locked enemy).
    virtual bool TryUseSkill() = 0;
    // A skill aimed at a point.
    virtual bool TryUseSkill(engine::Vec2 targetPos) = 0;
    virtual void Update_Skill(float dt) = 0;
    virtual void SleepSkill() = 0;
    virtual void WakeUpSkill() = 0;
    // Takes every live area off the map (their end-of-warning steps never run).
    virtual void ClearRemain() = 0;
};
