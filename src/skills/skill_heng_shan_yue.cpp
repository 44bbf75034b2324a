/*
 * Strikes an ellipse laid on the caster's own place and keeps the caster charging while the
 * warning runs. UseSkill chooses the centre and UseSkill_For_TargetPosition builds the area there.
 * The callback that plays the strike also ends the charge state entered after the area is made, so
 * those two state calls belong together.
 */
#include "skills/skill_heng_shan_yue.h"

#include "kit/widgets/basis_position.h"
#include "roles/role_controller.h"
#include "skills/skill_attack_area.h"

using engine::Vec2;

void Skill_HengShanYue::Init(RoleController* r, BattleMap* m) {
    skillName = StringDefinition::skill_string_heng_shan_yue;
    skillCD = 4;
    Skill_Base::Init(r, m);
}

bool Skill_HengShanYue::CanUseSkill() const {
    float d = 0;
    return cd_is_over() && DistanceToLockedEnemy(d) && d < 360;
}

void Skill_HengShanYue::UseSkill() {
    UseSkill_Have_To_Do();
    RoleController* caster = role.get();
    if (!caster) return;
    const BasisPosition* b = caster->basisPosition();
    // The basis position is preferred; a caster without one is struck round by its plain position.
    UseSkill_For_TargetPosition(b ? b->Position() : caster->position());
}

void Skill_HengShanYue::UseSkill_For_TargetPosition(Vec2 targetPos) {
    SkillAttackArea_Params params;
    params.areaSize = kAreaSize;
    params.scaleDuration = kWarning;
    params.canHurtCheckFunc = CommonCanHurt();
    params.attackFunc = CommonAttack(kFactor);
    engine::Ref<Skill_HengShanYue> self(this);
    params.scaleEndCallback = [self, targetPos] {
        if (!self) return;
        PlayAnim(self->skillAttackAnimTemplate, self->skillAttackAnimContainer, kAreaSize,
                 targetPos, 0, self->skillAnim_StateName);
        // The role is fetched again because the caster may have gone during the warning.
        if (RoleController* caster = self->role.get()) caster->ExitState_ChargeUp();
    };
    CreateAttackArea(targetPos, 0, std::move(params));
    if (RoleController* caster = role.get()) caster->ToState_ChargeUp();
}
