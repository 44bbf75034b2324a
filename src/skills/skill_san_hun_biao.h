#pragma once
// 散魂镖: the caster takes aim along a corridor twice the distance long; when it has filled,
// five spinning darts fan out from the caster over 144° round the aim line, each hurting every
// enemy it passes.
#include <vector>

#include "skills/skill_base.h"

class SkillBullet_SanHunBiao;

class Skill_SanHunBiao : public Skill_Base {
    INKBLADE_COMPONENT(Skill_SanHunBiao)
  public:
    static constexpr float kFactor = 0.9f;
    static constexpr float kWidth = 300;
    // The darts' turns from the aim line, in the order they leave.
    static constexpr float kFan[5] = {0, -36, 36, -72, 72};

    engine::Ref<engine::Node> sanHunBiaoTemplate, sanHunBiaoContainer;
    std::vector<engine::Ref<SkillBullet_SanHunBiao>> bullets;

    void Init(RoleController* role, BattleMap* map) override;
    // 360 < d < 640.
    bool CanUseSkill() const override;
    void UseSkill(engine::Vec2 targetPos) override;
    void UseSkill_For_TargetPosition(engine::Vec2 targetPos);
    void Update_Skill(float dt) override;
    void SleepSkill() override;
    void WakeUpSkill() override;

  protected:
    // Darts in flight finish it on their own.
    void OnDestroy() override;

  private:
    void Shoot(engine::Vec2 from, engine::Vec2 direction);
};
