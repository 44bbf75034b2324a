#pragma once
// The basic attack of a role: times its attack cycles, picks the opponents inside its attack
// ellipse, nearest first, and sends one slash at each of them a tenth of a second apart. The
// snapshot of the attacker's numbers is taken when a slash arrives, not when the cycle starts.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "roles/role_params_attack.h"
#include "roles/sibling_ptr.h"

class RoleController;
class RoleAttribute;
class BasisPosition;
class DelayExecute;
class Phantom_Slash;

class RoleAttack : public BaseNode {
    INKBLADE_COMPONENT(RoleAttack)
  public:
    enum class Slash_Anim_Index : int32_t { Player = 0, Enemy = 1, Wind = 2 };

    std::vector<engine::Ref<RoleController>> targets;  // this cycle's work list
    float continousHit_gap = 0.1f;
    float timeCount_attack = 0;

    // One step of the attack cycle, with every role on the map as possible targets.
    void UpdateAttack(const std::vector<engine::Ref<RoleController>>& roles, float dt);
    // A fresh snapshot of this role's numbers.
    RoleParams_Attack AttackParams() const;
    // One cycle: a skill if one fires, else strikes queued at the targets in range. True when
    // the cycle was used.
    bool Attack(const std::vector<engine::Ref<RoleController>>& roles);
    // One strike: a slash phantom flies to the target and hits on arrival.
    void Attack(RoleController* target);
    Slash_Anim_Index SlashAnimIndex() const;

    RoleController* controller() const;
    RoleAttribute* attribute() const;
    BasisPosition* basisPosition() const;

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    SiblingPtr<RoleController> controller_;
    SiblingPtr<RoleAttribute> attribute_;
    SiblingPtr<BasisPosition> basisPosition_;
    std::vector<float> distances_;  // scratch for the sort, parallel to `targets`
    std::vector<size_t> order_;     // scratch: the sort's result, kept for its capacity
};
