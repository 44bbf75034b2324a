#pragma once
// Resolves a strike on its role (dodge, critical, effects, knock-back, damage). A stand-in that
// receives the strikes until the damage intake is built.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class RoleController;
struct RoleParams_Attack;

class RoleUnderAttack : public BaseNode {
    INKBLADE_COMPONENT(RoleUnderAttack)
  public:
    void DealUnderAttack(const RoleParams_Attack& attackParams, RoleController* attacker);

  protected:
    bool WantsUpdate() const override { return false; }
};
