// Malformed tables: every fault is one message naming the file, the row and the column, and a
// broken file builds no table.
#include <gtest/gtest.h>

#include <algorithm>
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

// Writes small role, skill and item tables as text, spoils each in one place, and checks that
// loading gives exactly the expected message and keeps no rows. Role, Skills and Items start from
// a minimal valid row, so a case names only the cells it changes, and TableText lays them out
// under the table's own columns. Cases pairs each spoiled text with its message; Build reads the
// text into the matching TextAsset class and hands back the faults and a count of what was kept.
// The last two tests cover tables that must load and a file with several faults at once.
Cells Role(const std::string& name, const std::string& tier, Cells extra = {}) {
    Cells c = {{"名字", name}, {"强度", tier}, {"单周期攻击敌人数量", "1"}};
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
}
// The smallest role table that loads: the hero 少侠, one row each of tier 1 and tier 2, and the
// three bosses looked up by name. The header is row 1, so these take rows 2 to 7 and a row added
// by a case is row 8; reordering them changes the row numbers in the expected messages.
std::vector<Cells> GoodRoles() {
    return {Role("少侠", "0"),   Role("山贼", "1"),   Role("罗汉", "2"),
            Role("牟中傲", "3"), Role("赖越人", "3"), Role("辛之虎", "3")};
}
// Extra rows go after the base rows. A case that must lose one of the good rows passes its own
// base instead, as the one without a hero does by skipping the first.
std::string Roles(std::vector<Cells> extra = {}, std::vector<Cells> base = GoodRoles()) {
    base.insert(base.end(), extra.begin(), extra.end());
    return TableText(TextAsset_Role::columns, base);
}
// The given cells are added after the base cells, so an overridden column stands twice in the
// list. The cases count on the later one reaching the table: with 品质 given as 0 the message must
// say 0, not the 1 of the base.
std::string Skills(Cells row) {
    Cells base = {{"名称", "长拳"}, {"品质", "1"}, {"最高等级", "30"}};
    for (auto& kv : row)
        base.push_back(kv);
    return TableText(TextAsset_Skill::columns, {base});
}
// Works as Skills does, with a price and a stack limit added to the base because an item that
// leaves either empty is a fault in itself.
std::string Items(Cells row) {
    Cells base = {{"名称", "剑"}, {"品质", "1"}, {"价格", "10"}, {"最大叠加数", "2"}};
    for (auto& kv : row)
        base.push_back(kv);
    return TableText(TextAsset_Equip::columns, {base});
}
// The usable roles with the hero's row given these cells.
std::string HeroWith(Cells cells) {
    std::vector<Cells> rows = GoodRoles();
    // The hero's row is replaced, not appended: a second 少侠 would add a duplicate name fault, and
    // each case must give one message. He is the first data row, so these faults are reported in
    // row 2.
    rows[0] = Role("少侠", "0", cells);
    return Roles({}, rows);
}
std::string Twice(const std::string& table) {
    // Everything after the header line is appended again, so a table of one data row gets a row 3
    // that equals row 2. The cut is at the first line break, so the header itself must not contain
    // one.
    return table + table.substr(table.find('\n') + 1);
}
// The text with one more cell on its last row.
std::string OneCellMore(const std::string& table) {
    // The last character is dropped as the closing line break, so the text must end in one; the
    // new cell then lands on the last row and not on a line of its own. An item row of 18 cells
    // becomes 19.
    return table.substr(0, table.size() - 1) + ",多余\n";
}
// Replaces the first occurrence of `from` in `text`.
std::string Edit(std::string text, const std::string& from, const std::string& to) {
    // The text must contain `from`: otherwise find returns npos and replace throws
    // std::out_of_range, so a case that no longer fits its table fails loudly and is not loaded
    // unspoiled.
    text.replace(text.find(from), from.size(), to);
    return text;
}

enum class Table { Role, Skill, Equip };

