// A seeded battle's frames drawn by the real drawer, its pixel work on one thread and shared out
// in bands over several: the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_harness.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/drawer.h"

namespace {

TEST(DrawBandsBattle, ABattleFrameIsTheSameOnOneWorkerAndOnSeveral) {
    BattleHarness battle(7);
    ASSERT_EQ(battle.rc, engine::kExitOk);
    std::string error;
    auto platform = engine::SdlPlatform::Create({true, 540, 960}, error);
    ASSERT_TRUE(platform) << error;
    engine::Drawer& drawer = *platform->drawer();
    auto frame = [&](int workers) {
        drawer.SetWorkers(workers);
        platform->Draw(battle.scene);
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(platform->ReadPixels(pixels, w, h));
        return pixels;
    };
    // Moments with the crowd on the hero, pop-ups flying and bodies melting away.
    for (float at : {6.f, 14.f, 20.f}) {
        SCOPED_TRACE(at);
        battle.Run(at - battle.scene.time());
        // Drawn twice first, so every size drawn has its copy and the frames compared take the
        // same paths.
        frame(1);
        frame(1);
        const std::vector<uint32_t> one = frame(1);
        const std::vector<uint32_t> four = frame(4);
        EXPECT_GT(drawer.sharedStretches(), 0);
        EXPECT_GT(drawer.imagesDrawn(), 100);
        ASSERT_EQ(one.size(), four.size());
        size_t differ = 0;
        for (size_t i = 0; i < one.size(); ++i)
            differ += one[i] != four[i];
        EXPECT_EQ(differ, 0u) << "pixels differ between one worker and four";
    }
}

}  // namespace
