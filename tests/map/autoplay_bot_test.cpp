// The autoplay bot in a corner: with a crowd closing in from the open side it must get out
// along an edge or round the crowd, not wait in the corner to be pinned.
#include <cmath>

#include "map/autoplay_bot.h"
#include "map/scenery_controller.h"
#include "map_fixture.h"

namespace engine {
// A corner as numbers, not bytes: CTest lists the cases by this text.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace {

using engine::Vec2;

class AutoplayBotTest : public MapFixture, public ::testing::WithParamInterface<Vec2> {
  protected:
    // Whole frames of the scene (physics, the map's loop, the bot), as the game runs them.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kDt);
        for (int i = 0; i < frames; ++i)
            scene.Tick(kDt);
    }
};

TEST_P(AutoplayBotTest, EscapesTheCornerFromACrowdOnTheOpenSide) {
    const Vec2 half = map->MapSize() / 2;
    {
        const Vec2 c = GetParam();
        map->node()->AddComponent<AutoplayBot>();
        const Vec2 corner{c.x * half.x, c.y * half.y};
        RoleController* hero = Place(true, corner - c * 500);
        ASSERT_NE(hero, nullptr);
        // Twenty-four chasers in an arc across the way to the middle, open only near the edges:
        // running straight away from them leads into the corner.
        const Vec2 in = (-c).Normalized();
        for (int i = 0; i < 24; ++i) {
            const float a = (static_cast<float>(i % 12) / 11 - 0.5f) * 2.1f;
            const float r = 430 + 110 * static_cast<float>(i / 12);
            const Vec2 d{in.x * std::cos(a) - in.y * std::sin(a),
                         in.x * std::sin(a) + in.y * std::cos(a)};
            Place(false, hero->position() + d * r);
        }
        Run(12);
        const Vec2 p = hero->position();
        // Out of the corner and on its way round: a good way from the corner point.
        EXPECT_GT(Vec2::Distance(p, corner), 1100)
            << "still near corner (" << c.x << ", " << c.y << ") at (" << p.x << ", " << p.y << ")";
        EXPECT_TRUE(map->isPlayerRole_Exists());
    }
}

INSTANTIATE_TEST_SUITE_P(Corners, AutoplayBotTest,
                         ::testing::Values(Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}),
                         [](const auto& p) {
                             return std::string(p.param.x < 0 ? "left" : "right") +
                                    (p.param.y < 0 ? "_bottom" : "_top");
                         });

TEST_F(AutoplayBotTest, RunsRoundTheMiddleInOpenFieldAndEasesOffWithNobodyNear) {
    auto* bot = map->node()->AddComponent<AutoplayBot>();
    RoleController* hero = Place(true, {map->MapSize().x / 2 * AutoplayBot::loopScale, 0});
    // One straggler far off: the loop leads, at the eased pace.
    Place(false, {-1200, -2400});
    Step();
    const Vec2 want = bot->Decide(*map);
    EXPECT_NEAR(want.Length(), AutoplayBot::minPace, 1e-4f);
    // Standing right of the middle, the loop runs up or down, not sideways into the edge.
    EXPECT_GT(std::abs(want.y), std::abs(want.x));
    (void)hero;
}

}  // namespace

// The shop itself is left by the scene's window reader, with a tap on its close button (see
// tests/e2e/autoplay_bots_test.cpp); here the map only hears that it opened.
TEST_F(AutoplayBotTest, WalksToAWaitingMerchantRoundAScenery) {
    map->node()->AddComponent<AutoplayBot>();
    RoleController* hero = Place(true, {1200, -900});
    int opened = 0;
    map->bindings.openShopWindow = [&](BattleMap*, std::function<void()>) { ++opened; };
    // A rock square on the way.
    map->AddScenery();
    map->sceneries.back()->node()->anchoredPosition = {600, -450};
    ASSERT_TRUE(map->AddNPC_Merchant());
    for (int i = 0; i < 20 * 120 && opened == 0; ++i)
        scene.Tick(kDt);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(map->isPause()) << "the shop pauses the battle until it is closed";
    EXPECT_LT(hero->position().Length(), 400);
}

TEST_F(AutoplayBotTest, TheCarelessBotWalksStraightTurnsAtTheEdgeAndStepsRoundTheMerchant) {
    auto* bot = map->node()->AddComponent<AutoplayBot>();
    bot->careless = true;
    const Vec2 half = map->MapSize() / 2;
    RoleController* hero = Place(true, {half.x - 60, 0});
    Step();
    // Heading right at first: the edge ahead turns it back.
    const Vec2 want = bot->DecideCareless(*map);
    EXPECT_LT(want.x, 0);
    EXPECT_NEAR(want.Length(), 1, 1e-3f);
    int opened = 0;
    map->bindings.openShopWindow = [&](BattleMap*, std::function<void()>) { ++opened; };
    hero->position({-900, -1200});
    ASSERT_TRUE(map->AddNPC_Merchant());
    // Its straight line from there crosses the middle, where the merchant stands.
    for (int i = 0; i < 12 * 120; ++i)
        scene.Tick(kDt);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(map->isPause());
}
