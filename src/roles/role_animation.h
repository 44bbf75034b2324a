#pragma once
// The floating texts of a role (damage, critical damage, poison, bleed, extra attack, dodge, the
// attack effects, cure, money, skill names), drawn by the map's pop-up service into the map's
// text layer, and the buff icons of the role's row. No combat rules here: it only shows.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class RoleController;

class RoleAnimation : public BaseNode {
    INKBLADE_COMPONENT(RoleAnimation)
  public:
    void PopText_Damage(int32_t damage);
    void PopText_CriticalDamage(int32_t damage);
    void PopText_PoisonDamage(int32_t damage);
    void PopText_BleedDamage(int32_t damage);
    void PopText_ExtraDamage(int32_t damage);
    void PopText_Cure(int32_t num);
    void PopText_ObtainMoney(int32_t obtainAmount);
    void PopText_SkillName(const std::string& skillName);
    void PopUnderAttackEffectText_Dodge();
    // Nothing calls it: blinding shows only its icon.
    void PopAttackEffectText_Blind();
    void PopAttackEffectText_Poison();
    void PopAttackEffectText_Bleed();
    void PopAttackEffectText_BeatOff();
    // A buff icon in `container` that removes itself after `duration`; nullptr without the
    // pop-up service.
    engine::Node* AddText_Buff(const std::string& buffName, float duration,
                               engine::Node* container);

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    // The role's position plus an offset drawn in [x0, x1] widths and [y0, y1] heights.
    engine::Vec2 OffsetPosition(float x0, float x1, float y0, float y1) const;
    void Pop(const std::string& text, engine::Color color, engine::Vec2 position, float size);
    engine::Node* Container() const;
    RoleController* controller() const;
    mutable engine::Ref<RoleController> controller_;
};
