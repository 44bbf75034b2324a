/*
 * Turns combat events into floating texts and buff icons by way of the callbacks in the map's
 * BattleBindings. A typical Pop method formats its text, picks a colour and size, has
 * OffsetPosition draw a random spot near the role, and hands all of it to Pop, which forwards it
 * to popText with the map's text layer. Money uses a callback of its own, and a skill name skips
 * the random offset. AddText_Buff instead puts an icon in the caller's container and returns it.
 * Where a callback is not bound, nothing is shown.
 */
#include "roles/role_animation.h"

#include <fmt/format.h>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "engine/core/random.h"
#include "kit/anim/fade_in_and_out.h"
#include "map/api/battle_map.h"
#include "roles/role_controller.h"

// Looks the controller up on first use and keeps it in a mutable Ref, so const methods can fill
// the cache; while the Ref is empty, each call searches again.
RoleController* RoleAnimation::controller() const {
    if (!controller_ && node()) controller_ = node()->GetComponent<RoleController>();
    return controller_.get();
}

// Gives nullptr while the role has no controller or no map.
engine::Node* RoleAnimation::Container() const {
    RoleController* rc = controller();
    if (!rc || !rc->map) return nullptr;
    return rc->map->textAnimContainer.get();
}

// The ranges are fractions of the node's size, added to its anchoredPosition. For a node 100 wide,
// 0.45 to 0.55 lands 45 to 55 to the right, and negative fractions go left or down. Each call
// takes two random draws, x before y; changing their number or order shifts all later results from
// the same random sequence.
engine::Vec2 RoleAnimation::OffsetPosition(float x0, float x1, float y0, float y1) const {
    const Node* n = node();
    engine::Vec2 size = n->size();
    float x = engine::Random::Range(x0 * size.x, x1 * size.x);
    float y = engine::Random::Range(y0 * size.y, y1 * size.y);
    return n->anchoredPosition + engine::Vec2{x, y};
}

void RoleAnimation::Pop(const std::string& text, engine::Color color, engine::Vec2 position,
                        float size) {
    // No service, no draw: skipping keeps a headless run's random draws in step with a windowed
    // one, since the offset was already drawn.
    if (const BattleBindings* b = BindingsOf(controller()); b && b->popText)
        b->popText(text, color, position, Container(), size);
}