// One spoiled file and the message it must cause. `text` is the whole file, header included, and
// `fault` is compared in full, so a change of wording in a loader must be made here too; `what`
// only labels a failing case.
struct FaultCase {
    const char* what;
    Table table;
    std::string text;
    std::string fault;  // the part of the one message after "<file>: "
};

// Rows in the messages count from 1 with the header as row 1. Faults of a single cell name a row
// and a column, while those of the whole table, such as a missing hero or tier, name only the
// column.
std::vector<FaultCase> Cases() {
    const std::vector<Cells> good = GoodRoles();
    // Six good roles end at row 7, so the line added here is row 8. It has 3 cells under a header
    // of 21, and that is its only fault: its letters are not reported as bad numbers as well.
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
         "row 8, column \"击杀经验\": \"99999999999\" is out of range: -2147483648 to 2147483647"},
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
        // Values that parse but make no sense.
        {"a hero of health -5", Table::Role, HeroWith({{"生命", "-5"}}),
         "row 2, column \"生命\": \"-5\" is out of range: 1 or more"},
        {"a hero of health 0", Table::Role, HeroWith({{"生命", "0"}}),
         "row 2, column \"生命\": \"0\" is out of range: 1 or more"},
        {"a second hero", Table::Role, Roles({Role("少侠", "0")}),
         "row 8, column \"名字\": \"少侠\" is also the name in row 2; names must be unique"},
        {"a boss twice", Table::Role, Roles({Role("辛之虎", "3")}),
         "row 8, column \"名字\": \"辛之虎\" is also the name in row 7; names must be unique"},
        {"an empty role name", Table::Role, Roles({Role("", "1")}),
         "row 8, column \"名字\": the name is empty; rows are found by their names"},
        {"negative damage", Table::Role, HeroWith({{"伤害", "-1"}}),
         "row 2, column \"伤害\": \"-1\" is out of range: 0 or more"},
        {"a hit rate of 5", Table::Role, HeroWith({{"命中率", "5"}}),
         "row 2, column \"命中率\": \"5\" is out of range: 0 to 1"},
        {"a move speed of 3e38", Table::Role, HeroWith({{"移速", "3e38"}}),
         "row 2, column \"移速\": \"3e38\" is out of range: 0 to 100"},
        {"a negative attack speed", Table::Role, HeroWith({{"攻速", "-1"}}),
         "row 2, column \"攻速\": \"-1\" is out of range: 0 to 100"},
        {"a negative range", Table::Role, HeroWith({{"攻击范围", "-0.5"}}),
         "row 2, column \"攻击范围\": \"-0.5\" is out of range: 0 to 100"},
        {"no targets per cycle", Table::Role, HeroWith({{"单周期攻击敌人数量", "-2"}}),
         "row 2, column \"单周期攻击敌人数量\": \"-2\" is out of range: 1 to 1000"},
        {"negative money", Table::Role, HeroWith({{"掉落金钱下限", "-1"}}),
         "row 2, column \"掉落金钱下限\": \"-1\" is out of range: 0 or more"},
        {"negative experience", Table::Role, HeroWith({{"击杀经验", "-10"}}),
         "row 2, column \"击杀经验\": \"-10\" is out of range: 0 or more"},
        {"a skill of highest level 0", Table::Skill, Skills({{"最高等级", "0"}}),
         "row 2, column \"最高等级\": \"0\" is out of range: 1 or more"},
        {"a skill of highest level -1", Table::Skill, Skills({{"最高等级", "-1"}}),
         "row 2, column \"最高等级\": \"-1\" is out of range: 1 or more"},
        {"a skill effect past a million", Table::Skill, Skills({{"每级提升数值-1", "3e38"}}),
         "row 2, column \"每级提升数值-1\": \"3e38\" is out of range: -1000000 to 1000000"},
        {"a skill twice", Table::Skill, Twice(Skills({})),
         "row 3, column \"名称\": \"长拳\" is also the name in row 2; names must be unique"},
        {"an empty skill name", Table::Skill, Skills({{"名称", ""}}),
         "row 2, column \"名称\": the name is empty; rows are found by their names"},
        {"a price of -80", Table::Equip, Items({{"价格", "-80"}}),
         "row 2, column \"价格\": \"-80\" is out of range: 0 or more"},
        {"a stack limit of 0", Table::Equip, Items({{"最大叠加数", "0"}}),
         "row 2, column \"最大叠加数\": \"0\" is out of range: 1 to 1000"},
        {"a negative chance", Table::Equip, Items({{"效果概率每级增加-1", "-0.1"}}),
         "row 2, column \"效果概率每级增加-1\": \"-0.1\" is out of range: 0 to 1000000"},
        {"an item effect past a million", Table::Equip, Items({{"效果数值每级增加-5", "-2e6"}}),
         "row 2, column \"效果数值每级增加-5\": \"-2e6\" is out of range: -1000000 to 1000000"},
        {"an item twice", Table::Equip, Twice(Items({})),
         "row 3, column \"名称\": \"剑\" is also the name in row 2; names must be unique"},
        // Cells past the header: an unquoted decimal comma shifts every later cell.
        {"an unquoted decimal comma", Table::Role, Roles({Role("刀客", "1", {{"命中率", "0,9"}})}),
         "row 8, column 22: the row has 22 cells but the header has 21 (a decimal comma? "
         "numbers are written with a dot)"},
        {"a cell past the header", Table::Equip, OneCellMore(Items({})),
         "row 2, column 19: the row has 19 cells but the header has 18 (a decimal comma? "
         "numbers are written with a dot)"},
        // Numbers too large for their cells say so.
        {"a number past a float", Table::Role, HeroWith({{"移速", "1e400"}}),
         "row 2, column \"移速\": \"1e400\" is out of range: about -3.4e38 to 3.4e38"},
        {"a price past 32 bits", Table::Equip, Items({{"价格", "3e9"}}),
         "row 2, column \"价格\": \"3e9\" is out of range: -2147483648 to 2147483647"},
    };
}

