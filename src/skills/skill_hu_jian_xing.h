#pragma once
// 虎涧行: a corridor 1.36 times the distance long and 300 wide runs from the caster towards its
// enemy; when it has filled, the caster strikes along it and dashes onto the enemy's place in a
// fifth of a second per thousand units.
#include "skills/skill_base.h"

class Skill_HuJianXing : public Skill_WithAnim {
    INKBLADE_COMPONENT(Skill_HuJianXing)
  public:
    static constexpr float kFactor = 0.6f;
    static constexpr float kLengthRate = 1.36f;
    static constexpr float kWidth = 300;

    void Init(RoleController* role, BattleMap* map) override;
    // d > 800.
    bool CanUseSkill() const override;
    void UseSkill(engine::Vec2 targetPos) override;
    void UseSkill_For_TargetPosition(engine::Vec2 targetPos);
};
