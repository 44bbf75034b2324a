// The role table: who is the hero, which rows the lookups see, defaults, money.
#include <gtest/gtest.h>

#include <set>

#include "data/text_asset_role.h"
#include "data_test_support.h"
#include "engine/core/random.h"

using data_test::Cells;
using data_test::DataTest;
using data_test::ReaderOf;
using data_test::TableText;
using Rare = TextAsset_Role::Enemy_Rare;

namespace {

// Tests how role rows become a hero, a list of enemies and the lookups over it. Most tests take
// the rows of Needed, change or add one, and pass them through Build, which turns them into table
// text and loads that. Role fills the name, the tier and the number of enemies attacked; extra
// cells come after these, and since TableText keeps the last match, an extra cell would win over
// them. A load reports through two channels: loadFaults for rows that cannot be used, and captured
// log lines for slips that are tolerated.
Cells Role(const std::string& name, const std::string& tier, Cells extra = {}) {
    Cells c = {{"名字", name}, {"强度", tier}, {"单周期攻击敌人数量", "1"}};
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
}

// The rows every usable table needs besides the ones a test is about.
std::vector<Cells> Needed() {
    // One hero, one enemy each of tiers 1 and 2, and the three named bosses of tier 3. Tests that
    // replace the hero rely on him being at index 0.
    return {Role("少侠", "0"),   Role("山贼", "1"),   Role("罗汉", "2"),
            Role("牟中傲", "3"), Role("赖越人", "3"), Role("辛之虎", "3")};
}

class RoleTable : public DataTest {
  protected:
    TextAsset_Role& Build(std::vector<Cells> rows) {
        table.InitData_From(ReaderOf(TableText(TextAsset_Role::columns, rows)), "角色.csv");
        return table;
    }
    TextAsset_Role table;
};

}  // namespace

TEST_F(RoleTable, TheHeroIsTheRowNamedShaoXiaAndNoEnemy) {
    auto rows = Needed();
    // Tier 2 would make any other row an enemy, so this shows that the name decides, not the tier.
    rows[0] = Role("少侠", "2", {{"生命", "777"}});
    Build(rows);
    ASSERT_TRUE(table.loadFaults().empty()) << data_test::Joined(table.loadFaults());
    ASSERT_TRUE(table.playerSelf);
    EXPECT_EQ(table.playerSelf->health, 777);
    EXPECT_FALSE(table.GetEnemy_By_Name("少侠"));
    for (const auto& r : table.itemList)
        EXPECT_NE(r->name, "少侠");
}

TEST_F(RoleTable, RowsOfTierZeroOrBelowAreInNoLookup) {
    auto rows = Needed();
    rows.push_back(Role("影子", "0"));
    rows.push_back(Role("鬼魂", "-1"));
    Build(rows);
    ASSERT_TRUE(table.loadFaults().empty()) << data_test::Joined(table.loadFaults());
    EXPECT_FALSE(table.GetEnemy_By_Name("影子"));
    EXPECT_FALSE(table.GetEnemy_By_Name("鬼魂"));
    // Eight rows went in; the hero, 影子 and 鬼魂 are left out, and five remain.
    EXPECT_EQ(table.itemList.size(), 5u);
}

TEST_F(RoleTable, LookupsByNameAndTier) {
    auto rows = Needed();
    rows.push_back(Role("流寇", "1", {{"生命", "5"}}));
    Build(rows);
    ASSERT_TRUE(table.loadFaults().empty()) << data_test::Joined(table.loadFaults());
    EXPECT_EQ(table.GetEnemy_By_Name("流寇")->health, 5);
    EXPECT_FALSE(table.GetEnemy_By_Name("无名"));
    engine::Random::InitState(3);
    std::set<std::string> tier1, boss;
    for (int i = 0; i < 200; ++i) {
        // Each lookup picks at random within its tier, so many draws are collected. The exact
        // comparison below then fails both for a role of another tier and for one that is never
        // picked.
        tier1.insert(table.GetEnemy_By_EnemyRare(Rare::Difficulty_1)->name);
        boss.insert(table.GetEnemy_By_EnemyRare(Rare::Boss)->name);
    }
    EXPECT_EQ(tier1, (std::set<std::string>{"山贼", "流寇"}));
    EXPECT_EQ(boss, (std::set<std::string>{"牟中傲", "赖越人", "辛之虎"}));
}

