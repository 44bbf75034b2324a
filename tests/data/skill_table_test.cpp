// Skill groups: levelling inside a group, fixed-total draws (also when the candidates run dry),
// and the role window's skill text.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/text_asset_skill.h"
#include "data_test_support.h"
#include "engine/core/random.h"

using data_test::ReaderOf;

namespace {

// Tests how skills gain levels in a group, how a fixed total of levels is spread at random, and
// how a skill's text is built. Most group tests make their tables by hand with Skill and TableOf,
// from pairs of maximum level and quality, so the capacity of a table is known; Sum then compares
// the levels handed out with the total asked for. The flag of both draw functions decides whether
// skills that got nothing appear at level 0. Seeding engine::Random before a draw makes each
// result repeatable.
std::shared_ptr<TextItem_Skill> Skill(const std::string& name, int32_t maxLevel, int32_t rare = 1) {
    auto s = std::make_shared<TextItem_Skill>();
    s->name = name;
    s->maxLevel = maxLevel;
    s->SetRare(std::to_string(rare));
    return s;
}

// Names follow the position, 技0, 技1 and so on, so they stay distinct, which matters because a
// group tells skills apart by name.
TextAsset_Skill TableOf(std::vector<std::pair<int32_t, int32_t>> maxAndRare) {
    TextAsset_Skill t;
    int i = 0;
    for (auto [maxLevel, rare] : maxAndRare)
        t.itemList.push_back(Skill("技" + std::to_string(i++), maxLevel, rare));
    return t;
}

int32_t Sum(const std::vector<SkillData_With_Level>& g) {
    int32_t s = 0;
    for (const auto& e : g)
        s += e.level;
    return s;
}

}  // namespace

TEST(SkillGroup, LevelupInsideAGroup) {
    auto a = Skill("甲", 2), b = Skill("乙", 0);
    std::vector<SkillData_With_Level> g;
    EXPECT_TRUE(TextAsset_Skill::LevelupSkill_And_AddToList(a, g));   // new: level 1
    EXPECT_TRUE(TextAsset_Skill::LevelupSkill_And_AddToList(a, g));   // 2
    EXPECT_FALSE(TextAsset_Skill::LevelupSkill_And_AddToList(a, g));  // full
    EXPECT_TRUE(TextAsset_Skill::LevelupSkill_And_AddToList(b, g));   // max 0, absent: enters at 1
    EXPECT_FALSE(TextAsset_Skill::LevelupSkill_And_AddToList(b, g));
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].level, 2);
    EXPECT_EQ(g[1].level, 1);
    // Another row with the same name counts as the same skill.
    EXPECT_FALSE(TextAsset_Skill::LevelupSkill_And_AddToList(Skill("甲", 5), g) && g[0].level != 3);
}

TEST(SkillGroup, ATotalOfZeroOrLessMakesNoDraw) {
    auto t = TableOf({{5, 1}, {5, 2}});
    for (int32_t total : {0, -3}) {
        engine::Random::InitState(9);
        auto all = t.GetRandomSkillGroup_By_FixedLevelAmount_1(total, true);
        // Shows whether the call used the generator: the next number after it must equal the first
        // number after the same seed.
        uint32_t next = engine::Random::NextU32();
        engine::Random::InitState(9);
        EXPECT_EQ(next, engine::Random::NextU32()) << "a draw was made for total " << total;
        // With the flag set, both skills are listed at level 0; without it, the group is empty.
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(Sum(all), 0);
        EXPECT_TRUE(t.GetRandomSkillGroup_By_FixedLevelAmount_1(total, false).empty());
        EXPECT_EQ(Sum(t.GetRandomSkillGroup_By_FixedLevelAmount_2(total, true)), 0);
    }
}

TEST(SkillGroup, FixedTotalsKeepFileOrderAndAddUp) {
    // Five skills of at most 10 levels hold 50, so totals of 25 and 7 always fit and must be met
    // exactly.
    auto t = TableOf({{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}});
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        auto g = t.GetRandomSkillGroup_By_FixedLevelAmount_1(25, true);
        ASSERT_EQ(g.size(), 5u);
        for (size_t i = 0; i < g.size(); ++i) {
            EXPECT_EQ(g[i].skill, t.itemList[i]);
            EXPECT_LE(g[i].level, 10);
        }
        EXPECT_EQ(Sum(g), 25);
        auto drawn = t.GetRandomSkillGroup_By_FixedLevelAmount_1(7, false);
        std::set<std::string> names;
        for (const auto& e : drawn) {
            EXPECT_GT(e.level, 0);
            names.insert(e.skill->name);
        }
        EXPECT_EQ(names.size(), drawn.size()) << "one entry per skill";
        EXPECT_EQ(Sum(drawn), 7);
    }
}

TEST(SkillGroup, LowQualitiesAreDrawnMoreOften) {
    // A maximum of 1000 equals the total, so neither skill can fill up early and push levels to
    // the other. With 1000 independent draws at 0.8 the spread is about 13, so 700 is far from
    // chance.
    auto t = TableOf({{1000, 1}, {1000, 4}});
    engine::Random::InitState(4);
    auto g = t.GetRandomSkillGroup_By_FixedLevelAmount_1(1000, true);
    // Weights 1 and 0.25: about 800 and 200.
    EXPECT_GT(g[0].level, 700);
    EXPECT_LT(g[1].level, 300);
}

