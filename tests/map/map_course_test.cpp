// The course of a battle: the countdowns and their lines, the merchant's place and visit, the
// boss's one arrival, the special event's clock and the battle's single end.
#include <string>
#include <vector>

#include "engine/text/text.h"
#include "map/npc_controller.h"
#include "map_fixture.h"

namespace {

using engine::Vec2;

// Drives a battle's timed events by hand and checks what follows: arrivals, countdown lines,
// windows asked for and the final result. The clock tests call a single update of the map for many
// fixed frames, so that nothing else in the battle moves, while the touch and the double fall need
// a whole frame or a full step. Where a test cares about a window or banner, it replaces that
// binding with a lambda that counts or records the calls. The hero is placed before anyone else,
// since the merchant's place, the boss's target and the enemy count depend on him.
class MapCourseTest : public MapFixture {
  protected:
    // The countdowns' share of `seconds` of battle, a frame at a time.
    void Count(float seconds) {
        // Half a frame is added before the cut to a whole number, so a quotient landing just under
        // it loses no frame: 1.5 s gives 180.
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i)
            map->Update_BossAndMerchantCountdown(kDt);
    }
    std::string BossLine() const { return map->course.bossComeCountdownLabel->text; }
    std::string MerchantLine() const { return map->course.merchantComeCountdownLabel->text; }
};

TEST_F(MapCourseTest, CountdownLinesShowTheSecondsLeftAndTheMerchantHoldsHisWhileHeWaits) {
    Place(true, {1000, 0});
    map->Init_BossAndMechantCountDownParams();
    Count(1.5f);
    EXPECT_EQ(BossLine(), "神秘强敌将至：<color=#990000>08:17</color>");
    EXPECT_EQ(MerchantLine(), "商人将至：<color=#009900>00:23</color>");
    Count(23);
    EXPECT_TRUE(map->isMerchantAppeared());
    EXPECT_EQ(map->course.merchantVisits, 1);
    EXPECT_EQ(MerchantLine(), "商人已出现在中央位置");
    // He came at 24 s and counting went on to 24.5, yet the value is the full wait and not half a
    // second less: it is refilled on his arrival and then frozen. The tolerance covers about two
    // frames.
    const float held = map->course.timeCount_merchantComeCountdown;
    EXPECT_NEAR(held, MapController::merchant_come_after_seconds, 0.02f);
    // A minute passes and he is still waiting: his countdown stands, nobody else comes.
    Count(60);
    EXPECT_EQ(map->course.timeCount_merchantComeCountdown, held);
    EXPECT_EQ(map->course.merchantVisits, 1);
    // The merchant's node shares this container with the roles' nodes but has no entry in roles,
    // so the difference counts the visitors.
    EXPECT_EQ(map->roleContainer->childCount() - static_cast<int>(map->roles.size()), 1);
    // He leaves: the countdown runs again from 24.
    map->course.merchant->DestroyNPC();
    scene.Tick(0);  // the end of the frame takes him away
    Count(1.5f);
    EXPECT_EQ(MerchantLine(), "商人将至：<color=#009900>00:23</color>");
}

