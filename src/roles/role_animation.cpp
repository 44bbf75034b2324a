#include "roles/role_animation.h"

#include <fmt/format.h>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "engine/core/random.h"
#include "map/api/battle_map.h"
#include "roles/role_controller.h"

RoleController* RoleAnimation::controller() const {
    if (!controller_ && node()) controller_ = node()->GetComponent<RoleController>();
    return controller_.get();
}

engine::Node* RoleAnimation::Container() const {
    RoleController* rc = controller();
    if (!rc || !rc->map) return nullptr;
    return rc->map->textAnimContainer.get();
}

namespace {
// The bindings of the role's battle (none for a role off any map).
const BattleBindings* Bindings(RoleController* rc) {
    return rc && rc->map ? &rc->map->bindings : nullptr;
}
}  // namespace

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
    if (const BattleBindings* b = Bindings(controller()); b && b->popText)
        b->popText(text, color, position, Container(), size);
}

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
    engine::Vec2 at = OffsetPosition(0.45f, 0.55f, 0.45f, 0.55f);
    if (const BattleBindings* b = Bindings(controller()); b && b->popTextWithMoneyIcon)
        b->popTextWithMoneyIcon(fmt::format("+{}", obtainAmount), at, Container());
}
void RoleAnimation::PopText_SkillName(const std::string& skillName) {
    const Node* n = node();
    engine::Vec2 at = n->anchoredPosition + engine::Vec2{0, n->size().y / 2 + 100};
    if (const BattleBindings* b = Bindings(controller()); b && b->popText)
        b->popText(skillName, ColorStyle::brown_black_dark, at, Container(), 1);
}