TEST(SkillGroup, ADrawThatRunsDryEndsWithWhatWasMade) {
    // The maximums 2, 3 and 0 are far below the 36 asked for. When level-0 entries are listed, the
    // max-0 skill is already present and cannot rise, which gives 2 + 3 = 5; when it is absent it
    // can enter at 1, which gives 6.
    auto t = TableOf({{2, 1}, {3, 2}, {0, 1}});
    for (bool all : {true, false}) {
        engine::Random::InitState(11);
        auto g1 = t.GetRandomSkillGroup_By_FixedLevelAmount_1(36, all);
        // Without the level-0 entries the max-0 skill enters once at level 1.
        EXPECT_EQ(Sum(g1), all ? 5 : 6) << all;
        auto g2 = t.GetRandomSkillGroup_By_FixedLevelAmount_2(36, all);
        EXPECT_EQ(Sum(g2), all ? 5 : 6) << all;  // 3 skills or fewer: all of them are candidates
    }
}

TEST(SkillGroup, TheHeroJumpSpreadsOverTwoToSevenSkills) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (int i = 0; i < 15; ++i)
        rows.push_back({18 + i % 3 * 5, 1 + i % 5});
    // The 15 rows have maximums of 18, 23 or 28. No single skill can hold 36 levels, while any two
    // can, so a spread over two or more never runs dry.
    auto t = TableOf(rows);
    std::set<size_t> spreads;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        auto g = t.GetRandomSkillGroup_By_FixedLevelAmount_2(36, true);
        ASSERT_EQ(g.size(), 15u);
        EXPECT_EQ(Sum(g), 36) << seed;
        size_t used = 0;
        for (const auto& e : g)
            used += e.level > 0;
        // Collects how many skills shared the 36 levels; at least four different counts must
        // appear over the 200 seeds, so the spread itself has to vary.
        spreads.insert(used);
    }
    EXPECT_GE(*spreads.begin(), 2u);
    EXPECT_LE(*spreads.rbegin(), 7u);
    EXPECT_GE(spreads.size(), 4u);
}

TEST(SkillTable, RowsAndWeights) {
    TextAsset_Skill t;
    t.InitData_From(
        ReaderOf("名称,品质,描述,效果描述,最高等级,弹道替换,效果-1,每级提升数值-1,效果-2,"
                 "每级提升数值-2\n甲,1,,,5,,,,,\n乙,3,,,20,旋风,伤害,2.5,毒,1\n"),
        "s");
    ASSERT_TRUE(t.loadFaults().empty()) << data_test::Joined(t.loadFaults());
    ASSERT_EQ(t.itemList.size(), 2u);
    EXPECT_FLOAT_EQ(t.itemList[0]->randomWeight, 1.f);
    EXPECT_EQ(t.itemList[0]->maxLevel, 5);
    // A skill of quality 3 weighs 1/3, and one of quality 1 weighs 1.
    EXPECT_FLOAT_EQ(t.itemList[1]->randomWeight, 1.f / 3.f);
    EXPECT_EQ(t.itemList[1]->bulletChangeTo, "旋风");
    EXPECT_FLOAT_EQ(t.itemList[1]->effectValue_1, 2.5f);
    ASSERT_EQ(t.list_skillData_with_randomWeight.size(), 2u);
    // The weighted list follows the order of itemList and points to the same skill objects.
    EXPECT_EQ(t.list_skillData_with_randomWeight[1].skill, t.itemList[1]);
}

TEST(SkillText, DescriptionLines) {
    TextItem_Skill s;
    s.name = "快刀诀";
    s.rare = 2;
    s.description = "快";
    s.effectDescription = "出手如电";
    const std::string head =
        "<u><size=120%><color=#559B00>快刀诀</color></size> LV.3</u>\r\n<size=90%><color=#666666>"
        "快</color></size>\r\n\r\n出手如电\r\n";
    EXPECT_EQ(s.GetDescription(3), head);  // no effects: ends with the effect text and a break

    s.effectName_2 = "攻击速度";
    s.effectValue_2 = 0.05f;
    // An empty first effect leaves no gap, and values grow with the level: 0.05 * 3 is shown as
    // 15.0%.
    EXPECT_EQ(s.GetDescription(3), head + "<color=#4196D7>攻击速度</color> + 15.0%");

    s.effectName_1 = "伤害";
    s.effectValue_1 = 8;
    // 伤害 is a plain number, 8 * 3 = 24, without a percent sign. The break stands between the two
    // effects and not after the last.
    EXPECT_EQ(s.GetDescription(3),
              head + "<color=#870000>伤害</color> + 24\r\n<color=#4196D7>攻击速度</color> + 15.0%");

    // A skill's poison always lands, and its line says so.
    s.effectName_1 = "施毒";
    // At level 2 this gives 2.5 * 2 = 5 life per second, printed without decimals.
    s.effectValue_1 = 2.5f;
    EXPECT_NE(s.GetDescription(2).find("100.0%概率使对手中毒，每秒损失5点生命"), std::string::npos);
}
