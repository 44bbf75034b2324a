#pragma once
// The floating texts of a role (damage, cure, money, skill names), drawn by the map's pop-up
// service into the map's text layer.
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
