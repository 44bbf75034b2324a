#include "roles/role_under_attack.h"

void RoleUnderAttack::DealUnderAttack(const RoleParams_Attack&, RoleController*) {}
