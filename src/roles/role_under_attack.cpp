#include "roles/role_under_attack.h"

#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "roles/role_params_attack.h"

// A stand-in until the damage intake is built: the strike's attack comes off the health.
void RoleUnderAttack::DealUnderAttack(const RoleParams_Attack& attackParams,
                                      RoleController* attacker) {
    auto* a = node()->GetComponent<RoleAttribute>();
    if (!a) return;
    a->SufferDamage(attackParams.attack, false);
    if (auto* rc = node()->GetComponent<RoleController>())
        rc->Record_SufferDamage(attackParams.attack);
    if (attacker) attacker->Record_CauseDamage(attackParams.attack);
}
