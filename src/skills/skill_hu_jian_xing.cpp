/*
 * Lays a corridor from the caster to the target point, then strikes along it and sends the caster
 * down it. Start, angle, size and distance are worked out once at the cast and captured by the
 * callback, so the strike and the dash keep that aim even if the enemy has moved since.
 */
#include "skills/skill_hu_jian_xing.h"

#include "roles/role_controller.h"
#include "skills/skill_attack_area.h"

using engine::Vec2;

void Skill_HuJianXing::Init(RoleController* r, BattleMap* m) {
    skillName = StringDefinition::skill_string_hu_jian_xing;
    skillCD = 3;
    Skill_Base::Init(r, m);
}

bool Skill_HuJianXing::CanUseSkill() const {
    float d = 0;
    return cd_is_over() && DistanceToLockedEnemy(d) && d > 800;
}

void Skill_HuJianXing::UseSkill(Vec2 targetPos) {
    UseSkill_Have_To_Do();
    UseSkill_For_TargetPosition(targetPos);
}

void Skill_HuJianXing::UseSkill_For_TargetPosition(Vec2 targetPos) {
    if (!role) return;
    const Vec2 p = CasterPosition();
    float length = 0;
    const float angle = SkillAngle(SkillDirection(p, targetPos, length));
    // An enemy 1000 away gives a corridor of 1360 x 300.
    const Vec2 size{kLengthRate * length, kWidth};
    SkillAttackArea_Params params;
    params.areaSize = size;
    params.canHurtCheckFunc = CommonCanHurt();
    params.attackFunc = CommonAttack(kFactor);
    engine::Ref<Skill_HuJianXing> self(this);
    // The same 1000 units make a dash of 1000 * 0.2 / 1000 = 0.2 s.
    params.scaleEndCallback = [self, p, angle, size, length, targetPos] {
        if (!self) return;
        PlayAnim(self->skillAttackAnimTemplate, self->skillAttackAnimContainer, size, p, angle,
                 self->skillAnim_StateName);
        // 5000 units a second, whatever the distance.
        if (RoleController* caster = self->role.get())
            caster->ToState_Sprint(targetPos, length * 0.2f / 1000);
    };
    CreateAttackArea(p, angle, std::move(params));
    // The callback follows this state with ToState_Sprint and makes no ExitState_ChargeUp call of
    // its own.
    role->ToState_ChargeUp();
}
