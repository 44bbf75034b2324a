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
    // Runs at the end of each frame, inside its measured time: for work spread over frames.
    std::function<void()> everyFrame;
};

class App {
  public:
    static constexpr float kFixedDt = 1.f / 120.f;

    // The longest a still screen sleeps without a frame: timers nobody announced (see
    // Scene::WakeIn) still run on time, at this granularity; never above the dt clamp.
    static constexpr double kIdleWaitSeconds = 0.1;

    explicit App(AppOptions options);
    ~App();
    // Runs to the end; returns the process exit code. Between frames it sleeps while the screen
    // is still (see IdleWait), waking for input or the next timed change.
    int Run(Platform& platform, const GameHooks& hooks);

    // Run in pieces, for a host that owns the loop (a browser calling once per animation
    // frame): Begin once (false: the run is over before it began), Frame until it answers
    // false, then End for the exit code. The platform and hooks must outlive the run.
    bool Begin(Platform& platform, const GameHooks& hooks);
    bool Frame();
    int End();
    // After a frame: how long the loop may sleep before the next one, in seconds. 0 unless the
    // frame was still (nothing drawn differed); then until the next change the scene asked for,
    // at most kIdleWaitSeconds, or one frame period while a component keeps it awake.
    double IdleWait() const;
    // Whether the last frame was drawn and shown (windowed), for tests and figures.
    bool lastFramePresented() const;

    const AppOptions& options() const { return options_; }
    // The folder preferences and the default log live in.
    static std::string DefaultPrefsDir();
    // The shipped content folder (source tree, or next to the binary).
    static std::string DefaultDataDir();
    const std::string& dataDir() const { return dataDir_; }

  private:
    struct Loop;
    AppOptions options_;
    std::string dataDir_;
    std::unique_ptr<Loop> loop_;
    int exitCode_ = kExitOk;
};

// Monotonic seconds, for frame timing.
double NowSeconds();

}  // namespace engine
