#include "roles/role_attack.h"

#include <algorithm>
#include <numeric>

#include "kit/anim/delay_execute.h"
#include "kit/tools/random_tools.h"
#include "kit/widgets/basis_position.h"
#include "map/api/battle_map.h"
#include "roles/phantom_slash.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

RoleController* RoleAttack::controller() const {
    return controller_.Get(node());
}
RoleAttribute* RoleAttack::attribute() const {
    return attribute_.Get(node());
}
BasisPosition* RoleAttack::basisPosition() const {
    return basisPosition_.Get(node());
}

void RoleAttack::UpdateAttack(const std::vector<engine::Ref<RoleController>>& roles, float dt) {
    const RoleAttribute* a = attribute();
    if (!a) return;
    const float gap = a->AttackGap();
    // The frame that brings the timer to the gap only counts; the strike waits for the next.
    if (timeCount_attack < gap) {
        timeCount_attack += dt;
        return;
    }
    // Without a target the timer stays at the gap, so the first frame one enters strikes.
    if (Attack(roles)) timeCount_attack -= gap;
}

bool RoleAttack::Attack(const std::vector<engine::Ref<RoleController>>& roles) {
    RoleController* self = controller();
    if (!self || !self->Can_Attack()) return false;
    if (self->TryUseSkill()) return true;
    // The ellipse is worked out once for the whole scan, not once a candidate.
    const RoleController::AttackReach reach = self->Reach();
    const auto isTarget = [self, &reach](const RoleController* r) {
        return r && r->isPlayer() != self->isPlayer() && !r->bInState_disappear &&
               !r->bInState_bornPopOut && r->bInState_inMap && reach.Holds(r->basisPosition());
    };
    // An enemy's one opponent is the hero (the map makes one only): while the hero is out of its
    // reach there is nothing to collect, and a crowd waiting at its gaps skips the scan.
    // The hero in reach is then the whole answer: the scan below would read every role of the
    // crowd to find it alone, once per strike of every enemy round the hero. Its entries are
    // found by their tokens, a compare of the list's own words.
    const RoleController* onlyTarget = nullptr;
    if (!self->isPlayer() && self->map) {
        const RoleController* hero = self->map->PlayerRole();
        if (hero && hero->isPlayer()) {
            if (!isTarget(hero)) return false;
            onlyTarget = hero;
        }
    }
    const BasisPosition* own = basisPosition();
    const engine::Vec2 from = own ? own->Position() : self->position();
    targets.clear();
    distances_.clear();
    const engine::LifeToken* heroToken = onlyTarget ? onlyTarget->Token() : nullptr;
    for (const auto& ref : roles) {
        if (heroToken && ref.Token() != heroToken) continue;
        RoleController* r = ref.get();
        if (!isTarget(r)) continue;
        targets.emplace_back(r);
        distances_.push_back((r->basisPosition()->Position() - from).Length());
    }
    // Nearest first; equal distances keep the list's order.
    std::vector<size_t>& order = order_;
    order.resize(targets.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t x, size_t y) { return distances_[x] < distances_[y]; });
    const bool found = !targets.empty();
    const RoleAttribute* a = attribute();
    const int32_t limit = a ? a->MaxTargetAmount_OneAttack() : 0;
    const size_t n = limit > 0 ? std::min(targets.size(), static_cast<size_t>(limit)) : 0;
    auto* runner = node()->GetComponent<DelayExecute>();
    for (size_t i = 0; i < n; ++i) {
        engine::Ref<RoleAttack> me(this);
        engine::Ref<RoleController> target = targets[order[i]];
        auto strike = [me, target] {
            if (me && target) me->Attack(target.get());
        };
        if (runner)
            runner->AddAction({std::move(strike), continousHit_gap * static_cast<float>(i)});
        else if (i == 0)
            strike();  // a node without its runner strikes the nearest alone
    }
    targets.clear();
    distances_.clear();
    return found;
}

void RoleAttack::Attack(RoleController* target) {
    if (!target) return;
    engine::Ref<RoleAttack> me(this);
    engine::Ref<RoleController> victim(target);
    auto hit = [me, victim] {
        // Both must still stand when the slash lands; the numbers are the attacker's now.
        if (!me || !victim) return;
        RoleController* attacker = me->controller();
        if (!attacker) return;
        victim->UnderAttack(me->AttackParams(), attacker);
    };
    auto* phantom = node()->GetComponent<Phantom_Slash>();
    if (!phantom) {
        hit();
        return;
    }
    const Slash_Anim_Index index = SlashAnimIndex();
    const bool rotate = SlashAnimIndex() != Slash_Anim_Index::Wind;
    if (engine::Node* ph = phantom->Play(static_cast<int32_t>(index), node(), target->node(),
                                         std::move(hit), rotate)) {
        ph->anchorMin = ph->anchorMax = {0.5f, 0.5f};
        ph->sizeDelta = node()->size();
    }
}

RoleAttack::Slash_Anim_Index RoleAttack::SlashAnimIndex() const {
    const RoleController* self = controller();
    if (!self || !self->isPlayer()) return Slash_Anim_Index::Enemy;
    const RoleAttribute* a = attribute();
    if (!a || a->list_slashAnim_changeTo.empty()) return Slash_Anim_Index::Player;
    return RandomTools::RandomGetElement(a->list_slashAnim_changeTo);
}

RoleParams_Attack RoleAttack::AttackParams() const {
    RoleParams_Attack p;
    const RoleAttribute* a = attribute();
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
    if (node()) p.attacker_position = node()->anchoredPosition;
    return p;
}