// Builds the table from the text; its faults and whether any rows are left.
std::pair<std::vector<std::string>, size_t> Build(Table t, const std::string& text,
                                                  const std::string& file) {
    // The text is parsed in memory, so `file` is not opened here; it is only the name that the
    // messages begin with.
    CSVReader reader = ReaderOf(text);
    switch (t) {
        case Table::Role: {
            TextAsset_Role a;
            a.InitData_From(reader, file);
            // The hero is held in playerSelf and counted on top of itemList, so the six good roles
            // come to 6. Without that term, a hero left over from a broken file would go
            // unnoticed.
            return {a.loadFaults(), a.itemList.size() + (a.playerSelf ? 1 : 0)};
        }
        case Table::Skill: {
            TextAsset_Skill a;
            a.InitData_From(reader, file);
            // Both lists are counted so that an entry left in either one shows up. The sum is not
            // a number of rows; the tests only ask whether it is zero.
            return {a.loadFaults(), a.itemList.size() + a.list_skillData_with_randomWeight.size()};
        }
        case Table::Equip: {
            TextAsset_Equip a;
            a.InitData_From(reader, file);
            return {a.loadFaults(), a.itemList.size() + a.list_equipData_with_randomWeight.size()};
        }
    }
    // Reached only if a new Table value gets no case above. The pair holds no faults, so a fault
    // case of that kind fails on its count of messages.
    return {};
}

}  // namespace

class TableFaults : public DataTest {};

// One fault must give one message and no follow-ups: a cell that cannot be read, for instance,
// must not also be reported as out of range or as a missing tier.
TEST_F(TableFaults, EachFaultIsOneMessageWithFileRowAndColumn) {
    for (const auto& c : Cases()) {
        auto [faults, rows] = Build(c.table, c.text, "/data/t.csv");
        // ASSERT and not EXPECT, because the next line reads faults[0], which does not exist if
        // the loader found nothing. The messages it did give are printed to show what was
        // unexpected.
        ASSERT_EQ(faults.size(), 1u) << c.what << "\n" << data_test::Joined(faults);
        EXPECT_EQ(faults[0], "/data/t.csv: " + c.fault) << c.what;
        EXPECT_EQ(rows, 0u) << c.what << ": a broken file must build no table";
    }
}

