// Names, cooldowns and ranges of the six skills, and the role's slots that carry them.
#include <gtest/gtest.h>

#include "data/string_definition.h"
#include "skill_fixture.h"

namespace {

using SD = StringDefinition;
using engine::Node;
using engine::Vec2;

// Tests when a skill may fire, apart from what it does on the map. The table feeds the tests of
// slots and ranges, one caster per row. A skill's timer timeCount_cd counts up to skillCD, and
// CanUseSkill wants both a full timer and a target in range. Tests about range or choice therefore
// fill the timer by hand, while the cooldown test lets it run. A successful TryUseSkill sets the
// timer back to zero.
struct Rule {
    const std::string& name;
    float cd;
    float lo, hi;  // fires when lo < d < hi (0 and infinity for an open end)
};
const Rule kRules[] = {
    {SD::skill_string_fei_long_jian, 3, 450, 750},
    {SD::skill_string_heng_shan_yue, 4, 0, 360},
    {SD::skill_string_hu_jian_xing, 3, 800, 1e9f},
    {SD::skill_string_zhui_ying, 3, 800, 1e9f},
    {SD::skill_string_san_hun_biao, 3.6f, 360, 640},
    {SD::skill_string_zong_tian_lei, 3.6f, 800, 1360},
};

class SkillRules : public SkillFixture {};

TEST_F(SkillRules, EachRowSkillBecomesASlotWithItsNameAndCooldown) {
    for (const Rule& rule : kRules) {
        RoleController* r = Caster(rule.name, {500, 0});
        // Caster writes the name in the row's first skill cell and clears the second, so one slot
        // is expected.
        ASSERT_EQ(r->skills.size(), 1u) << rule.name;
        EXPECT_EQ(SkillOf(r)->skillName, rule.name);
        EXPECT_FLOAT_EQ(SkillOf(r)->skillCD, rule.cd) << rule.name;
        EXPECT_EQ(r->skillModContainer->childCount(), 1) << rule.name;
    }
    // An empty cell or an unknown name adds nothing.
    RoleController* r = Caster("不存在的招式", {500, 0});
    EXPECT_TRUE(r->skills.empty());
}

TEST_F(SkillRules, RangesAreStrictAtBothEnds) {
    for (const Rule& rule : kRules) {
        RoleController* r = Caster(rule.name, {0, 0});
        Skill_Base* s = SkillOf(r);
        // With the timer full and no tick in between, distance alone decides each answer below.
        s->timeCount_cd = s->skillCD;
        // The vector (0.6, 0.8) has length 1, so the feet end up d apart: 450 gives an offset of
        // (270, 360).
        auto at = [&](float d) {
            // Along a slant, so both axes count.
            PutFeet(r, Feet(hero) + Vec2{0.6f * d, 0.8f * d});
            return s->CanUseSkill();
        };
        // Each closed end is probed on the bound and one unit to either side. For 450 to 750, the
        // distances 451 and 749 must pass, and 449, 450, 750 and 751 must fail.
        std::vector<float> inside, outside;
        if (rule.lo > 0) {
            outside.push_back(rule.lo);
            outside.push_back(rule.lo - 1);
            inside.push_back(rule.lo + 1);
        } else {
            inside.push_back(1);
        }
        // An open upper end is written as 1e9f in the table, so anything from 1e8f up has no bound
        // to probe and 3000 stands in as a far distance.
        if (rule.hi < 1e8f) {
            outside.push_back(rule.hi);
            outside.push_back(rule.hi + 1);
            inside.push_back(rule.hi - 1);
        } else {
            inside.push_back(3000);
        }
        for (float d : inside)
            EXPECT_TRUE(at(d)) << rule.name << " at " << d;
        for (float d : outside)
            EXPECT_FALSE(at(d)) << rule.name << " at " << d;
        Node::DestroyImmediate(r->node());
    }
}

TEST_F(SkillRules, ACooldownStartsAtSetUpAndAgainAtEachUse) {
    // At 1000 the target is beyond this skill's lower bound of 800 and the caster does not walk,
    // so the first checks turn on the 3 s cooldown alone: refused at 2.9 s, allowed at 3.1 s.
    RoleController* r = Caster(SD::skill_string_zhui_ying, {1000, 0});
    Skill_Base* s = SkillOf(r);
    Seconds(2.9f);
    EXPECT_FALSE(s->CanUseSkill());
    Seconds(0.2f);
    EXPECT_TRUE(s->CanUseSkill());
    ASSERT_TRUE(r->TryUseSkill());
    EXPECT_FALSE(s->CanUseSkill());
    Seconds(2.9f);
    EXPECT_FALSE(s->CanUseSkill());
    // It waits at the full value while the role may not cast.
    r->ToState_ChargeUp();
    Seconds(1);
    // About 3.9 s have passed since the use, yet the timer is less than one frame over 3: it stops
    // growing once it has reached the full value.
    EXPECT_GE(s->timeCount_cd, s->skillCD);
    EXPECT_LT(s->timeCount_cd, s->skillCD + kDt);
    EXPECT_FALSE(r->TryUseSkill());
    r->ExitState_ChargeUp();
}

TEST_F(SkillRules, TheFirstSkillThatFiresEndsTheWalk) {
    // The row is copied so that the names set below do not change the shared table's own entry.
    auto row =
        std::make_shared<TextItem_Role>(*TextAsset_Role::instance->GetEnemy_By_Name("铁臂罗汉"));
    row->skillName_1 = SD::skill_string_fei_long_jian;
    row->skillName_2 = SD::skill_string_heng_shan_yue;
    RoleController* r = Place(false, {0, 0});
    r->InitRole(map, false, row, 1);
    ASSERT_EQ(r->skills.size(), 2u);
    r->bInState_inMap = true;
    for (size_t i = 0; i < r->skills.size(); ++i)
        SkillOf(r, i)->timeCount_cd = SkillOf(r, i)->skillCD;
    // At 300 only 横山岳 can fire.
    PutFeet(r, Feet(hero) + Vec2{300, 0});
    EXPECT_TRUE(r->TryUseSkill());
    // The slot that fired starts its cooldown again, while the one passed over for range (300 is
    // below its 450) keeps its full timer.
    EXPECT_LT(SkillOf(r, 1)->timeCount_cd, 0.001f);
    EXPECT_FLOAT_EQ(SkillOf(r, 0)->timeCount_cd, SkillOf(r, 0)->skillCD);
}

TEST_F(SkillRules, AHeroWithSkillsAimsAtTheNearestOpponent) {
    // The hero locks no one; its skills pick the nearest enemy that can be struck.
    auto row = std::make_shared<TextItem_Role>(*TextAsset_Role::instance->playerSelf);
    row->skillName_1 = SD::skill_string_hu_jian_xing;
    hero->AddSkillMod(row->skillName_1);
    hero->Refresh_SkillMod();
    ASSERT_EQ(hero->skills.size(), 1u);
    EXPECT_EQ(hero->SkillTarget(), nullptr);
    // Both enemies stand beyond the skill's 800, so range does not decide between them; 900
    // against 1200 does.
    RoleController* far = Target(Feet(hero) + Vec2{1200, 0});
    RoleController* near = Target(Feet(hero) + Vec2{-900, 0});
    Tick();
    EXPECT_EQ(hero->SkillTarget(), near);
    // A vanished enemy cannot be struck, so the choice passes to the farther one until the nearer
    // reappears.
    near->ToState_Disapper();
    EXPECT_EQ(hero->SkillTarget(), far);
    near->ExitState_Disapper();
    SkillOf(hero)->timeCount_cd = 3;
    // Pointing left is a half turn that may come out as 180 or -180 degrees, so the angle is
    // compared without its sign.
    ASSERT_TRUE(hero->TryUseSkill());
    ASSERT_EQ(Areas().size(), 1u);
    // The corridor points at the nearest: to the left.
    EXPECT_NEAR(std::fabs(Areas()[0]->node()->localEulerAngles.z), 180, 0.5f);
}

}  // namespace