TEST_F(MapCourseTest, TheBossComesOnceAndItsLineKeepsItsLastValue) {
    RoleController* hero = Place(true, {0, 0});
    std::vector<std::string> banners;
    map->bindings.popTextBossName = [&](const std::string& main, const std::string& name,
                                        engine::Node*) { banners.push_back(main + "/" + name); };
    map->Init_BossAndMechantCountDownParams();
    map->course.timeCount_bossComeCountdown = 0.5f;
    const size_t before = map->roles.size();
    // Leaves 0.25 s on the clock, so the boss must not be out yet; the half second after it runs
    // past zero.
    Count(0.25f);
    EXPECT_EQ(map->course.boss, nullptr);
    Count(0.5f);
    ASSERT_NE(map->course.boss, nullptr);
    // Once it is out, the countdown and its line stand still.
    const std::string last = BossLine();
    // Compared exactly after five more seconds, so even one further frame of counting would show.
    const float left = map->course.timeCount_bossComeCountdown;
    Count(5);
    EXPECT_EQ(map->course.timeCount_bossComeCountdown, left);
    RoleController* boss = map->course.boss.get();
    EXPECT_EQ(map->roles.size(), before + 1);
    EXPECT_TRUE(boss->bBoss);
    EXPECT_EQ(boss->LockedEnemy(), hero);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0], "强敌现身/" + boss->textItemRole->name);
    EXPECT_EQ(BossLine(), last);
    // 1.8 times an ordinary role, standing in a band outside the map.
    EXPECT_NEAR(boss->node()->size().x, 120 * MapController::boss_role_magnify_rate, 1e-3f);
    // Outside on one axis is enough; the other coordinate may still lie within the map's range.
    const Vec2 half = map->MapSize() / 2, p = boss->position();
    EXPECT_TRUE(std::abs(p.x) >= half.x || std::abs(p.y) >= half.y) << p.x << ", " << p.y;
    // Asked again, it refuses.
    map->GenerateBoss();
    EXPECT_EQ(map->course.boss.get(), boss);
    EXPECT_EQ(map->roles.size(), before + 1);
    EXPECT_EQ(banners.size(), 1u);
    // While it lives a batch is a third of its size.
    EXPECT_EQ(MapController::BatchSize(6, 1, true), 2);
}

// Where the hero stands when the merchant is added, and the place then expected for the merchant.
struct PlaceCase {
    Vec2 hero, merchant;
};

class MerchantPlace : public MapCourseTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MerchantPlace, TheMerchantStandsInTheMiddleOr300FromAHeroNearIt) {
    const PlaceCase c = GetParam();
    Place(true, c.hero);
    ASSERT_TRUE(map->AddNPC_Merchant());
    EXPECT_NEAR(map->MerchantPosition().x, c.merchant.x, 1e-3f);
    EXPECT_NEAR(map->MerchantPosition().y, c.merchant.y, 1e-3f);
    // One merchant at a time: a second call is refused and adds no NPC.
    EXPECT_FALSE(map->AddNPC_Merchant());
    EXPECT_EQ(map->course.npcs.size(), 1u);
}

// With the hero nearer than 300 to the middle, the merchant moves to the far side of it, 300 from
// the hero on the line through both: (100, 0) gives (-200, 0). At exactly 300 he keeps the middle.
// A hero on the middle itself gives no direction to move away in, so he stays there too.
INSTANTIATE_TEST_SUITE_P(Heroes, MerchantPlace,
                         ::testing::Values(PlaceCase{{100, 0}, {-200, 0}},
                                           PlaceCase{{0, 0}, {0, 0}},
                                           PlaceCase{{0, -150}, {0, 150}},
                                           PlaceCase{{300, 0}, {0, 0}},
                                           PlaceCase{{-900, 700}, {0, 0}}));

