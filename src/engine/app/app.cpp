#include "engine/app/app.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/app/browser_loop.h"
#include "engine/app/frame_times.h"
#include "engine/app/peak_memory.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/regular_file.h"

namespace engine {

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {
// Taken while the program loads, before main: the start of the start-up the stats report.
const double g_loadedAt = NowSeconds();
}  // namespace

bool NullPlatform::SaveScreenshot(const std::string& path) {
    Log::Warning("screenshot " + path + " skipped: this run has no renderer");
    return false;
}

App::App(AppOptions options) : options_(std::move(options)) {
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
}

App::~App() = default;

std::string App::DefaultPrefsDir() {
#if defined(__linux__) && !defined(__ANDROID__)
    // The XDG rules by hand: an empty or relative XDG_DATA_HOME is ignored (it would put the
    // folder at the root or under wherever the game was started), and with no home there is no
    // folder at all rather than a shared one in /tmp.
    auto absolute = [](const char* v) { return v && v[0] == '/'; };
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base;
    if (absolute(xdg))
        base = xdg;
    else if (absolute(home))
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return (base / "inkblade" / "inkblade").string() + "/";
#else
    char* p = SDL_GetPrefPath("inkblade", "inkblade");
    if (!p) return {};
    std::string s = p;
    SDL_free(p);
    return s;
#endif
}

std::string App::DefaultDataDir() {
    std::error_code ec;
    // Next to the binary first, then where an install puts it (bin/../share/inkblade/content),
    // then the source tree the build came from.
    char* base = SDL_GetBasePath();
    if (base) {
        const std::filesystem::path bin(base);
        SDL_free(base);
        for (const auto& here : {bin / "content", bin / INKBLADE_INSTALLED_CONTENT})
            if (std::filesystem::is_directory(here, ec))
                return std::filesystem::weakly_canonical(here, ec).string();
    }
    return INKBLADE_SOURCE_CONTENT_DIR;
}

struct App::Loop {
    Platform* platform = nullptr;
    const GameHooks* hooks = nullptr;
    Scene scene;
    std::vector<ScreenshotRequest> shots;
    size_t nextShot = 0;
    FrameTimes frameMs;
    FrameTimes presentGapMs;  // from one shown frame to the next, windowed
    int64_t peakNodes = 0;
    double last = 0;
    double lastPresent = 0;
    int64_t frames = 0, presented = 0;
    double simulated = 0;
    double owed = 0;  // windowed fixed steps: the clock's time not yet stepped
    // When the first frame was drawn; 0 while none is, and for a headless run whose first
    // drawing (a screenshot) comes later, which would not measure the start-up.
    double firstDrawnAt = 0;
    bool lastPresented = false;
    bool lastStill = false;
    bool quit = false;

