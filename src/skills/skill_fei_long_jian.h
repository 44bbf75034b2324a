#pragma once
// 飞龙剑: eight phantoms fly from the caster to the corners and edge midpoints of a diamond
// round it (2400 x 1200); where each lands an ellipse comes up, and when its warning ends a
// sword strike falls there.
#include "skills/skill_base.h"

class Skill_FeiLongJian : public Skill_WithAnim {
    INKBLADE_COMPONENT(Skill_FeiLongJian)
  public:
    static constexpr float kFactor = 1.2f;
    static constexpr engine::Vec2 kAreaSize{600, 300};
    // The diamond's points round the caster, in the order the phantoms leave.
    static constexpr engine::Vec2 kPoints[8] = {{-600, 300}, {0, 600},  {600, 300},   {1200, 0},
                                                {600, -300}, {0, -600}, {-600, -300}, {-1200, 0}};

    void Init(RoleController* role, BattleMap* map) override;
    // 450 < d < 750.
    bool CanUseSkill() const override;
    void UseSkill() override;
    // One ellipse at `targetPos`, without the common part of a use.
    void UseSkill_For_TargetPosition(engine::Vec2 targetPos);
};
