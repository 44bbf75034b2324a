#pragma once
// 追影: the caster vanishes, a small ellipse marks the enemy's place, and when its warning ends
// the caster reappears there. It hurts nobody.
#include "skills/skill_base.h"

class Skill_ZhuiYing : public Skill_Base {
    INKBLADE_COMPONENT(Skill_ZhuiYing)
  public:
    static constexpr engine::Vec2 kAreaSize{600, 300};

    void Init(RoleController* role, BattleMap* map) override;
    // d > 800.
    bool CanUseSkill() const override;
    void UseSkill(engine::Vec2 targetPos) override;
    void UseSkill_For_TargetPosition(engine::Vec2 targetPos);
};
