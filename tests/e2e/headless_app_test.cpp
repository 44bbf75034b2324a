// The app loop with the headless software renderer, as `inkblade --headless --scene battle
// --autoplay` runs it: the battle builds, plays, draws a screenshot and reports its stats.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle_harness.h"
#include "engine/platform/sdl_platform.h"
#include "scene/game_flags.h"
#include "support/temp_dir.h"

namespace {

// Drives the loop in-process with command-line style arguments: the parsed options go to the app,
// while the game's own flags land in `flags` and reach the battle through the build hook.
TEST(HeadlessBattle, PlaysDrawsAScreenshotAndReportsItsState) {
    engine::Log::SetStderrEnabled(false);
    const test_support::TempDir temp;
    const std::filesystem::path dir = temp.path();
    const std::string shot = (dir / "battle.png").string();
    const char* argv[] = {"inkblade", "--headless",  "--scene",   "battle", "--autoplay",
                          "--seed",   "7",           "--seconds", "8",      "--screenshot",
                          nullptr,    "--prefs-dir", nullptr};
    // These strings are named locals because argv holds only their c_str() pointers, so they must
    // outlive the parse; slots 10 and 12 are the values of the two options before them.
    const std::string shotArg = shot + "@6";
    const std::string prefs = (dir / "prefs").string();
    argv[10] = shotArg.c_str();
    argv[12] = prefs.c_str();
    GameFlags flags;
    engine::ParseResult parsed = engine::ParseOptions(13, argv, GameFlagHooks(flags));
    ASSERT_TRUE(parsed.ok) << parsed.error;

    std::string error;
    engine::SdlPlatform::Config config;
    config.headless = true;
    auto platform = engine::SdlPlatform::Create(config, error);
    if (!platform) GTEST_SKIP() << "no software renderer here: " << error;
    engine::GameHooks hooks;
    ASSERT_TRUE(flags.autoplay);
    // Shared by both hooks: build sets it, statsExtra reads it, and while it is still null the
    // stats text is empty.
    const engine::Scene* built = nullptr;
    hooks.build = [&flags, &built](engine::Scene& scene, const engine::AppOptions& options) {
        built = &scene;
        return BuildStandaloneBattle(scene, options, flags.autoplay);
    };
    hooks.statsExtra = [&built] { return built ? BattleStatsText(*built) : std::string(); };
    engine::App app(parsed.options);
    EXPECT_EQ(app.Run(*platform, hooks), engine::kExitOk);
    // file_size throws when the file does not exist, so a screenshot never written fails here too.
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
