// Whole seeded battles driven by the autoplay bot: what a player would notice.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_harness.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

namespace {

TEST(BattleRun, CrowdWavesCapAndBacklogWithTheHeroKeptInside) {
    BattleHarness h(7);
    ASSERT_EQ(h.rc, engine::kExitOk);
    ASSERT_NE(h.map, nullptr);
    // The first crowd: 100 to 119 enemies round the hero, beside the hero itself.
    const size_t first = h.map->roles.size() - 1;
    EXPECT_GE(first, 100u);
    EXPECT_LE(first, 119u);

    const engine::Vec2 half = h.map->MapSize() / 2;
    // Waves: enemies made after the start are born beyond an edge and walk in.
    std::vector<engine::Ref<RoleController>> wave;
    bool bornOutside = true;
    size_t most = h.map->roles.size();
    int32_t backlogAt20 = -1;
    bool outside = false;
    // Kiting, not hiding: the hero keeps out of the corners and keeps covering ground.
    int64_t framesInCorner = 0;
    float leastStride = 1e9f;
    engine::Vec2 strideFrom = h.map->PlayerRole()->position();
    int64_t frame = 0;
    h.Run(40, [&](MapController& map) {
        ++frame;
        for (size_t i = most; i < map.roles.size(); ++i) {
            RoleController* r = map.roles[i].get();
            if (std::abs(r->position().x) < half.x && std::abs(r->position().y) < half.y)
                bornOutside = false;
            wave.emplace_back(r);
        }
        most = std::max(most, map.roles.size());
        RoleController* hero = map.PlayerRole();
        ASSERT_NE(hero, nullptr);
        const engine::Vec2 p = hero->position();
        const float w = hero->Width() / 2;
        if (std::abs(p.x) > half.x - w + 0.01f || std::abs(p.y) > half.y - w + 0.01f)
            outside = true;
        if (frame == 20 * 120) backlogAt20 = map.spawner.enemyAmount_Prepared;
        if (half.x - std::abs(p.x) < 500 && half.y - std::abs(p.y) < 500) ++framesInCorner;
        if (frame % (5 * 120) == 0) {
            leastStride = std::min(leastStride, engine::Vec2::Distance(p, strideFrom));
            strideFrom = p;
        }
    });
    EXPECT_FALSE(outside) << "the hero left the map";
    EXPECT_EQ(framesInCorner, 0) << "the hero was driven into a corner";
    // Five seconds at the bot's eased pace cover about 550 units; a pinned hero covers none.
    EXPECT_GT(leastStride, 300) << "the hero stood still";
    EXPECT_TRUE(bornOutside);
    ASSERT_FALSE(wave.empty()) << "no wave arrived";
    // One that has fallen was struck, and only a role inside the map can be struck.
    for (auto& r : wave)
        EXPECT_TRUE(!r || r->bInState_inMap) << "a wave enemy never reached the map";
    // Over the cap, kills thin the crowd more slowly than batches come, so they pile up.
    EXPECT_LE(most, static_cast<size_t>(h.map->spawner.enemyAmountLimit) + 1 + 5 + 119);
    EXPECT_GT(backlogAt20, 0);
    EXPECT_GT(h.map->spawner.enemyAmount_Prepared, backlogAt20);
}

}  // namespace

namespace {

// As physics engines test theirs: the same seed twice gives the same end state, bit for bit.
TEST(BattleRun, TheSameSeedGivesTheSameBattle) {
    auto run = [](uint64_t seed) {
        BattleHarness h(seed);
        h.Run(20);
        return std::make_pair(h.map->StateHash(), BattleStatsText(h.scene));
    };
    const auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_NE(a.first, c.first);
}

}  // namespace
