/*
 * Throws eight strikes at fixed offsets round the caster. UseSkill reads the caster's position
 * once, so the whole diamond stays where the caster stood at the cast. A phantom's landing, or the
 * loop itself when the caster has no phantom component, calls UseSkill_For_TargetPosition, which
 * raises one ellipse with its own hurt functions and its own strike animation.
 */
#include "skills/skill_fei_long_jian.h"

#include "map/api/battle_map.h"
#include "roles/phantom_slash.h"
#include "roles/role_controller.h"
#include "skills/skill_attack_area.h"

using engine::Vec2;

void Skill_FeiLongJian::Init(RoleController* r, BattleMap* m) {
    skillName = StringDefinition::skill_string_fei_long_jian;
    skillCD = 3;
    Skill_Base::Init(r, m);
}

bool Skill_FeiLongJian::CanUseSkill() const {
    float d = 0;
    // DistanceToLockedEnemy fills in d, so the range may be tested only after it has returned
    // true.
    return cd_is_over() && DistanceToLockedEnemy(d) && d > 450 && d < 750;
}

void Skill_FeiLongJian::UseSkill() {
    UseSkill_Have_To_Do();
    RoleController* caster = role.get();
    if (!caster) return;
    const Vec2 p = caster->position();
    Phantom_SkillAttackArea* phantom = caster->node()->GetComponent<Phantom_SkillAttackArea>();
    engine::Ref<Skill_FeiLongJian> self(this);
    // For a caster at (100, 50) the first point is (-500, 350) and the second (100, 650).
    for (Vec2 offset : kPoints) {
        const Vec2 point = p + offset;
        if (!phantom) {
            UseSkill_For_TargetPosition(point);
            continue;
        }
        // A caster that dies while the phantoms fly takes its skill along: nothing lands.
        phantom->Play(map.get(), point, [self, point] {
            if (self) self->UseSkill_For_TargetPosition(point);
        });
    }
}

void Skill_FeiLongJian::UseSkill_For_TargetPosition(Vec2 targetPos) {
    SkillAttackArea_Params params;
    params.areaSize = kAreaSize;
    params.canHurtCheckFunc = CommonCanHurt();
    params.attackFunc = CommonAttack(kFactor);
    engine::Ref<Skill_FeiLongJian> self(this);
    // The strike is drawn at 1.2 times the ellipse, 720 x 360, and 300 / 4 = 75 units off its
    // centre.
    params.scaleEndCallback = [self, targetPos] {
        if (!self) return;
        // The strike a little above the ellipse's centre, where the blade meets the ground.
        PlayAnim(self->skillAttackAnimTemplate, self->skillAttackAnimContainer, kAreaSize * 1.2f,
                 targetPos + Vec2{0, kAreaSize.y / 4}, 0, self->skillAnim_StateName);
    };
    CreateAttackArea(targetPos, 0, std::move(params));
}
