// Two battles in one process must not share anything a battle changes: run side by side, frame
// by frame, each ends where it ends alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "battle_harness.h"

namespace {

constexpr float kSeconds = 15;

uint64_t Alone(uint64_t seed) {
    BattleHarness h(seed);
    EXPECT_EQ(h.rc, 0);
    h.Run(kSeconds);
    return h.map->StateHash();
}

}  // namespace

TEST(TwoBattles, InterleavedFrameByFrameEachEndsAsAlone) {
    const uint64_t alone7 = Alone(7), alone11 = Alone(11);
    ASSERT_NE(alone7, alone11) << "the seeds must give different battles for this to mean much";

    auto a = std::make_unique<BattleHarness>(7);
    auto b = std::make_unique<BattleHarness>(11);
    ASSERT_EQ(a->rc, 0);
    ASSERT_EQ(b->rc, 0);
    const auto frames = static_cast<int64_t>(kSeconds / engine::App::kFixedDt + 0.5f);
    for (int64_t i = 0; i < frames; ++i) {
        a->scene.Tick(engine::App::kFixedDt);
        b->scene.Tick(engine::App::kFixedDt);
    }
    EXPECT_EQ(a->map->StateHash(), alone7);
    EXPECT_EQ(b->map->StateHash(), alone11);
    // The older battle goes first: nothing of it may be left for the younger one to touch.
    a.reset();
    b->scene.Tick(engine::App::kFixedDt);
    b.reset();
}
