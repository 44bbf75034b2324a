// What the skills do to their casters and what outlives a warning: the hold of 横山岳, the
// sprint of 虎涧行, the leap of 追影, the fan of darts, a caster's death, and the map's pause.
#include <gtest/gtest.h>

#include <cmath>

#include "data/string_definition.h"
#include "engine/physics/rigidbody_2d.h"
#include "skill_fixture.h"
#include "skills/skill_bullet.h"
#include "skills/skill_san_hun_biao.h"

namespace {

using SD = StringDefinition;
using engine::Node;
using engine::Vec2;

class SkillEffects : public SkillFixture {};

TEST_F(SkillEffects, HengShanYueHoldsItsCasterUntilTheGroundBreaks) {
    RoleController* r = Caster(SD::skill_string_heng_shan_yue, {0, 300});
    r->attribute()->moveSpeed_growthRate = 0;  // it would walk if it could
    Tick();
    ASSERT_TRUE(Cast(r));
    const Vec2 at = r->position();
    Seconds(2.3f);
    EXPECT_TRUE(r->bInState_chargeUp);
    EXPECT_FALSE(r->Can_Move());
    EXPECT_FALSE(r->Can_UseSkill());
    EXPECT_LT((r->position() - at).Length(), 0.5f);
    Seconds(0.15f);
    EXPECT_FALSE(r->bInState_chargeUp);
}

TEST_F(SkillEffects, AnEnemyThatLeavesTheEllipseInTimeIsSpared) {
    RoleController* r = Caster(SD::skill_string_heng_shan_yue, {0, 300});
    Tick();
    ASSERT_TRUE(Cast(r));
    Seconds(2);
    PutFeet(hero, Feet(r) + Vec2{910, 0});  // just past the 900 half-width
    Seconds(0.5f);
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(SkillEffects, HuJianXingStrikesTheCorridorThenSprintsOntoTheTarget) {
    RoleController* r = Caster(SD::skill_string_hu_jian_xing, {0, 1000});
    Tick();
    const Vec2 target = Feet(hero);
    ASSERT_TRUE(Cast(r));
    EXPECT_TRUE(r->bInState_chargeUp);
    Seconds(1);
    Tick();
    EXPECT_EQ(Lost(hero), Share(r, 0.6f));
    EXPECT_TRUE(r->bInState_sprint);
    EXPECT_TRUE(r->body()->isKinematic());
    // A fifth of a second per thousand units.
    EXPECT_NEAR(r->sprintSpeed.Length(), 5000, 5);
    Seconds(0.25f);
    EXPECT_FALSE(r->bInState_sprint);
    EXPECT_FALSE(r->body()->isKinematic());
    // Within two physics steps' dash (5000 / 60 each): the world steps at 60 Hz, so the sprint's
    // end falls up to a step after its last kinematic step, and the last velocity still applies
    // for one more.
    EXPECT_LT((r->position() - target).Length(), 2 * 5000.f / 60 + 1);
}

TEST_F(SkillEffects, ZhuiYingVanishesAndLandsOnTheTargetHurtingNobody) {
    RoleController* r = Caster(SD::skill_string_zhui_ying, {-600, 800});
    Tick();
    const Vec2 target = Feet(hero);
    ASSERT_TRUE(Cast(r));
    EXPECT_TRUE(r->bInState_disappear);
    Seconds(0.9f);
    EXPECT_TRUE(r->bInState_disappear);
    EXPECT_FALSE(r->Can_Be_Attacked());
    Seconds(0.15f);
    EXPECT_FALSE(r->bInState_disappear);
    EXPECT_LT((r->position() - target).Length(), 1);
    EXPECT_EQ(Lost(hero), 0);
    EXPECT_EQ(hero->record_sufferDamage, 0);
}

TEST_F(SkillEffects, FiveDartsFanOverAHundredAndFortyFourDegreesAndEachPierces) {
    // The hero throws at the nearest enemy.
    hero->AddSkillMod(SD::skill_string_san_hun_biao);
    hero->Refresh_SkillMod();
    Sure(hero);
    RoleController* aimed = Target(Feet(hero) + Vec2{500, 0});
    Tick();
    const Vec2 q = hero->position();
    // Aimed from the thrower's centre at the target's feet, then turned.
    const Vec2 aim = Feet(aimed) - q;
    const float aimDeg = std::atan2(aim.y, aim.x) * 180 / engine::kPi;
    ASSERT_TRUE(Cast(hero));
    EXPECT_TRUE(hero->bInState_chargeUp);
    // Two more enemies on each dart's path, come while the hero takes aim.
    const float turns[5] = {0, -36, 36, -72, 72};
    std::vector<RoleController*> onPaths;
    for (float turn : turns) {
        const float a = (aimDeg + turn) * engine::kPi / 180;
        for (float along : {300.f, 450.f})
            onPaths.push_back(Target(q + Vec2{std::cos(a), std::sin(a)} * along));
    }
    Seconds(1.02f);
    EXPECT_FALSE(hero->bInState_chargeUp);
    auto* skill = dynamic_cast<Skill_SanHunBiao*>(SkillOf(hero));
    ASSERT_EQ(skill->bullets.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Vec2 d = skill->bullets[size_t(i)]->bulletParams.direction;
        EXPECT_NEAR(std::atan2(d.y, d.x) * 180 / engine::kPi - aimDeg, turns[i], 0.01f) << i;
        EXPECT_NEAR(d.Length(), 1, 1e-5f);
    }
    Seconds(2.5f);
    // Every dart went through both on its path, once each; the straight one on to the aimed.
    for (RoleController* t : onPaths)
        EXPECT_EQ(Lost(t), Share(hero, 0.9f));
    EXPECT_EQ(Lost(aimed), Share(hero, 0.9f));
    EXPECT_TRUE(skill->bullets.empty());
    EXPECT_EQ(map->skillAttackAnimContainer->childCount(), 0);
}

TEST_F(SkillEffects, ADartGlidesToAStopAboutHalfItsFullSpeedFlightAway) {
    hero->AddSkillMod(SD::skill_string_san_hun_biao);
    hero->Refresh_SkillMod();
    Target(Feet(hero) + Vec2{500, 0});
    Tick();
    ASSERT_TRUE(Cast(hero));
    Seconds(1.01f);
    auto* skill = dynamic_cast<Skill_SanHunBiao*>(SkillOf(hero));
    ASSERT_FALSE(skill->bullets.empty());
    engine::Node* dart = skill->bullets[0]->node();
    const Vec2 from = dart->anchoredPosition;
    Vec2 last = from;
    engine::Ref<engine::Node> alive(dart);
    for (int i = 0; i < 400 && alive; ++i) {
        last = dart->anchoredPosition;
        Tick();
    }
    EXPECT_FALSE(alive);
    EXPECT_NEAR((last - from).Length(), 720, 20);
}

// Each case casts, lets the warning run partway and then kills the caster: nothing of the
// warning's end may happen.
struct Death {
    const std::string& name;
    Vec2 offset;
    float after;
};
const Death kDeaths[] = {
    {SD::skill_string_fei_long_jian, {0, -600}, 0.3f},   // phantoms in flight
    {SD::skill_string_fei_long_jian, {0, -600}, 1.2f},   // ellipses filling
    {SD::skill_string_heng_shan_yue, {0, 300}, 1.5f},    //
    {SD::skill_string_hu_jian_xing, {0, 1000}, 0.5f},    //
    {SD::skill_string_zhui_ying, {0, 1000}, 0.5f},       //
    {SD::skill_string_san_hun_biao, {0, 500}, 0.5f},     //
    {SD::skill_string_zong_tian_lei, {0, -1000}, 1.2f},  //
};

TEST_F(SkillEffects, ACastersDeathCancelsWhatItsWarningWouldDo) {
    for (const Death& c : kDeaths) {
        SCOPED_TRACE(c.name);
        RoleController* r = Caster(c.name, c.offset);
        Tick();
        ASSERT_TRUE(Cast(r));
        Seconds(c.after);
        r->DestroyRole();
        Seconds(3);
        EXPECT_EQ(AreasOnMap(), 0);
        EXPECT_EQ(map->skillAttackAnimContainer->childCount(), 0);
        EXPECT_EQ(Lost(hero), 0);
    }
}

TEST_F(SkillEffects, APausedMapFreezesWarningsAndResumingContinuesThem) {
    RoleController* r = Caster(SD::skill_string_zong_tian_lei, {0, -1000});
    Tick();
    ASSERT_TRUE(Cast(r));
    Seconds(1);
    ASSERT_EQ(AreasOnMap(), 1);
    const float progress = Areas()[0]->WarningProgress();
    map->isPause(true);
    Seconds(5);
    EXPECT_EQ(AreasOnMap(), 1);
    EXPECT_FLOAT_EQ(Areas()[0]->WarningProgress(), progress);
    EXPECT_EQ(Lost(hero), 0);
    map->isPause(false);
    Seconds(0.55f);
    EXPECT_EQ(Lost(hero), 0);
    Seconds(0.1f);
    EXPECT_EQ(Lost(hero), Share(r, 1.5f));
}

TEST_F(SkillEffects, PausedDartsSleepAndWakeWithTheirSpin) {
    RoleController* r = Caster(SD::skill_string_san_hun_biao, {0, 500});
    Tick();
    ASSERT_TRUE(Cast(r));
    Seconds(1.1f);
    auto* skill = dynamic_cast<Skill_SanHunBiao*>(SkillOf(r));
    ASSERT_EQ(skill->bullets.size(), 5u);
    SkillBullet_SanHunBiao* dart = skill->bullets[3].get();  // one that misses the hero
    engine::Rigidbody2D* body = dart->node()->GetComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(body->angularVelocity(), -600, 0.01f);
    map->isPause(true);
    const Vec2 at = dart->node()->anchoredPosition;
    const float flown = dart->timeCount;
    Seconds(2);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(dart->node()->anchoredPosition, at);
    EXPECT_FLOAT_EQ(dart->timeCount, flown);
    map->isPause(false);
    EXPECT_NEAR(body->angularVelocity(), -600, 0.01f);
    Seconds(0.2f);
    EXPECT_GT((dart->node()->anchoredPosition - at).Length(), 10);
}

}  // namespace

namespace {

TEST_F(SkillEffects, DartsOutliveTheirCasterAndStillStrike) {
    RoleController* r = Caster(SD::skill_string_san_hun_biao, {0, 500});
    Tick();
    const int32_t share = Share(r, 0.9f);
    ASSERT_TRUE(Cast(r));
    Seconds(1.05f);
    ASSERT_EQ(map->skillAttackAnimContainer->childCount(), 5);
    r->DestroyRole();
    // Frozen with the map, like darts whose skill still drives them.
    map->isPause(true);
    Seconds(1);
    EXPECT_EQ(Lost(hero), 0);
    map->isPause(false);
    Seconds(2.5f);
    EXPECT_EQ(Lost(hero), share);
    EXPECT_EQ(map->skillAttackAnimContainer->childCount(), 0);
}

}  // namespace
