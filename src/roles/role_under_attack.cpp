#include "roles/role_under_attack.h"

#include "engine/core/random.h"
#include "map/api/battle_bindings.h"
#include "roles/role_animation.h"
#include "roles/role_attribute.h"
#include "roles/role_buff.h"
#include "roles/role_controller.h"
#include "roles/role_params_attack.h"

namespace {
// A fresh uniform draw in [0, 1]; a chance succeeds when the draw is at most the chance.
float Roll() {
    return engine::Random::Range(0.f, 1.f);
}
constexpr float kSome = 0.000001f;
}  // namespace

RoleController* RoleUnderAttack::controller() const {
    return controller_.Get(node());
}
RoleAttribute* RoleUnderAttack::attribute() const {
    return attribute_.Get(node());
}
RoleAnimation* RoleUnderAttack::roleAnimation() const {
    return roleAnimation_.Get(node());
}
RoleBuff* RoleUnderAttack::buff() const {
    return buff_.Get(node());
}

void RoleUnderAttack::DealUnderAttack(const RoleParams_Attack& p, RoleController* attackerPtr) {
    RoleController* self = controller();
    RoleAttribute* attr = attribute();
    if (!self || !attr) return;
    // The attacker counts only while its node stands; a handle reads absent once it is gone.
    engine::Ref<RoleController> attackerRef(attackerPtr);
    auto attacker = [&attackerRef]() { return attackerRef.get(); };
    RoleAnimation* anim = roleAnimation();
    RoleBuff* b = buff();

    int32_t num = p.attack;
    const float dodgeChance = attr->FinalDodge() + 1 - p.hit_rate;
    if (Roll() <= dodgeChance) {
        if (anim) anim->PopUnderAttackEffectText_Dodge();
        self->Record_Dodge();
    } else {
        bool critical = false;
        // A second draw at or above the avoid-critical chance confirms: 0 never cancels.
        if (Roll() <= p.critical && Roll() >= attr->avoidCritical_growthRate) {
            if (RoleController* a = attacker()) a->Record_Critical();
            num = static_cast<int32_t>(std::min<int64_t>(int64_t(num) * 2, INT32_MAX));
            critical = true;
        }
        if (p.slowDown_prop > kSome && Roll() <= p.slowDown_prop && b)
            b->AddBuff(RoleBuff::Buff_Name::SlowDown, p.slowDown_rate, attacker());
        if (p.blind_prob > kSome && Roll() <= p.blind_prob && b)
            b->AddBuff(RoleBuff::Buff_Name::Blind, p.blind_rate, attacker());
        if (p.poison_prob > kSome) {
            if (Roll() <= p.poison_prob && b)
                b->AddBuff(RoleBuff::Buff_Name::Poison, p.poison_value, attacker());
            if (anim) anim->PopAttackEffectText_Poison();
        }
        if (p.bleed_prob > kSome) {
            if (Roll() <= p.bleed_prob && b)
                b->AddBuff(RoleBuff::Buff_Name::Bleed, p.bleed_value, attacker());
            if (anim) anim->PopAttackEffectText_Bleed();
        }
        // No roll: a strike that carries knock-back always pushes a role that can be pushed.
        if (self->Can_Be_BeatOff() && p.beatOff_rate > kSome && b) {
            b->AddBuff_BeatOff(p.beatOff_rate, p.attacker_position);
            if (anim) anim->PopAttackEffectText_BeatOff();
        }
        attr->SufferDamage(num, critical);
        if (critical && attacker())
            if (const BattleBindings* bb = BindingsOf(self); bb && bb->playEffectCritical)
                bb->playEffectCritical();
        self->Record_SufferDamage(num);
        self->Record_HurtBy(attacker(), RoleController::Hurt_Kind::Strike);
        if (RoleController* a = attacker()) a->Record_CauseDamage(num);
    }
    // The extra attack follows a hit and a dodge alike, with the dodge's own chance; it carries
    // the doubled damage of a critical.
    if (p.extraAttack_DamageRate > kSome && Roll() <= dodgeChance) {
        const auto extra = static_cast<int32_t>(p.extraAttack_DamageRate * static_cast<float>(num));
        attr->SufferDamage_ExtraAttack(extra);
        self->Record_SufferDamage(extra);
        self->Record_HurtBy(attacker(), RoleController::Hurt_Kind::Strike);
        if (RoleController* a = attacker()) a->Record_CauseDamage(extra);
    }
}
