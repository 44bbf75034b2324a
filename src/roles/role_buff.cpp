/*
 * Each effect here is a countdown: the AddBuff calls set a duration and store a value, and
 * Update_Buff takes dt off until the duration reaches zero, then undoes the value. A duration
 * above zero is what marks an effect as running. Slow-down, blind and knock-back work through
 * numbers left in the sibling RoleAttribute, while poison and bleed deal their damage from
 * Update_Buff. An icon is held twice, in its effect's slot and in the row's node list, so adding
 * or destroying one has to keep that list in step.
 */
#include "roles/role_buff.h"

#include <algorithm>
#include <cmath>

#include "data/string_definition.h"
#include "kit/anim/fade_in_and_out.h"
#include "kit/widgets/node_arranger.h"
#include "roles/role_animation.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

namespace {
constexpr float kTickTolerance = 1e-4f;

// Cuts toward zero, so 7.9 becomes 7; NaN and infinity become 0. The bounds are the largest floats
// inside the int32 range, because casting a float beyond it is undefined behaviour.
int32_t Truncate(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, -2147483520.f, 2147483520.f));
}
}  // namespace

RoleAttribute* RoleBuff::attribute() const {
    return attribute_.Get(node());
}
RoleAnimation* RoleBuff::roleAnimation() const {
    return roleAnimation_.Get(node());
}

void RoleBuff::ReplaceIcon(engine::Ref<engine::Node>& slot, const std::string& text,
                           float duration) {
    // The old icon goes first, so the row does not hold two of one kind. The slot may end up null,
    // and the effect then runs without an icon.
    DestroyBuffAnim(slot.get());
    slot = AddBuffAnim(text, duration);
}

void RoleBuff::AddBuff(Buff_Name buffName, float buffValue, RoleController* attacker) {
    using S = StringDefinition;
    RoleAttribute* a = attribute();
    switch (buffName) {
        case Buff_Name::SlowDown:
            slowDownDuration = slowDown_duration_total;
            if (a) a->buff_slowDown_rate_growthRate = buffValue;
            ReplaceIcon(buffAnim_slowDown, S::buff_string_slowDown, slowDown_duration_total);
            break;
        case Buff_Name::Poison:
            poisonDuration = poison_duration_total;
            // A renewed poison starts its second afresh: struck again 0.9 s into a second, the
            // role waits a whole second for the next tick.
            timeCount_poison = 0;
            poisonLostHealthValue = Truncate(buffValue);
            ReplaceIcon(buffAnim_poison, S::buff_string_poison, poison_duration_total);
            poisonAttacker = attacker;
            break;
        case Buff_Name::Bleed:
            moveDistance_bleed = 0;
            bleedDuration = bleed_duration_total;
            // Travel is measured from here. With a stale position, the first update would count
            // the whole way walked since the last bleed as one step.
            prePosition_bleed = node()->anchoredPosition;
            bleedLostHealthValue = Truncate(buffValue);
            ReplaceIcon(buffAnim_bleed, S::buff_string_bleed, bleed_duration_total);
            BleedAttacker = attacker;
            break;
        case Buff_Name::Blind:
            blindDuration = blind_duration_total;
            if (a) a->buff_blind_rate_growthRate = buffValue;
            ReplaceIcon(buffAnim_blind, S::buff_string_blind, blind_duration_total);
            break;
    }
}

void RoleBuff::AddBuff_BeatOff(float value, engine::Vec2 attackerPosition) {
    // Set ahead of the null check, so a role without attributes still counts as knocked back until
    // the time runs out.
    beatOffDuration = beatOff_duration_total;
    RoleAttribute* a = attribute();
    if (!a || !node()) return;
    a->beatOff_moveSpeed_rate_growthRate = value;
    // From exactly the attacker's place there is no way to go: the role just stands.
    a->beatOff_direction = (node()->anchoredPosition - attackerPosition).Normalized();
}

