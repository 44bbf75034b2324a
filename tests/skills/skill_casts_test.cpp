// What one cast of each skill puts on the map: its areas' shape, size, place and turn, when they
// come up and strike, and at what share of the caster's attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/string_definition.h"
#include "skill_fixture.h"
#include "skills/skill_fei_long_jian.h"

namespace {

using SD = StringDefinition;
using engine::Node;
using engine::Vec2;

class SkillCasts : public SkillFixture {};

// The caster's feet sit at `offset` from the hero's; L is from the caster's centre to the
// hero's feet, as the skills measure it.
struct CastCase {
    const std::string& name;
    Vec2 offset;
    bool rect;
    // Area size from L; position: 0 caster centre, 1 caster feet, 2 target point.
    Vec2 (*size)(float L);
    int placedAt;
    bool turned;
    float upAt, strikeAt;  // seconds after the use
    float factor;          // 0: hurts nobody
};
// 散魂镖 last: its darts fly on after the case.
const CastCase kCasts[] = {
    {SD::skill_string_heng_shan_yue,
     {0, 300},
     false,
     [](float) {
         return Vec2{1800, 900};
     },
     1,
     false,
     0,
     2.4f,
     1},
    {SD::skill_string_hu_jian_xing,
     {600, -800},
     true,
     [](float L) {
         return Vec2{1.36f * L, 300};
     },
     0,
     true,
     0,
     1,
     0.6f},
    {SD::skill_string_zhui_ying,
     {-600, 800},
     false,
     [](float) {
         return Vec2{600, 300};
     },
     2,
     false,
     0,
     1,
     0},
    {SD::skill_string_zong_tian_lei,
     {-540, -720},
     true,
     [](float L) {
         return Vec2{1.5f * L, 800};
     },
     0,
     true,
     0,
     1.6f,
     1.5f},
    {SD::skill_string_san_hun_biao,
     {300, 400},
     true,
     [](float L) {
         return Vec2{2 * L, 300};
     },
     0,
     true,
     0,
     1,
     0},
};

TEST_F(SkillCasts, EachAreaHasItsShapeSizePlaceAndTiming) {
    for (const CastCase& c : kCasts) {
        SCOPED_TRACE(c.name);
        RoleController* r = Caster(c.name, c.offset);
        Tick();
        const Vec2 centre = r->position(), feet = Feet(r), target = Feet(hero);
        const float L = (target - centre).Length();
        const int lostBefore = Lost(hero);
        ASSERT_TRUE(Cast(r));
        ASSERT_EQ(AreasOnMap(), 1);
        SkillAttackAreaController_Base* a = Areas()[0];
        EXPECT_EQ(dynamic_cast<SkillAttackAreaController_Rect*>(a) != nullptr, c.rect);
        const Vec2 size = c.size(L);
        EXPECT_NEAR(a->node()->size().x, size.x, 0.05f);
        EXPECT_NEAR(a->node()->size().y, size.y, 0.05f);
        const Vec2 at = c.placedAt == 0 ? centre : c.placedAt == 1 ? feet : target;
        EXPECT_EQ(a->node()->anchoredPosition, at);
        const Vec2 d = target - centre;
        const float turn = c.turned ? std::atan2(d.y, d.x) * 180 / engine::kPi : 0;
        EXPECT_NEAR(a->node()->localEulerAngles.z, turn, 0.01f);
        // Up until the warning is over, gone (and struck) in the frame it ends.
        const int strikeFrame = static_cast<int>(std::lround(c.strikeAt / kDt));
        Tick(strikeFrame - 2);
        EXPECT_EQ(AreasOnMap(), 1);
        EXPECT_EQ(Lost(hero), lostBefore);
        Tick(3);
        EXPECT_EQ(AreasOnMap(), 0);
        EXPECT_EQ(Lost(hero) - lostBefore, c.factor > 0 ? Share(r, c.factor) : 0);
        Node::DestroyImmediate(r->node());
        Tick(60);
    }
}

TEST_F(SkillCasts, FeiLongJianSendsEightEllipsesRoundTheCasterThatStrikeASecondLater) {
    // The hero stands on the point straight above the caster.
    RoleController* r = Caster(SD::skill_string_fei_long_jian, {0, -600});
    Tick();
    const Vec2 p = r->position();
    ASSERT_TRUE(Cast(r));
    EXPECT_EQ(AreasOnMap(), 0);  // the phantoms are still flying
    Seconds(0.6f);
    Tick();
    ASSERT_EQ(AreasOnMap(), 8);
    std::vector<Vec2> points;
    for (auto* a : Areas()) {
        EXPECT_NE(dynamic_cast<SkillAttackAreaController_Circle*>(a), nullptr);
        EXPECT_EQ(a->node()->size(), (Vec2{600, 300}));
        points.push_back(a->node()->anchoredPosition - p);
    }
    for (Vec2 expected : Skill_FeiLongJian::kPoints)
        EXPECT_NE(std::find(points.begin(), points.end(), expected), points.end())
            << expected.x << ", " << expected.y;
    Seconds(0.97f);
    EXPECT_EQ(Lost(hero), 0);
    Seconds(0.05f);
    EXPECT_EQ(AreasOnMap(), 0);
    EXPECT_EQ(Lost(hero), Share(r, 1.2f));
    // The strike falls where each ellipse was.
    EXPECT_EQ(map->skillAttackAnimContainer->childCount(), 8);
}

TEST_F(SkillCasts, TwoOverlappingFeiLongJianEllipsesStrikeTwice) {
    RoleController* below = Caster(SD::skill_string_fei_long_jian, {0, -600});
    RoleController* above = Caster(SD::skill_string_fei_long_jian, {0, 600});
    Tick();
    ASSERT_TRUE(Cast(below));
    ASSERT_TRUE(Cast(above));
    Seconds(1.7f);
    EXPECT_EQ(Lost(hero), Share(below, 1.2f) + Share(above, 1.2f));
    EXPECT_EQ(hero->record_sufferDamage, Lost(hero));
}

TEST_F(SkillCasts, SkillsHurtOnlyTheOtherSide) {
    // An enemy beside the hero inside the ellipse of 横山岳 is spared; the hero is not.
    RoleController* r = Caster(SD::skill_string_heng_shan_yue, {0, 300});
    RoleController* ally = Target(Feet(hero) + Vec2{200, 0});
    Tick();
    ASSERT_TRUE(Cast(r));
    Seconds(2.5f);
    EXPECT_EQ(Lost(ally), 0);
    EXPECT_EQ(Lost(hero), Share(r, 1));
    // The filter looks at sides alone: a vanished or unborn hero is struck all the same.
    hero->bInState_bornPopOut = true;
    const int before = Lost(hero);
    Seconds(2);
    ASSERT_TRUE(Cast(r));
    Seconds(2.5f);
    EXPECT_EQ(Lost(hero) - before, Share(r, 1));
}

}  // namespace