// OffsetPosition is evaluated as an argument, so its two draws happen before Pop checks for the
// service. The other methods that go through Pop rely on the same order.
void RoleAnimation::PopText_Damage(int32_t damage) {
    Pop(fmt::format("-{}", damage), ColorStyle::red_dark,
        OffsetPosition(0.45f, 0.55f, 0.45f, 0.55f), 1);
}
void RoleAnimation::PopText_CriticalDamage(int32_t damage) {
    Pop(fmt::format("-{}", damage), ColorStyle::red_rose,
        OffsetPosition(0.45f, 0.55f, 0.45f, 0.55f), 1.5f);
}
void RoleAnimation::PopText_PoisonDamage(int32_t damage) {
    Pop(fmt::format("{}-{}", StringDefinition::damage_prefix_string_poison, damage),
        ColorStyle::damage_text_poison.ToColor(), OffsetPosition(0.45f, 0.55f, 0.45f, 0.55f), 1.2f);
}
void RoleAnimation::PopText_BleedDamage(int32_t damage) {
    Pop(fmt::format("{}-{}", StringDefinition::damage_prefix_string_bleed, damage),
        ColorStyle::damage_text_bleed.ToColor(), OffsetPosition(0.45f, 0.55f, 0.45f, 0.55f), 1.2f);
}
// Placed on the left, opposite the main damage number on the right, so the two don't cover each
// other when shown together.
void RoleAnimation::PopText_ExtraDamage(int32_t damage) {
    Pop(fmt::format("{}-{}", StringDefinition::damage_prefix_string_extraAttack, damage),
        ColorStyle::damage_text_extraAttack.ToColor(), OffsetPosition(-0.55f, -0.45f, 0.45f, 0.55f),
        0.9f);
}
void RoleAnimation::PopText_Cure(int32_t num) {
    Pop(fmt::format("+{}", num), ColorStyle::green_dark,
        OffsetPosition(-0.05f, 0.05f, 0.45f, 0.55f), 1);
}
void RoleAnimation::PopText_ObtainMoney(int32_t obtainAmount) {
    // Drawn before the callback is checked, so the random sequence moves on by the same two draws
    // whether or not the text is shown.
    engine::Vec2 at = OffsetPosition(0.45f, 0.55f, 0.45f, 0.55f);
    if (const BattleBindings* b = BindingsOf(controller()); b && b->popTextWithMoneyIcon)
        b->popTextWithMoneyIcon(fmt::format("+{}", obtainAmount), at, Container());
}
// Uses no random draw: the name sits centred, 100 above half the node's height. A role 120 high
// gets it 160 above its position.
void RoleAnimation::PopText_SkillName(const std::string& skillName) {
    const Node* n = node();
    engine::Vec2 at = n->anchoredPosition + engine::Vec2{0, n->size().y / 2 + 100};
    if (const BattleBindings* b = BindingsOf(controller()); b && b->popText)
        b->popText(skillName, ColorStyle::brown_black_dark, at, Container(), 1);
}
void RoleAnimation::PopUnderAttackEffectText_Dodge() {
    Pop(StringDefinition::under_attack_effect_string_dodge, ColorStyle::white,
        OffsetPosition(0.45f, 0.55f, 0.45f, 0.55f), 0.9f);
}
void RoleAnimation::PopAttackEffectText_Blind() {
    Pop(StringDefinition::attack_effect_string_blind, ColorStyle::attackEffect_text_blind.ToColor(),
        OffsetPosition(0.45f, 0.55f, 0.2f, 0.3f), 0.8f);
}
void RoleAnimation::PopAttackEffectText_Poison() {
    Pop(StringDefinition::attack_effect_string_poison,
        ColorStyle::attackEffect_text_poison.ToColor(), OffsetPosition(-0.55f, -0.45f, 0.2f, 0.3f),
        0.8f);
}
void RoleAnimation::PopAttackEffectText_Bleed() {
    Pop(StringDefinition::attack_effect_string_bleed, ColorStyle::attackEffect_text_bleed.ToColor(),
        OffsetPosition(-0.55f, -0.45f, -0.05f, 0.05f), 0.8f);
}
void RoleAnimation::PopAttackEffectText_BeatOff() {
    Pop(StringDefinition::attack_effect_string_beat_off,
        ColorStyle::attackEffect_text_beatOff.ToColor(),
        OffsetPosition(-0.05f, 0.05f, 0.45f, 0.55f), 0.8f);
}

// The colour is picked by comparing the name with the known buff strings; a name that matches none
// stays black. Returns nullptr also when the callback yields no icon, so callers must check the
// result.
engine::Node* RoleAnimation::AddText_Buff(const std::string& buffName, float duration,
                                          engine::Node* container) {
    using S = StringDefinition;
    engine::Color color = ColorStyle::black;
    if (buffName == S::buff_string_slowDown)
        color = ColorStyle::buff_text_slowDown.ToColor();
    else if (buffName == S::buff_string_poison)
        color = ColorStyle::buff_text_poison.ToColor();
    else if (buffName == S::buff_string_bleed)
        color = ColorStyle::buff_text_bleed.ToColor();
    else if (buffName == S::buff_string_blind)
        color = ColorStyle::buff_text_blind.ToColor();
    const BattleBindings* b = BindingsOf(controller());
    if (!b || !b->popBuffText) return nullptr;
    engine::Node* icon = b->popBuffText(buffName, color, {0, 0}, container, duration);
    if (!icon) return nullptr;
    // The row fades its icons in one after another; an icon template without a fade of its own
    // gets a plain one: in, then stay until the icon's own timer removes it.
    if (!icon->GetComponent<FadeInAndOut>()) {
        icon->AddComponentWith<FadeInAndOut>([](FadeInAndOut& f) {
            f.bRunAwake = false;
            f.bFadeInFirst = true;
            f.bJustPlayOnce = true;
            f.SetFadeDuration(0, 0.2f, 3600, 0, 0);
            f.animSpeedGroup = BaseAnimation::Anim_Speed_Group::Battle;
        });
    }
    return icon;
}