    void DrawNow() {
        platform->Draw(scene);
        if (firstDrawnAt == 0 && frames <= 1) firstDrawnAt = NowSeconds();
    }
    // A screenshot at time 0 (or of a run with no frames) shows the built scene.
    void TakeDueShots(bool force, bool drawn) {
        while (nextShot < shots.size() && (force || shots[nextShot].seconds <= simulated + 1e-9)) {
            if (!drawn) {
                DrawNow();
                drawn = true;
            }
            platform->SaveScreenshot(shots[nextShot].path);
            ++nextShot;
        }
    }
};

int App::Run(Platform& platform, const GameHooks& hooks) {
    if (!Begin(platform, hooks)) return End();
#ifdef __EMSCRIPTEN__
    // The browser calls the frame once per animation frame; this never returns, and the app
    // stays alive for the page's life.
    RunBrowserLoop([this] { return Frame(); }, [this] { End(); }, &loop_->frameMs);
#endif
    while (Frame()) {
        const double wait = IdleWait();
        if (wait > 0) platform.WaitForInput(wait);
    }
    return End();
}

bool App::Begin(Platform& platform, const GameHooks& hooks) {
    const std::string prefsDir = options_.memoryPrefs        ? std::string()
                                 : options_.prefsDir.empty() ? DefaultPrefsDir()
                                                             : options_.prefsDir;
    std::string logFile = options_.logFile;
    std::string error;
    [[maybe_unused]] const bool haveFolder =
        !prefsDir.empty() && MakePrivateFolder(prefsDir, error);
#ifndef __EMSCRIPTEN__  // in a browser the console has the log: a file would only grow there
    if (logFile.empty() && haveFolder)
        logFile = (std::filesystem::path(prefsDir) / "inkblade.log").string();
#endif
    if (!logFile.empty()) Log::OpenFile(logFile);
    if (prefsDir.empty() && !options_.memoryPrefs)
        Log::Warning(
            "preferences: no per-user folder (neither HOME nor XDG_DATA_HOME is an "
            "absolute path); cannot store preferences, defaults apply");
    Prefs::Open(prefsDir);
    Log::Debug("content: " + dataDir_);
    platform.RestoreWindow();

    loop_ = std::make_unique<Loop>();
    Loop& l = *loop_;
    l.platform = &platform;
    l.hooks = &hooks;
    if (options_.seed) l.scene.random().InitState(*options_.seed);
    if (hooks.build) {
        const int rc = hooks.build(l.scene, options_);
        if (rc != kExitOk) {
            Log::CloseFile();
            loop_->quit = true;
            exitCode_ = rc;
            return false;
        }
    }
    l.shots = options_.screenshots;
    std::sort(l.shots.begin(), l.shots.end(),
              [](auto& a, auto& b) { return a.seconds < b.seconds; });
    l.peakNodes = Node::LiveCount();
    l.last = NowSeconds();
    l.TakeDueShots(false, platform.drawsEveryFrame());
    return true;
}

bool App::Frame() {
    if (!loop_ || loop_->quit) return false;
    Loop& l = *loop_;
    const GameHooks& hooks = *l.hooks;
    Platform& platform = *l.platform;
    auto done = [&] {
        if (options_.frames >= 0 && l.frames >= options_.frames) return true;
        if (options_.seconds >= 0 && l.simulated >= options_.seconds - 1e-9) return true;
        if (hooks.wantsQuit && hooks.wantsQuit()) return true;
        return false;
    };
    if (done()) {
        l.quit = true;
        return false;
    }
    const bool headless = options_.headless;
    const double start = NowSeconds();
    if (!platform.PumpEvents(l.scene)) {
        l.quit = true;
        return false;
    }
    float dt = kFixedDt;
    int steps = 1;
    if (!headless) {
        const double real = std::clamp(start - l.last, 0.0, 0.1);
        if (!options_.fixedSteps) {
            dt = static_cast<float>(real);
        } else if (!options_.speed) {
            // As many fixed steps as the clock owes (with --speed: one a shown frame).
            l.owed += real;
            steps = static_cast<int>(l.owed / kFixedDt);
            l.owed -= steps * static_cast<double>(kFixedDt);
        }
    }
    l.last = start;
    for (int i = 0; i < steps; ++i) {
        if (hooks.beforeTick) hooks.beforeTick(l.scene);
        l.scene.Tick(dt);
        l.simulated += dt;
    }
    ++l.frames;
    // A window shows a new frame only when it would differ from the one on screen; --speed
    // draws every frame, for measuring the drawing.
    bool drawn = false;
    l.lastPresented = false;
    if (platform.drawsEveryFrame() && (options_.speed || platform.PictureChanged(l.scene))) {
        l.DrawNow();
        drawn = true;
    }
    l.TakeDueShots(false, drawn);
    if (hooks.everyFrame) hooks.everyFrame();
    l.frameMs.Add((NowSeconds() - start) * 1000.0);
    l.peakNodes = std::max(l.peakNodes, Node::LiveCount());
    l.lastStill = platform.drawsEveryFrame() && !drawn;
    if (drawn || !platform.drawsEveryFrame()) {
        platform.Present(l.scene.targetFrameRate, headless || options_.speed);
        if (drawn) {
            const double now = NowSeconds();
            if (l.presented > 0) l.presentGapMs.Add((now - l.lastPresent) * 1000.0);
            l.lastPresent = now;
            ++l.presented;
            l.lastPresented = true;
        }
    }
    if (l.frames == 1 && hooks.afterFirstFrame) hooks.afterFirstFrame();
    return true;
}

double App::IdleWait() const {
    if (!loop_ || !loop_->lastStill || options_.headless || options_.speed) return 0;
    const Scene& scene = loop_->scene;
    const int rate = scene.targetFrameRate > 0 ? scene.targetFrameRate : 60;
    if (scene.keptAwake()) return 1.0 / rate;
    return std::clamp(static_cast<double>(scene.nextWake()), 0.0, kIdleWaitSeconds);
}

bool App::lastFramePresented() const {
    return loop_ && loop_->lastPresented;
}

int App::End() {
    if (!loop_) return exitCode_;
    if (exitCode_ != kExitOk) {
        loop_.reset();
        return exitCode_;
    }
    Loop& l = *loop_;
    l.TakeDueShots(true, false);  // those later than the end of the run: the final frame

    if (options_.stats) {
        std::printf("frames: %lld, simulated: %.3f s\n", static_cast<long long>(l.frames),
                    l.simulated);
        std::printf("frame time: median %.3f ms, p99 %.3f ms\n", l.frameMs.Percentile(0.5),
                    l.frameMs.Percentile(0.99));
        std::printf("peak nodes: %lld\n", static_cast<long long>(l.peakNodes));
        if (l.firstDrawnAt > 0)
            std::printf("start-up: %.1f ms to the first frame drawn\n",
                        (l.firstDrawnAt - g_loadedAt) * 1000.0);
        if (l.hooks->statsExtra) std::printf("%s", l.hooks->statsExtra().c_str());
        if (!options_.headless)
            std::printf(
                "frames shown: %lld (still frames not drawn: %lld), between shown frames: "
                "median %.3f ms, p99 %.3f ms\n",
                static_cast<long long>(l.presented), static_cast<long long>(l.frames - l.presented),
                l.presentGapMs.Percentile(0.5), l.presentGapMs.Percentile(0.99));
        // Last, so it holds whatever the lines above cost too.
        const int64_t peak = PeakResidentBytes();
        if (peak > 0)
            std::printf("peak resident memory: %lld MB\n",
                        static_cast<long long>((peak + (1 << 19)) >> 20));
        else
            std::printf("peak resident memory: unknown\n");
        std::fflush(stdout);
    }
    Prefs::Flush();
    Log::CloseFile();
    loop_.reset();
    return kExitOk;
}

}  // namespace engine
