#pragma once
// 纵天雷: a wide band (1.5 times the distance long, 800 across) fills from the caster towards
// its enemy for 1.6 s; then a thunderbolt runs down it with a crack of thunder and strikes
// everyone on the other side inside it.
#include "skills/skill_base.h"

class Skill_ZongTianLei : public Skill_Base {
    INKBLADE_COMPONENT(Skill_ZongTianLei)
  public:
    static constexpr float kFactor = 1.5f;
    static constexpr float kLengthRate = 1.5f;
    static constexpr float kWidth = 800;
    static constexpr float kWarning = 1.6f;
    static constexpr engine::Vec2 kBoltSize{800, 800};

    engine::Ref<engine::Node> bulletTemplate, bulletContainer;

    void Init(RoleController* role, BattleMap* map) override;
    // 800 < d < 1360.
    bool CanUseSkill() const override;
    void UseSkill(engine::Vec2 targetPos) override;
    void UseSkill_For_TargetPosition(engine::Vec2 targetPos);
};
