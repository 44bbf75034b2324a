#pragma once
// What every martial-arts skill shares: its name and cooldown, the rule for trying it, the
// attack areas it has on the map, and the attack every damaging skill strikes with (a fresh
// snapshot of the caster's basic attack, scaled, without knock-back). A skill is a component on
// its own node under the role's skill container; the role ticks it, never the frame.
#include <string>
#include <vector>

#include "data/string_definition.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "roles/role_skill.h"
#include "skills/skill_params.h"

class BattleMap;
class RoleController;
class SkillAttackAreaController_Base;

class Skill_Base : public RoleSkill {
  public:
    std::string skillName = StringDefinition::skill_string_unknown;
    float skillCD = 2;
    std::vector<engine::Ref<SkillAttackAreaController_Base>> attackAreas;
    engine::Ref<RoleController> role;
    engine::Ref<BattleMap> map;
    float timeCount_cd = 0;
    // Scene settings: the area template and the container its copies go to.
    engine::Ref<engine::Node> skillAttackAreaTemplate, skillAttackAreaContainer;

    const std::string& SkillName() const override { return skillName; }
    void Init(RoleController* role, BattleMap* map) override;
    void SleepSkill() override {}
    void WakeUpSkill() override {}
    virtual bool CanUseSkill() const { return cd_is_over(); }
    virtual void UseSkill() { UseSkill_Have_To_Do(); }
    virtual void UseSkill(engine::Vec2 targetPos);
    void Update_Skill(float dt) override;

    bool TryUseSkill() override;
    bool TryUseSkill(engine::Vec2 targetPos) override;
    // Takes every live area off the map (their end-of-warning steps never run).
    void ClearRemain() override;
    void Update_CD(float dt);
    bool cd_is_over() const { return timeCount_cd >= skillCD; }

    // The caster's strike on `target` at `factor` times its attack, never knocking back.
    static void AttackRole(RoleController* caster, RoleController* target, float factor);
    // Exactly one of the two is the hero.
    static bool OppositeSides(const RoleController* a, const RoleController* b);
    // The roles on opposite sides to the caster.
    CanHurt CommonCanHurt() const;
    SkillAttackFunc CommonAttack(float factor) const;

  protected:
    bool WantsUpdate() const override { return false; }
    // The common part of every use: the name over the caster, the cooldown from 0.
    void UseSkill_Have_To_Do();
    // Distance between the basis points of the caster and its target (the locked enemy; for
    // the hero the nearest opponent); false when either is gone.
    bool DistanceToLockedEnemy(float& d) const;
    // A copy of the area template at `at`, turned by `rotation` degrees, set up from `params`
    // with the map's roles as targets unless `bTargets` is false; added to attackAreas.
    SkillAttackAreaController_Base* CreateAttackArea(engine::Vec2 at, float rotation,
                                                     SkillAttackArea_Params params,
                                                     bool bTargets = true);
    // A copy of `templ` in `container`, of `size`, at `at` turned by `rotation`, playing `state`
    // on its AnimStateCTR.
    static engine::Node* PlayAnim(const engine::Ref<engine::Node>& templ,
                                  const engine::Ref<engine::Node>& container, engine::Vec2 size,
                                  engine::Vec2 at, float rotation, const std::string& state);
    engine::Vec2 CasterPosition() const;
};

// The three skills that leave a strike animation when their warning ends.
class Skill_WithAnim : public Skill_Base {
  public:
    engine::Ref<engine::Node> skillAttackAnimTemplate, skillAttackAnimContainer;
    std::string skillAnim_StateName = "Attack";
};

// Unit vector from `from` to `to` and their distance; (0, 0) when they nearly coincide.
engine::Vec2 SkillDirection(engine::Vec2 from, engine::Vec2 to, float& length);
// atan2 of a direction, in degrees.
float SkillAngle(engine::Vec2 direction);
