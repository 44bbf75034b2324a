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
    size_t most = 0;
    int32_t backlogAt20 = -1;
    bool outside = false;
    int64_t frame = 0;
    h.Run(40, [&](MapController& map) {
        ++frame;
        most = std::max(most, map.roles.size());
        RoleController* hero = map.PlayerRole();
        ASSERT_NE(hero, nullptr);
        const engine::Vec2 p = hero->position();
        const float w = hero->Width() / 2;
        if (std::abs(p.x) > half.x - w + 0.01f || std::abs(p.y) > half.y - w + 0.01f)
            outside = true;
        if (frame == 20 * 120) backlogAt20 = map.enemyAmount_Prepared;
    });
    EXPECT_FALSE(outside) << "the hero left the map";
    // Nothing dies yet, so once over the cap the count stays put and batches pile up.
    EXPECT_LE(most, static_cast<size_t>(h.map->enemyAmountLimit) + 1 + 5 + 119);
    EXPECT_GT(backlogAt20, 0);
    EXPECT_GT(h.map->enemyAmount_Prepared, backlogAt20);
}

}  // namespace
