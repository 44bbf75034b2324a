/*
 * Copies a role's figures into a record in one pass, so the result is a snapshot: later changes to
 * the role show only after another call.
 */
#pragma once
// The numbers the role window lists, read from a role's attributes.
#include "data/role_attribute_numbers.h"
#include "roles/role_attribute.h"

inline RoleAttributeNumbers AttributeNumbersOf(const RoleAttribute& a) {
    RoleAttributeNumbers n;
    n.health = a.Health();
    n.maxHealth = a.MaxHealth();
    n.attack = a.FinalAttack();
    n.hitRate = a.FinalHitRate();
    n.critical = a.FinalCritical();
    n.attackSpeed = a.FinalAttackSpeed();
    n.attackArea = a.FinalAttackArea();
    // Taken from the class and not from a, so this base is the same for every role.
    n.baseAttackArea = RoleAttribute::base_attack_area;
    n.dodge = a.FinalDodge();
    n.damageReduce = a.FinalDamageReduce();
    n.moveSpeed = a.FinalMoveSpeed();
    n.baseSpeed = RoleAttribute::base_speed;
    // The points are told apart by position alone, so their order must match what readers expect.
    n.points = {a.Att_JinGu(),   a.Att_QiLi(),    a.Att_JingZhun(),
                a.Att_LingMin(), a.Att_XieTiao(), a.Att_RouRen()};
    return n;
}
