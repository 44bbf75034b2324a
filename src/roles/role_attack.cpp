#include "roles/role_attack.h"

void RoleAttack::UpdateAttack(const std::vector<engine::Ref<RoleController>>&, float) {}
