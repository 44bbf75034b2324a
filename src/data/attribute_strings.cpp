// The role window's attribute lists, built from a role's final numbers.
#include "data/role_attribute_numbers.h"
#include "data/string_definition.h"

using SD = StringDefinition;

// Builds the name and value rows in display order. `ps` changes only the health row: true shows
// current and maximum health, false the maximum alone.
std::vector<Group2_String> StringDefinition::Get_AttName_And_ValueString_Array(
    const RoleAttributeNumbers& a, bool ps) {
    // Attack area and move speed are passed on as ratios to the role's base, not as raw numbers:
    // an area of 3 over a base of 2 is formatted from 1.5. Neither base may be 0.
    return {
        {SD::att_string_health, ps ? FormatAttString_Health_And_MaxHealth(a.health, a.maxHealth)
                                   : FormatAttString_MaxHealth(a.maxHealth)},
        {SD::att_string_attack, FormatAttString_Attack(a.attack)},
        {SD::att_string_hitRate, FormatAttString_HitRate(a.hitRate)},
        {SD::att_string_critical, FormatAttString_Critical(a.critical)},
        {SD::att_string_attackSpeed, FormatAttString_AttackSpeed(a.attackSpeed)},
        {SD::att_string_attackArea, FormatAttString_AttackArea(a.attackArea / a.baseAttackArea)},
        {SD::att_string_dodge, FormatAttString_Dodge(a.dodge)},
        {SD::att_string_damageReduce, FormatAttString_DamageReduce(a.damageReduce)},
        {SD::att_string_moveSpeed, FormatAttString_MoveSpeed(a.moveSpeed / a.baseSpeed)},
    };
}

// Pairs each point total with its name and description.
std::vector<CD_String_String_Int> StringDefinition::Get_AttPointName_And_Value_And_Desc_Array(
    const RoleAttributeNumbers& a) {
    // Position alone ties a total to its name, so this order must match the order in which
    // `points` is filled, and `points` needs at least six entries.
    return {
        {SD::att_string_jinGu, SD::attDesc_string_jinGu, a.points[0]},
        {SD::att_string_qiLi, SD::attDesc_string_qiLi, a.points[1]},
        {SD::att_string_jingZhun, SD::attDesc_string_jingZhun, a.points[2]},
        {SD::att_string_lingMin, SD::attDesc_string_lingMin, a.points[3]},
        {SD::att_string_xieTiao, SD::attDesc_string_xieTiao, a.points[4]},
        {SD::att_string_rouRen, SD::attDesc_string_rouRen, a.points[5]},
    };
}
