#pragma once
// The app: sets up the log, preferences and random source from the flags, lets the game build
// its scene, runs the frame loop, takes screenshots, prints the stats and flushes preferences.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/options.h"
#include "engine/app/platform.h"
#include "engine/core/scene.h"

namespace engine {

enum ExitCode { kExitOk = 0, kExitUsage = 2, kExitContent = 3 };

struct GameHooks {
    // Builds the scene; returns kExitOk, or kExitContent when content cannot be loaded.
    std::function<int(Scene&, const AppOptions&)> build;
    // Extra lines for --stats (the game's state hash and counters).
    std::function<std::string()> statsExtra;
    // Whether the game wants the run to end (e.g. the player chose to quit).
    std::function<bool()> wantsQuit;
    // Runs once, after the first frame has been shown: for slow work the first screen does not
    // need (opening the sound device), so the player sees the game sooner.
    std::function<void()> afterFirstFrame;
    // Runs before each scene frame, after the platform's events: for input fed from elsewhere
    // (a replay).
    std::function<void(Scene&)> beforeTick;
};

class App {
  public:
    static constexpr float kFixedDt = 1.f / 120.f;

    explicit App(AppOptions options);
    ~App();
    // Runs to the end; returns the process exit code.
    int Run(Platform& platform, const GameHooks& hooks);

    const AppOptions& options() const { return options_; }
    // The folder preferences and the default log live in.
    static std::string DefaultPrefsDir();
    // The shipped content folder (source tree, or next to the binary).
    static std::string DefaultDataDir();
    const std::string& dataDir() const { return dataDir_; }

  private:
    AppOptions options_;
    std::string dataDir_;
};

// Monotonic seconds, for frame timing.
double NowSeconds();

}  // namespace engine
