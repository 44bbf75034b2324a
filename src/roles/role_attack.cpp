#include "roles/role_attack.h"

#include "roles/role_attribute.h"
#include "roles/role_controller.h"

// A stand-in for the attack cycle until the strikes are built: the timer comes round and the
// role's skills are tried, as the cycle will do first.
void RoleAttack::UpdateAttack(const std::vector<engine::Ref<RoleController>>&, float dt) {
    auto* rc = node()->GetComponent<RoleController>();
    auto* a = node()->GetComponent<RoleAttribute>();
    if (!rc || !a) return;
    const float gap = a->AttackGap();
    if (timeCount_attack < gap) {
        timeCount_attack += dt;
        return;
    }
    if (rc->Can_Attack() && rc->TryUseSkill()) timeCount_attack -= gap;
}

RoleParams_Attack RoleAttack::AttackParams() const {
    RoleParams_Attack p;
    const auto* a = node()->GetComponent<RoleAttribute>();
    if (!a) return p;
    p.attack = a->FinalAttack();
    p.critical = a->FinalCritical();
    p.hit_rate = a->FinalHitRate();
    p.slowDown_prop = a->attackEffect_slowDown_prop_growthRate;
    p.slowDown_rate = a->attackEffect_slowDown_rate_growthRate;
    p.poison_prob = a->attackEffect_poison_prob_growthRate;
    p.poison_value = a->attackEffect_poison_value_growthValue;
    p.bleed_prob = a->attackEffect_bleed_prob_growthRate;
    p.bleed_value = a->attackEffect_bleed_value_growthValue;
    p.blind_prob = a->attackEffect_blind_prob_growthRate;
    p.blind_rate = a->attackEffect_blind_rate_growthRate;
    p.beatOff_rate = a->attackEffect_beatOff_rate_growthRate;
    p.extraAttack_DamageRate = a->extraAttack_DamageRate_growthRate;
    p.attacker_position = node()->anchoredPosition;
    return p;
}
