#pragma once
// The basic attack of a role: times its attack cycles and strikes the opponents inside its
// attack ellipse. Until the attack itself is built the cycle does nothing; the role controller
// already drives it in its place in the frame.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "kit/widgets/base_node.h"
#include "roles/role_params_attack.h"

class RoleController;

class RoleAttack : public BaseNode {
    INKBLADE_COMPONENT(RoleAttack)
  public:
    enum class Slash_Anim_Index : int32_t { Player = 0, Enemy = 1, Wind = 2 };

    float continousHit_gap = 0.1f;
    float timeCount_attack = 0;

    // One step of the attack cycle, with every role on the map as possible targets.
    void UpdateAttack(const std::vector<engine::Ref<RoleController>>& roles, float dt);
    // A fresh snapshot of this role's numbers.
    RoleParams_Attack AttackParams() const;

  protected:
    bool WantsUpdate() const override { return false; }
};