void RoleBuff::Update_Buff(float dt) {
    RoleAttribute* a = attribute();
    // Once the duration has dropped to zero or below, this test fails, so the clean-up inside runs
    // once per effect.
    if (slowDownDuration > 0) {
        slowDownDuration -= dt;
        if (slowDownDuration <= 0) {
            if (a) a->buff_slowDown_rate_growthRate = 0;
            DestroyBuffAnim(buffAnim_slowDown.get());
        }
    }
    if (poisonDuration > 0) {
        // The tick comes before the end, so a full poison ticks at 1 s, 2 s and on its last frame.
        // Both clocks add up the same frames, but in float the one-second count can fall a hair
        // short of 1 on the frame the three seconds run out; a tolerance far below a frame
        // keeps that third tick.
        timeCount_poison += dt;
        if (timeCount_poison >= 1 - kTickTolerance) {
            if (a) a->SufferDamage_Poison(poisonLostHealthValue);
            if (RoleController* me = a ? a->roleController() : nullptr)
                me->Record_HurtBy(poisonAttacker.get(), RoleController::Hurt_Kind::Poison);
            // Taking off 1 instead of clearing keeps the overshoot: with frames of 0.3 s the tick
            // comes at 1.2 and 0.2 counts toward the next.
            timeCount_poison -= 1;
            // The attacker may be gone by now; the damage still lands and only the credit is
            // dropped.
            if (RoleController* by = poisonAttacker.get())
                by->Record_CauseDamage_Poison(poisonLostHealthValue);
        }
        poisonDuration -= dt;
        if (poisonDuration <= 0) {
            poisonLostHealthValue = 0;
            DestroyBuffAnim(buffAnim_poison.get());
        }
    }
    if (bleedDuration > 0) {
        const engine::Vec2 now = node()->anchoredPosition;
        moveDistance_bleed += (now - prePosition_bleed).Length();
        prePosition_bleed = now;
        // One tick a frame at most; a long jump carries the rest over.
        if (moveDistance_bleed >= deal_bleed_per_move_distance) {
            if (a) a->SufferDamage_Bleed(bleedLostHealthValue);
            if (RoleController* me = a ? a->roleController() : nullptr)
                me->Record_HurtBy(BleedAttacker.get(), RoleController::Hurt_Kind::Bleed);
            // With 160 per tick, a jump of 400 deals one tick and leaves 240. The next frame deals
            // another even if the role stands still, leaving 80.
            moveDistance_bleed -= deal_bleed_per_move_distance;
            if (RoleController* by = BleedAttacker.get())
                by->Record_CauseDamage_Bleed(bleedLostHealthValue);
        }
        // Time goes down after the distance check, so the steps of the last frame can still cause
        // a tick.
        bleedDuration -= dt;
        if (bleedDuration <= 0) {
            bleedLostHealthValue = 0;
            DestroyBuffAnim(buffAnim_bleed.get());
        }
    }
    if (blindDuration > 0) {
        blindDuration -= dt;
        if (blindDuration <= 0) {
            if (a) a->buff_blind_rate_growthRate = 0;
            DestroyBuffAnim(buffAnim_blind.get());
        }
    }
    if (beatOffDuration > 0) {
        beatOffDuration -= dt;
        if (beatOffDuration <= 0 && a) {
            a->beatOff_moveSpeed_rate_growthRate = 0;
            a->beatOff_direction = {};
        }
    }
}

// ---------------------------------------------------------------- the icon row

engine::Node* RoleBuff::AddBuffAnim(const std::string& buffText, float buffDuration) {
    RoleAnimation* anim = roleAnimation();
    NodeArranger* row = buffContainer.get();
    if (!anim || !row) return nullptr;
    engine::Node* icon = anim->AddText_Buff(buffText, buffDuration, row->node());
    if (!icon) return nullptr;
    // Being a child of the row's node is not enough: only icons in this list are laid out and
    // faded by RefreshBuffAnimList.
    row->nodes.emplace_back(icon);
    RefreshBuffAnimList();
    return icon;
}

void RoleBuff::DestroyBuffAnim(engine::Node* buffAnim) {
    if (!buffAnim) return;
    NodeArranger* row = buffContainer.get();
    bool listed = false;
    if (row) {
        auto& list = row->nodes;
        const auto before = list.size();
        // Drops dead entries along with the icon, so either kind sets `listed` and leads to a new
        // layout.
        std::erase_if(list, [buffAnim](const engine::Ref<engine::Node>& n) {
            return !n || n.get() == buffAnim;
        });
        listed = list.size() != before;
    }
    buffAnim->SetActive(false);
    // The caller's slot is not cleared here; its Ref reads as null once the node is destroyed, so
    // a later call with it returns at the top.
    engine::Node::DestroyImmediate(buffAnim);
    if (listed) RefreshBuffAnimList();
}

void RoleBuff::RefreshBuffAnimList() {
    NodeArranger* row = buffContainer.get();
    if (!row) return;
    // Icons that removed themselves (their own timer) leave the row here.
    std::erase_if(row->nodes, [](const engine::Ref<engine::Node>& n) { return !n; });
    // Centred over the role: the row starts half its length to the left.
    const float step = row->nodePositionDelta.x;
    // Three icons with a step of 40 start at -40, and a single one at 0. The max keeps an empty
    // row's unsigned size from wrapping round when 1 is taken off.
    row->startPosition.x =
        -step * static_cast<float>(std::max<size_t>(row->nodes.size(), 1) - 1) / 2;
    row->Refresh();
    for (size_t i = 0; i < row->nodes.size(); ++i) {
        // Needs no null check, since the dead entries were erased above.
        engine::Node* icon = row->nodes[i].get();
        SetNodeAlphaRecursive(icon, 0);
        if (auto* fade = icon->GetComponent<FadeInAndOut>()) {
            // With the default delay of 0.2 s the third icon starts to fade in after 0.4 s; until
            // then it stays at the zero alpha set above.
            fade->SetDelayDuration(buffFadeInDelayTime * static_cast<float>(i));
            fade->Play();
        }
    }
}
