/*
 * Moves the caster to the target point in two halves. UseSkill_For_TargetPosition hides it and
 * raises the mark; the mark's callback places it and brings it back. The point is fixed at the
 * cast, so an enemy that walks away is not followed.
 */
#include "skills/skill_zhui_ying.h"

#include "map/api/battle_map.h"
#include "roles/role_controller.h"
#include "skills/skill_attack_area.h"

using engine::Vec2;

void Skill_ZhuiYing::Init(RoleController* r, BattleMap* m) {
    skillName = StringDefinition::skill_string_zhui_ying;
    skillCD = 3;
    Skill_Base::Init(r, m);
}

bool Skill_ZhuiYing::CanUseSkill() const {
    float d = 0;
    return cd_is_over() && DistanceToLockedEnemy(d) && d > 800;
}

void Skill_ZhuiYing::UseSkill(Vec2 targetPos) {
    UseSkill_Have_To_Do();
    UseSkill_For_TargetPosition(targetPos);
}

void Skill_ZhuiYing::UseSkill_For_TargetPosition(Vec2 targetPos) {
    RoleController* caster = role.get();
    if (!caster) return;
    caster->ToState_Disapper();
    SkillAttackArea_Params params;
    params.areaSize = kAreaSize;
    engine::Ref<Skill_ZhuiYing> self(this);
    params.scaleEndCallback = [self, targetPos] {
        if (!self) return;
        RoleController* r = self->role.get();
        if (!r) return;
        // The move comes before the caster leaves its vanished state, so it does not reappear at
        // the old place first.
        r->position(targetPos);
        r->ExitState_Disapper();
        // The map's grid of roles still has the caster where it vanished.
        if (BattleMap* m = self->map.get()) m->RoleGridOutdated();
    };
    // Only a landing mark: no targets.
    CreateAttackArea(targetPos, 0, std::move(params), false);
}
