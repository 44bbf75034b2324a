#pragma once
// A role's final numbers as the role window lists them. The roles fill it; the data layer only
// turns it into texts, so it needs to know nothing of a role.
#include <array>
#include <cstdint>

struct RoleAttributeNumbers {
    int32_t health = 0, maxHealth = 0, attack = 0;
    float hitRate = 0, critical = 0, attackSpeed = 0;
    float attackArea = 0, baseAttackArea = 160;
    float dodge = 0, damageReduce = 0;
    float moveSpeed = 0, baseSpeed = 200;
    // 筋骨, 气力, 精准, 灵敏, 协调, 柔韧.
    std::array<int32_t, 6> points{};
};
