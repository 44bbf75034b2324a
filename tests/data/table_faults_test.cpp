// Malformed tables: every fault is one message naming the file, the row and the column, and a
// broken file builds no table.
#include <gtest/gtest.h>

#include <functional>

#include "data/text_asset_equip.h"
#include "data/text_asset_role.h"
#include "data/text_asset_skill.h"
#include "data_test_support.h"

using data_test::Cells;
using data_test::DataTest;
using data_test::ReaderOf;
using data_test::TableText;

namespace {

Cells Role(const std::string& name, const std::string& tier, Cells extra = {}) {
    Cells c = {{"名字", name}, {"强度", tier}, {"单周期攻击敌人数量", "1"}};
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
}
std::vector<Cells> GoodRoles() {
    return {Role("少侠", "0"),   Role("山贼", "1"),   Role("罗汉", "2"),
            Role("牟中傲", "3"), Role("赖越人", "3"), Role("辛之虎", "3")};
}
std::string Roles(std::vector<Cells> extra = {}, std::vector<Cells> base = GoodRoles()) {
    base.insert(base.end(), extra.begin(), extra.end());
    return TableText(TextAsset_Role::columns, base);
}
std::string Skills(Cells row) {
    Cells base = {{"名称", "长拳"}, {"品质", "1"}};
    for (auto& kv : row)
        base.push_back(kv);
    return TableText(TextAsset_Skill::columns, {base});
}
std::string Items(Cells row) {
    Cells base = {{"名称", "剑"}, {"品质", "1"}, {"价格", "10"}, {"最大叠加数", "2"}};
    for (auto& kv : row)
        base.push_back(kv);
    return TableText(TextAsset_Equip::columns, {base});
}
// Replaces the first occurrence of `from` in `text`.
std::string Edit(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

enum class Table { Role, Skill, Equip };

struct FaultCase {
    const char* what;
    Table table;
    std::string text;
    std::string fault;  // the part of the one message after "<file>: "
};

std::vector<FaultCase> Cases() {
    const std::vector<Cells> good = GoodRoles();
    const std::string shortRow = Roles() + "刀客,a,b\n";
    return {
        {"an empty file", Table::Role, "",
         "the file is empty; it needs a header row and at least one data row"},
        {"a header-only file", Table::Skill, "名称,品质\n",
         "the file holds only its header row; it needs at least one data row"},
        {"a short row", Table::Role, shortRow,
         "row 8, column \"外圈颜色\": the row has 3 cell(s) but the header has 21"},
        {"a blank line in a CR LF file", Table::Equip, Edit(Items({}), "\n", "\r\n\r\n"),
         "row 2, column \"品质\": the row has 1 cell(s) but the header has 18 (a blank line?)"},
        {"a header given twice", Table::Role, Edit(Roles(), "技能2\n", "技能2,名字\n"),
         "row 1, column \"名字\": the header gives it twice (columns 1 and 22)"},
        {"a missing column", Table::Role, Edit(Roles(), "击杀经验", "经验"),
         "row 1, column \"击杀经验\": the header lacks this column"},
        {"letters in an integer column", Table::Role, Roles({Role("刀客", "1", {{"生命", "abc"}})}),
         "row 8, column \"生命\": \"abc\" is not a whole number"},
        {"a fraction in an integer column", Table::Role,
         Roles({Role("刀客", "1", {{"生命", "1.5"}})}),
         "row 8, column \"生命\": \"1.5\" is not a whole number"},
        {"an integer beyond 32 bits", Table::Role,
         Roles({Role("刀客", "1", {{"击杀经验", "99999999999"}})}),
         "row 8, column \"击杀经验\": \"99999999999\" is not a whole number"},
        {"a decimal comma", Table::Role, Roles({Role("刀客", "1", {{"命中率", "\"0,9\""}})}),
         "row 8, column \"命中率\": \"0,9\" is not a number"},
        {"a number with a unit", Table::Role, Roles({Role("刀客", "1", {{"移速", "1.0x"}})}),
         "row 8, column \"移速\": \"1.0x\" is not a number"},
        {"a padded number", Table::Role, Roles({Role("刀客", "1", {{"攻速", " 1"}})}),
         "row 8, column \"攻速\": \" 1\" is not a number"},
        {"nan", Table::Role, Roles({Role("刀客", "1", {{"闪避", "nan"}})}),
         "row 8, column \"闪避\": \"nan\" is not a number"},
        {"inf", Table::Skill, Skills({{"每级提升数值-2", "inf"}}),
         "row 2, column \"每级提升数值-2\": \"inf\" is not a number"},
        {"an empty tier", Table::Role, Roles({Role("刀客", "")}),
         "row 8, column \"强度\": the cell is empty but must hold a whole number"},
        {"an empty target count", Table::Role, Roles({{{"名字", "刀客"}, {"强度", "1"}}}),
         "row 8, column \"单周期攻击敌人数量\": the cell is empty but must hold a whole number"},
        {"the row number follows quoted line breaks", Table::Role,
         Roles({Role("刀客", "1", {{"描述", "\"一\n二\""}}), Role("弓手", "1", {{"伤害", "x"}})}),
         "row 9 (line 10), column \"伤害\": \"x\" is not a whole number"},
        {"no hero", Table::Role, Roles({}, {good.begin() + 1, good.end()}),
         "column \"名字\": no row is named \"少侠\" (the hero)"},
        {"no tier-2 row", Table::Role,
         Roles({}, {Role("少侠", "0"), Role("山贼", "1"), Role("牟中傲", "3"), Role("赖越人", "3"),
                    Role("辛之虎", "3")}),
         "column \"强度\": no row has tier 2 (the spawner needs one)"},
        {"no tier-1 row", Table::Role, Edit(Roles(), "山贼,,,,1", "山贼,,,,2"),
         "column \"强度\": no row has tier 1 (the spawner needs one)"},
        {"a missing boss", Table::Role, Edit(Roles(), "辛之虎", "辛之豹"),
         "column \"名字\": no row is named \"辛之虎\" with a tier above 0 (a boss)"},
        {"a boss of tier 0", Table::Role, Edit(Roles(), "辛之虎,,,,3", "辛之虎,,,,0"),
         "column \"名字\": no row is named \"辛之虎\" with a tier above 0 (a boss)"},
        {"a skill of quality 0", Table::Skill, Skills({{"品质", "0"}}),
         "row 2, column \"品质\": the quality must be 1 or more, not 0"},
        {"a skill level that is no number", Table::Skill, Skills({{"最高等级", "十"}}),
         "row 2, column \"最高等级\": \"十\" is not a whole number"},
        {"an item without a price", Table::Equip, Items({{"价格", ""}}),
         "row 2, column \"价格\": the cell is empty but must hold a number"},
        {"an item price that is no number", Table::Equip, Items({{"价格", "贰拾"}}),
         "row 2, column \"价格\": \"贰拾\" is not a number"},
        {"an item without a stack limit", Table::Equip, Items({{"最大叠加数", ""}}),
         "row 2, column \"最大叠加数\": the cell is empty but must hold a whole number"},
        {"an item of negative quality", Table::Equip, Items({{"品质", "-1"}}),
         "row 2, column \"品质\": the quality must be 1 or more, not -1"},
        {"an item probability that is no number", Table::Equip,
         Items({{"效果概率每级增加-1", "30%"}}),
         "row 2, column \"效果概率每级增加-1\": \"30%\" is not a number"},
    };
}

// Builds the table from the text; its faults and whether any rows are left.
std::pair<std::vector<std::string>, size_t> Build(Table t, const std::string& text,
                                                  const std::string& file) {
    CSVReader reader = ReaderOf(text);
    switch (t) {
        case Table::Role: {
            TextAsset_Role a;
            a.InitData_From(reader, file);
            return {a.loadFaults(), a.itemList.size() + (a.playerSelf ? 1 : 0)};
        }
        case Table::Skill: {
            TextAsset_Skill a;
            a.InitData_From(reader, file);
            return {a.loadFaults(), a.itemList.size() + a.list_skillData_with_randomWeight.size()};
        }
        case Table::Equip: {
            TextAsset_Equip a;
            a.InitData_From(reader, file);
            return {a.loadFaults(), a.itemList.size() + a.list_equipData_with_randomWeight.size()};
        }
    }
    return {};
}

}  // namespace

class TableFaults : public DataTest {};

TEST_F(TableFaults, EachFaultIsOneMessageWithFileRowAndColumn) {
    for (const auto& c : Cases()) {
        auto [faults, rows] = Build(c.table, c.text, "/data/t.csv");
        ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << data_test::Joined(faults);
        EXPECT_EQ(faults[0], "/data/t.csv: " + c.fault) << c.what;
        EXPECT_EQ(rows, 0u) << c.what << ": a broken file must build no table";
    }
}

TEST_F(TableFaults, TheSameTablesWithoutTheFaultBuild) {
    EXPECT_TRUE(Build(Table::Role, Roles(), "r").first.empty());
    EXPECT_TRUE(Build(Table::Skill, Skills({}), "s").first.empty());
    EXPECT_TRUE(Build(Table::Equip, Items({}), "e").first.empty());
    // Column order, extra columns and cells past the header do not matter.
    std::string shuffled =
        "每级提升数值-2,效果-2,备注,每级提升数值-1,效果-1,弹道替换,最高等级,效果描述,描述,品质,"
        "名称\n,,随手一记,,,,20,,,2,长拳,多余\n";
    TextAsset_Skill skills;
    skills.InitData_From(ReaderOf(shuffled), "s");
    EXPECT_TRUE(skills.loadFaults().empty()) << data_test::Joined(skills.loadFaults());
    ASSERT_EQ(skills.itemList.size(), 1u);
    EXPECT_EQ(skills.itemList[0]->name, "长拳");
    EXPECT_EQ(skills.itemList[0]->maxLevel, 20);
}

TEST_F(TableFaults, EveryFaultOfAFileIsReported) {
    auto [faults, rows] =
        Build(Table::Role,
              Roles({Role("刀客", "x", {{"生命", "y"}}), Role("弓手", "1", {{"伤害", "z"}})},
                    {Role("山贼", "1")}),
              "f");
    std::string all = data_test::Joined(faults);
    for (const char* part :
         {"row 3, column \"强度\"", "row 3, column \"生命\"", "row 4, column \"伤害\"", "\"少侠\"",
          "tier 2", "\"牟中傲\"", "\"赖越人\"", "\"辛之虎\""})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
    EXPECT_EQ(faults.size(), 8u) << all;
}