TEST_F(TableFaults, TheSameTablesWithoutTheFaultBuild) {
    // The counterpart of the fault cases: if a base table had a fault of its own, the messages
    // there could not be put down to the spoiled cell.
    EXPECT_TRUE(Build(Table::Role, Roles(), "r").first.empty());
    EXPECT_TRUE(Build(Table::Skill, Skills({}), "s").first.empty());
    EXPECT_TRUE(Build(Table::Equip, Items({}), "e").first.empty());
    // Column order and extra columns do not matter.
    std::string shuffled =
        "每级提升数值-2,效果-2,备注,每级提升数值-1,效果-1,弹道替换,最高等级,效果描述,描述,品质,"
        "名称\n,,随手一记,,,,20,,,2,长拳\n";
    TextAsset_Skill skills;
    // The header runs backwards with 名称 last, and it has a 备注 column that the table does not know.
    // Cells must therefore be found by the header's names: the 20 is the seventh cell and has to
    // arrive as the highest level.
    skills.InitData_From(ReaderOf(shuffled), "s");
    EXPECT_TRUE(skills.loadFaults().empty()) << data_test::Joined(skills.loadFaults());
    // The lines below index the first entry, so the test stops here if the row was not kept.
    ASSERT_EQ(skills.itemList.size(), 1u);
    EXPECT_EQ(skills.itemList[0]->name, "长拳");
    EXPECT_EQ(skills.itemList[0]->maxLevel, 20);

    // What looks odd but is meant: a negative effect (armour that slows), a chance above 1 (the
    // descriptions clamp it), a hero of tier 0; and a file whose lines end in CR alone.
    EXPECT_TRUE(Build(Table::Equip,
                      Items({{"效果-1", "致盲"},
                             {"效果概率每级增加-1", "1.5"},
                             {"效果-2", "移动速度"},
                             {"效果数值每级增加-2", "-0.1"}}),
                      "e")
                    .first.empty());
    std::string crOnly = Roles();
    // With each line feed turned into a carriage return the text has no '\n' left. A reader that
    // split only on that would see one long header row, so the count of 6 below proves the rows
    // were told apart.
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    auto [faults, rows] = Build(Table::Role, crOnly, "r");
    EXPECT_TRUE(faults.empty()) << data_test::Joined(faults);
    EXPECT_EQ(rows, 6u);
}

TEST_F(TableFaults, EveryFaultOfAFileIsReported) {
    // The base is 山贼 alone in row 2, so 刀客 is row 3 and 弓手 row 4. Three faults come from cells, 强度
    // and 生命 in row 3 and 伤害 in row 4, and five from what the table lacks: the hero, a tier 2 row
    // and the three bosses. Tier 1 is not among them, since 山贼 has it.
    auto [faults, rows] =
        Build(Table::Role,
              Roles({Role("刀客", "x", {{"生命", "y"}}), Role("弓手", "1", {{"伤害", "z"}})},
                    {Role("山贼", "1")}),
              "f");
    std::string all = data_test::Joined(faults);
    // Each fault is looked for by a fragment in the joined text, so the order of the messages is
    // left open.
    for (const char* part :
         {"row 3, column \"强度\"", "row 3, column \"生命\"", "row 4, column \"伤害\"", "\"少侠\"",
          "tier 2", "\"牟中傲\"", "\"赖越人\"", "\"辛之虎\""})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
    // The fragments alone would let extra messages through; 3 cell faults and 5 missing rows must
    // make exactly 8.
    EXPECT_EQ(faults.size(), 8u) << all;
}
