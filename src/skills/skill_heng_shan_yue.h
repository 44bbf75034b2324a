#pragma once
// 横山岳: the caster plants itself and a great ellipse (1800 x 900) fills round its feet for
// 2.4 s; then the ground breaks and everyone on the other side still inside is struck.
#include "skills/skill_base.h"

class Skill_HengShanYue : public Skill_WithAnim {
    INKBLADE_COMPONENT(Skill_HengShanYue)
  public:
    static constexpr float kFactor = 1;
    static constexpr engine::Vec2 kAreaSize{1800, 900};
    static constexpr float kWarning = 2.4f;

    void Init(RoleController* role, BattleMap* map) override;
    // d < 360.
    bool CanUseSkill() const override;
    void UseSkill() override;
    void UseSkill_For_TargetPosition(engine::Vec2 targetPos);
};