TEST_F(MapCourseTest, TouchingTheMerchantPausesOpensTheShopOnceAndHeLeaves) {
    RoleController* hero = Place(true, {0, 0});
    int opened = 0;
    // The pause must already hold when the window is asked for. The callback comes empty, so a
    // window has to test it before calling it.
    map->bindings.openShopWindow = [&](BattleMap* m, std::function<void()> closed) {
        ++opened;
        EXPECT_EQ(m, map);
        EXPECT_TRUE(map->isPause());
        EXPECT_FALSE(closed);
    };
    ASSERT_TRUE(map->AddNPC_Merchant());
    // A Ref turns empty once its node is destroyed, so it can show that he is gone where a raw
    // pointer would dangle.
    engine::Ref<engine::Node> npc(map->course.merchant->node());
    // Walk into him.
    for (int i = 0; i < 240 && npc && opened == 0; ++i) {
        // 2.5 units a frame, so at most 600 over the 240 frames allowed.
        hero->position(hero->position() + Vec2{0, 300 * kDt});
        scene.Tick(kDt);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(npc);
    EXPECT_FALSE(map->isMerchantAppeared());
    // Nothing has closed the shop, so the pause stands; the merchant leaves on the touch, not on
    // the closing.
    EXPECT_TRUE(map->isPause());
}

TEST_F(MapCourseTest, TheSpecialEventWaitsForFewEnemiesAndEachNoChangeDoublesTheWait) {
    Place(true, {0, 0});
    int asked = 0;
    map->bindings.openSpecialEventWindow = [&](BattleMap*) { ++asked; };
    // Brings the enemies to the given number. The hero is in roles too, hence the one taken off;
    // he was placed first, so removing from the back never reaches him. The list must shrink along
    // with the destroyed role, as the loop's condition reads its size.
    auto crowd = [&](int enemies) {
        while (static_cast<int>(map->roles.size()) - 1 < enemies)
            Place(false, {0, 900});
        while (static_cast<int>(map->roles.size()) - 1 > enemies) {
            map->roles.back()->DestroyRole();
            map->roles.pop_back();
        }
    };
    auto wait = [&](float seconds) {
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i)
            map->Update_CheckSpecialEventTrigger(kDt);
    };
    // 37 enemies hold the clock at zero however long it runs; 36 is the most that lets it count.
    crowd(37);
    wait(40);
    EXPECT_EQ(map->course.timeCount_for_specialEvent, 0);
    EXPECT_EQ(asked, 0);
    crowd(36);
    wait(29.9f);
    EXPECT_EQ(asked, 0);
    // More enemies arriving starts the wait over.
    crowd(37);
    wait(kDt);
    EXPECT_EQ(map->course.timeCount_for_specialEvent, 0);
    crowd(36);
    // 3601 frames, one past 30 s. The 29.9 s gathered before the reset count for nothing.
    wait(30.01f);
    EXPECT_EQ(asked, 1);
    // Two refusals take the wait from 30 to 60 to 120 s, and the clock starts again from zero:
    // 119.9 s is too short, 120.1 s is enough.
    map->SpecialEvent_Choice_NoChange();
    map->SpecialEvent_Choice_NoChange();
    EXPECT_EQ(map->course.time_no_enough_enemy_to_trigger_special_event, 120);
    wait(119.9f);
    EXPECT_EQ(asked, 1);
    wait(0.2f);
    EXPECT_EQ(asked, 2);
    const float rate = map->spawner.generateSpeed_rate;
    map->SpecialEvent_Choice_AttractMoreEnemy();
    EXPECT_EQ(map->spawner.generateSpeed_rate, rate + 1);
}

TEST_F(MapCourseTest, BossAndHeroFallingInOneFrameWinOnceWithoutReward) {
    RoleController* hero = Place(true, {0, 0});
    map->GenerateBoss();
    RoleController* boss = map->course.boss.get();
    ASSERT_NE(boss, nullptr);
    std::vector<bool> results, windows;
    map->bindings.playResultTextAnim = [&](bool win, engine::Node*, std::function<void()> done) {
        results.push_back(win);
        // Calling done at once lets whatever waits for the end of the animation run within the
        // same step.
        done();
    };
    map->bindings.openGameResultWindow = [&](BattleMap*, RoleController*, bool win) {
        windows.push_back(win);
    };
    // Both are at zero before the step, so one pass of the loop finds them together. The boss's
    // fall decides it as a win, whereas an ordinary enemy falling with the hero gives a loss.
    boss->attribute()->Health(0);
    hero->attribute()->Health(0);
    Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(windows, std::vector<bool>{true});
    EXPECT_TRUE(map->isStop());
    EXPECT_EQ(map->course.ResultLine(), "win at 00:00");
    EXPECT_EQ(hero->attribute()->Money(), 0);
    EXPECT_TRUE(hero->record_killedBoss_name.empty());
    // A later fall finds the battle decided.
    map->EndGame_Fail(hero);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(MapCourseTest, TheStatsLinesNameTheBossAndTheResultByBattleTime) {
    Place(true, {0, 0});
    EXPECT_EQ(map->course.BossLine(), "none");
    EXPECT_EQ(map->course.ResultLine(), "none");
    map->Init_BossAndMechantCountDownParams();
    map->course.timeCount_bossComeCountdown = 61;
    // One second longer than the countdown. The line must still say 01:01, the moment of arrival
    // and not the time of asking.
    Count(62);
    ASSERT_NE(map->course.boss, nullptr);
    EXPECT_EQ(map->course.BossLine(), map->course.boss->textItemRole->name + " arrived at 01:01");
}

}  // namespace
