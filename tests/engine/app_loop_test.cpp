// The app loop's own promises to the game: the hooks run when they say.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "support/temp_dir.h"

namespace {

// Five frames run, yet the hook must count one call and see a frame count of 1, which places it
// after the first frame and before the second ends.
TEST(AppLoop, AfterFirstFrameRunsOnceOnceTheFirstFrameIsShown) {
    engine::Log::SetStderrEnabled(false);
    engine::AppOptions o;
    o.headless = true;
    o.frames = 5;
    const test_support::TempDir temp;
    o.prefsDir = (temp / "prefs").string();
    int runs = 0;
    // No frame count is negative, so -1 left here means the hook never ran or ran before the
    // build.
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

namespace {

// A window that shows what the scene's root says: the picture changes when the root moves.
class FakeWindow : public engine::Platform {
  public:
    int draws = 0, presents = 0;
    bool PumpEvents(engine::Scene&) override { return true; }
    void Draw(engine::Scene&) override { ++draws; }
    void Present(int, bool) override { ++presents; }
    bool SaveScreenshot(const std::string&) override { return false; }
    bool drawsEveryFrame() const override { return true; }
    // Each call also remembers the position it compared, so one move is reported once and a second
    // call without a further move returns false. The first call returns true through `shown_`,
    // even with the root at 0.
    bool PictureChanged(engine::Scene& scene) override {
        const float x = scene.root()->anchoredPosition.x;
        const bool changed = !shown_ || x != shownX_;
        shown_ = true;
        shownX_ = x;
        return changed;
    }

  private:
    bool shown_ = false;
    float shownX_ = 0;
};

// Asks the loop, during its tick, for what a test sets.
class Pacer : public engine::Component {
    INKBLADE_COMPONENT(Pacer)
  public:
    // Negative asks for no wake-up; zero or more is passed to the scene on each tick.
    float wakeIn = -1;
    bool keepAwake = false;
    bool move = false;

  protected:
    void Update(float) override {
        if (wakeIn >= 0) node()->scene()->WakeIn(wakeIn);
        if (keepAwake) node()->scene()->KeepAwake();
        // One unit per tick is enough for FakeWindow, which compares the root's x exactly.
        if (move) node()->scene()->root()->anchoredPosition.x += 1;
    }
};

TEST(AppLoop, AStillWindowShowsNoNewFrameAndSleepsUntilTheNextChange) {
    engine::Log::SetStderrEnabled(false);
    engine::AppOptions o;
    const test_support::TempDir temp;
    o.prefsDir = (temp / "prefs").string();
    // Filled in by the build hook, so it can be used only once Begin has succeeded.
    Pacer* pacer = nullptr;
    engine::GameHooks hooks;
    hooks.build = [&](engine::Scene& scene, const engine::AppOptions&) {
        pacer = scene.root()->CreateChild("pacer")->AddComponent<Pacer>();
        return static_cast<int>(engine::kExitOk);
    };
    FakeWindow window;
    engine::App app(o);
    ASSERT_TRUE(app.Begin(window, hooks));

    ASSERT_TRUE(app.Frame());  // the first frame is always shown
    EXPECT_TRUE(app.lastFramePresented());
    EXPECT_EQ(app.IdleWait(), 0);

    struct Case {
        const char* what;
        float wakeIn;
        bool keepAwake, move;
        bool presented;
        double wait;  // what the loop may sleep after the frame
    };
    // The wait is the nearest need, capped at kIdleWaitSeconds: 0.03 s is under the cap and kept,
    // 5 s is cut down to it. KeepAwake without a changed picture presents nothing but waits just
    // one 1/120 s frame.
    const Case cases[] = {
        {"nothing moves: sleep the longest", -1, false, false, false,
         engine::App::kIdleWaitSeconds},
        {"a timer due soon wakes it then", 0.03f, false, false, false, 0.03},
        {"a timer due later: the longest", 5.f, false, false, false, engine::App::kIdleWaitSeconds},
        {"a change unseen yet: the next frame", -1, true, false, false, 1.0 / 120},
        {"the picture changed: shown, no sleep", -1, false, true, true, 0},
    };
    // All cases share one app and window, so every field of the pacer is set anew each time, or
    // one case's request would leak into the next.
    for (const Case& c : cases) {
        pacer->wakeIn = c.wakeIn;
        pacer->keepAwake = c.keepAwake;
        pacer->move = c.move;
        // The window's count runs on across cases, so each is judged by its difference.
        const int before = window.presents;
        ASSERT_TRUE(app.Frame()) << c.what;
        EXPECT_EQ(app.lastFramePresented(), c.presented) << c.what;
        EXPECT_EQ(window.presents - before, c.presented ? 1 : 0) << c.what;
        EXPECT_NEAR(app.IdleWait(), c.wait, 1e-4) << c.what;
    }
    // Six frames have run by now, but only the first and the last case's were shown.
    EXPECT_EQ(window.draws, window.presents);  // nothing drawn that was not shown
    EXPECT_EQ(app.End(), engine::kExitOk);
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