TEST_F(RoleTable, EmptyCellsTakeTheDefaults) {
    Build(Needed());
    ASSERT_TRUE(table.loadFaults().empty()) << data_test::Joined(table.loadFaults());
    // This row fills only the three cells that Role sets, so the values below come from empty
    // cells.
    const auto& r = *table.GetEnemy_By_Name("山贼");
    EXPECT_EQ(r.health, 100);
    EXPECT_EQ(r.spoilMoneyAmount_min, 1);
    EXPECT_EQ(r.spoilMoneyAmount_max, 1);
    EXPECT_EQ(r.expReward, 1);
    EXPECT_EQ(r.attack, 0);
    for (float f :
         {r.hitRate, r.critical, r.attackSpeed, r.attackArea, r.dodge, r.damageReduce, r.moveSpeed})
        EXPECT_EQ(f, 0.f);
    EXPECT_EQ(r.outterFrameColor, engine::Color::white());
    EXPECT_TRUE(r.skillName_1.empty());
}

TEST_F(RoleTable, CellsAreReadAsWritten) {
    auto rows = Needed();
    rows.push_back(Role("刀客", "1",
                        {{"外圈颜色", "#B3261E80"},
                         {"命中率", "0.95"},
                         {"攻速", "1.25e0"},
                         {"伤害", "3"},
                         {"技能1", "追影"},
                         {"头像", "avatar/刀"}}));
    Build(rows);
    ASSERT_TRUE(table.loadFaults().empty()) << data_test::Joined(table.loadFaults());
    const auto& r = *table.GetEnemy_By_Name("刀客");
    // Eight hex digits are read as red, green, blue, alpha, so 80 is the alpha.
    EXPECT_EQ(r.outterFrameColor, engine::Color::FromBytes(0xB3, 0x26, 0x1E, 0x80));
    EXPECT_EQ(r.outterFrameColorStr, "#B3261E80");
    EXPECT_FLOAT_EQ(r.hitRate, 0.95f);
    // Exponent notation is accepted: 1.25e0 is 1.25.
    EXPECT_FLOAT_EQ(r.attackSpeed, 1.25f);
    EXPECT_EQ(r.attack, 3);
    EXPECT_EQ(r.skillName_1, "追影");
    EXPECT_EQ(r.avatarImage, "avatar/刀");
}

TEST_F(RoleTable, SoftSlipsAreWarningsAndTheRowIsUsed) {
    struct Case {
        Cells cells;
        std::string warning;
    } cases[] = {
        {{{"描述", "a b"}}, "【TextItem_Role】内容中含有空格，速确认a b"},
        {{{"外圈颜色", "red"}}, "column \"外圈颜色\""},
        {{{"外圈颜色", "#12345"}}, "column \"外圈颜色\""},
        {{{"技能1", "飞龙拳"}}, "column \"技能1\""},
        {{{"掉落金钱下限", "5"}, {"掉落金钱上限", "2"}}, "column \"掉落金钱上限\""},
    };
    for (const auto& c : cases) {
        // Two cases expect the same text about 外圈颜色; a line left from the first would let the
        // second pass without a warning of its own.
        warnings.clear();
        auto rows = Needed();
        rows.push_back(Role("刀客", "1", c.cells));
        Build(rows);
        EXPECT_TRUE(table.loadFaults().empty()) << c.warning;
        EXPECT_TRUE(table.GetEnemy_By_Name("刀客")) << c.warning;
        EXPECT_TRUE(Warned(c.warning)) << c.warning << "\n" << data_test::Joined(warnings);
    }
}

TEST(RoleRow, ObtainMoneyCoversMinToMaxInclusive) {
    engine::Random::InitState(5);
    TextItem_Role r;
    r.spoilMoneyAmount_min = 3;
    r.spoilMoneyAmount_max = 5;
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(r.ObtainMoney());
    EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5}));
    r.spoilMoneyAmount_min = r.spoilMoneyAmount_max = 7;
    EXPECT_EQ(r.ObtainMoney(), 7);
    // The top of the range: an exclusive bound of max + 1 would not fit in int32_t.
    r.spoilMoneyAmount_min = r.spoilMoneyAmount_max = INT32_MAX;
    EXPECT_EQ(r.ObtainMoney(), INT32_MAX);
}
