/*
 * Fills a band from the caster towards the target point, then sends a bolt along it. The hurting
 * belongs to the area through attackFunc; the bolt cloned in the callback is given no attack of
 * its own. The caster charges from the cast until that callback, and the start point p is the one
 * taken at the cast.
 */
#include "skills/skill_zong_tian_lei.h"

#include "kit/anim/move_and_fade_out.h"
#include "map/api/battle_map.h"
#include "roles/role_controller.h"
#include "skills/skill_attack_area.h"

using engine::Vec2;

void Skill_ZongTianLei::Init(RoleController* r, BattleMap* m) {
    skillName = StringDefinition::skill_string_zong_tian_lei;
    skillCD = 3.6f;
    Skill_Base::Init(r, m);
}

bool Skill_ZongTianLei::CanUseSkill() const {
    float d = 0;
    return cd_is_over() && DistanceToLockedEnemy(d) && d > 800 && d < 1360;
}

void Skill_ZongTianLei::UseSkill(Vec2 targetPos) {
    UseSkill_Have_To_Do();
    UseSkill_For_TargetPosition(targetPos);
}

void Skill_ZongTianLei::UseSkill_For_TargetPosition(Vec2 targetPos) {
    if (!role) return;
    const Vec2 p = CasterPosition();
    float length = 0;
    const float angle = SkillAngle(SkillDirection(p, targetPos, length));
    SkillAttackArea_Params params;
    // An enemy 1000 away gives a band of 1500 x 800.
    params.areaSize = {kLengthRate * length, kWidth};
    params.scaleDuration = kWarning;
    params.canHurtCheckFunc = CommonCanHurt();
    params.attackFunc = CommonAttack(kFactor);
    engine::Ref<Skill_ZongTianLei> self(this);
    params.scaleEndCallback = [self, p, targetPos] {
        if (!self) return;
        // The bolt is optional: without a template or container the sound and the end of the
        // charge state still follow.
        if (self->bulletTemplate && self->bulletContainer) {
            Node* bolt = CloneNode(self->bulletTemplate.get(), self->bulletContainer.get());
            if (bolt) {
                SetNodeSize(bolt, kBoltSize);
                bolt->anchoredPosition = p;
                // The bolt flies to the target point, not the band's full length: 1000 units of
                // the 1500 in the example above.
                if (auto* fly = bolt->GetComponent<MoveAndFadeOut>()) fly->Play(p, targetPos);
            }
        }
        if (BattleMap* m = self->map.get(); m && m->bindings.playEffectZongTianLei)
            m->bindings.playEffectZongTianLei();
        if (RoleController* caster = self->role.get()) caster->ExitState_ChargeUp();
    };
    CreateAttackArea(p, angle, std::move(params));
    role->ToState_ChargeUp();
}
