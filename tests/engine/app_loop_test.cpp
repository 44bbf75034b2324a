// The app loop's own promises to the game: the hooks run when they say.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "support/temp_dir.h"

namespace {

TEST(AppLoop, AfterFirstFrameRunsOnceOnceTheFirstFrameIsShown) {
    engine::Log::SetStderrEnabled(false);
    engine::AppOptions o;
    o.headless = true;
    o.frames = 5;
    const test_support::TempDir temp;
    o.prefsDir = (temp / "prefs").string();
    int runs = 0;
    int64_t framesThen = -1;
    engine::Scene* built = nullptr;
    engine::GameHooks hooks;
    hooks.build = [&](engine::Scene& scene, const engine::AppOptions&) {
        built = &scene;
        return static_cast<int>(engine::kExitOk);
    };
    hooks.afterFirstFrame = [&] {
        ++runs;
        framesThen = built ? built->frameCount() : -1;
    };
    engine::NullPlatform platform;
    engine::App app(o);
    EXPECT_EQ(app.Run(platform, hooks), engine::kExitOk);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(framesThen, 1);
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
