#pragma once
// Resolves one strike on its role, in a fixed order of rolls: dodge, critical (which the target
// may avoid), slow-down, blind, poison, bleed, knock-back, the damage, then the extra attack,
// which follows a dodge as well as a hit. Basic attacks and skills both land here.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "roles/sibling_ptr.h"

class RoleController;
class RoleAttribute;
class RoleAnimation;
class RoleBuff;
struct RoleParams_Attack;

class RoleUnderAttack : public BaseNode {
    INKBLADE_COMPONENT(RoleUnderAttack)
  public:
    // `attacker` may already be gone (a skill's caster); then only its records and the critical
    // sound are skipped.
    void DealUnderAttack(const RoleParams_Attack& attackParams, RoleController* attacker);

    RoleController* controller() const;
    RoleAttribute* attribute() const;
    RoleAnimation* roleAnimation() const;
    RoleBuff* buff() const;

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    SiblingPtr<RoleController> controller_;
    SiblingPtr<RoleAttribute> attribute_;
    SiblingPtr<RoleAnimation> roleAnimation_;
    SiblingPtr<RoleBuff> buff_;
};
