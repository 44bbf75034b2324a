// The battle record of a role and its rich text for the end-of-battle window.
#include <fmt/format.h>

#include "data/string_definition.h"
#include "roles/role_controller.h"

// Puts every tally back to its empty state, so figures from an earlier battle cannot add into the
// next; the last-hurt kind falls back to Strike.
void RoleController::Init_Reocrd() {
    record_killedBoss_name.clear();
    record_killedEnemy_name_and_amount_list.clear();
    record_totalDamage = record_poisonDamage = record_bleedDamage = 0;
    record_criticalTimes = record_getMoneyAmount = record_dodgeTimes = record_sufferDamage = 0;
    record_lastHurtBy.clear();
    record_lastHurtKind = Hurt_Kind::Strike;
}

// Kept for the player alone. With no attacker, or one without a role row, the name is cleared
// while the kind is still stored, so an earlier attacker's name never stands beside a newer kind.
void RoleController::Record_HurtBy(const RoleController* by, Hurt_Kind kind) {
    if (!bPlayer) return;
    if (by && by->textItemRole)
        record_lastHurtBy = by->textItemRole->name;
    else
        record_lastHurtBy.clear();
    record_lastHurtKind = kind;
}

// Searches the list by name, so each name has one entry and entries keep the order of first kills:
// killing A, B, A gives A 2, B 1.
void RoleController::Record_KilledEnemey(const std::string& name) {
    for (auto& entry : record_killedEnemy_name_and_amount_list)
        if (entry.stringValue == name) {
            ++entry.intValue;
            return;
        }
    record_killedEnemy_name_and_amount_list.emplace_back(name, 1);
}

// Overwrites the name, so only the latest boss is reported.
void RoleController::Record_KilledBoss(const std::string& name) {
    record_killedBoss_name = name;
}

// The boss and kill sections drop out when empty, while the seven totals below are written even at
// zero.
std::string RoleController::GetBattleRecord() const {
    using S = StringDefinition;
    std::string out;
    if (!record_killedBoss_name.empty())
        out += "<u>" + S::battle_record_string_kill_boss + "</u>\r\n\t<color=#7d0005>" +
               record_killedBoss_name + "</color>\r\n\r\n";
    const auto& kills = record_killedEnemy_name_and_amount_list;
    if (!kills.empty()) out += "<u>" + S::battle_record_string_kill_enemy + "</u>\r\n";
    for (size_t i = 0; i < kills.size(); ++i) {
        // Every kill but the last is a plain line; the last is underlined and adds the blank line
        // that closes the section. With three names, indexes 0 and 1 are plain and 2 is
        // underlined.
        if (i + 1 < kills.size())
            out += fmt::format("{0}：{1}\r\n", kills[i].stringValue, kills[i].intValue);
        else
            out += fmt::format("<u>{0}：{1}</u>\r\n\r\n", kills[i].stringValue, kills[i].intValue);
    }
    out += fmt::format("{0}<color=#FF0000>{1}</color>\r\n", S::battle_record_string_total_damage,
                       record_totalDamage);
    out += fmt::format("{0}<color=#055A00>{1}</color>\r\n", S::battle_record_string_poison_damage,
                       record_poisonDamage);
    out += fmt::format("{0}<color=#A00A00>{1}</color>\r\n", S::battle_record_string_bleed_damage,
                       record_bleedDamage);
    out += fmt::format("{0}<color=#A000B9>{1}</color>\r\n", S::battle_record_string_critical_times,
                       record_criticalTimes);
    out += fmt::format("{0}<color=#AF6900>{1}</color>\r\n",
                       S::battle_record_string_get_money_amount, record_getMoneyAmount);
    out += fmt::format("{0}<color=#007DA5>{1}</color>\r\n", S::battle_record_string_dodge_times,
                       record_dodgeTimes);
    out += fmt::format("{0}<color=#555555>{1}</color>\r\n", S::battle_record_string_suffer_damage,
                       record_sufferDamage);
    return out;
}
