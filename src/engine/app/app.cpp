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

int App::Run(Platform& platform, const GameHooks& hooks) {
    const std::string prefsDir = options_.prefsDir.empty() ? DefaultPrefsDir() : options_.prefsDir;
    std::string logFile = options_.logFile;
    std::string error;
    [[maybe_unused]] const bool haveFolder =
        !prefsDir.empty() && MakePrivateFolder(prefsDir, error);
#ifndef __EMSCRIPTEN__  // in a browser the console has the log: a file would only grow there
    if (logFile.empty() && haveFolder)
        logFile = (std::filesystem::path(prefsDir) / "inkblade.log").string();
#endif
    if (!logFile.empty()) Log::OpenFile(logFile);
    if (prefsDir.empty())
        Log::Warning(
            "preferences: no per-user folder (neither HOME nor XDG_DATA_HOME is an "
            "absolute path); cannot store preferences, defaults apply");
    Prefs::Open(prefsDir);
    Log::Debug("content: " + dataDir_);

    Scene scene;
    if (options_.seed) scene.random().InitState(*options_.seed);
    if (hooks.build) {
        int rc = hooks.build(scene, options_);
        if (rc != kExitOk) {
            Log::CloseFile();
            return rc;
        }
    }

    std::vector<ScreenshotRequest> shots = options_.screenshots;
    std::sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
    size_t nextShot = 0;
    FrameTimes frameMs;
    int64_t peakNodes = Node::LiveCount();
    const bool headless = options_.headless;
    double last = NowSeconds();
    int64_t frames = 0;
    double simulated = 0;
    // When the first frame was drawn; 0 while none is, and for a headless run whose first
    // drawing (a screenshot) comes later, which would not measure the start-up.
    double firstDrawnAt = 0;
    auto draw = [&] {
        platform.Draw(scene);
        if (firstDrawnAt == 0 && frames <= 1) firstDrawnAt = NowSeconds();
    };

    auto done = [&] {
        if (options_.frames >= 0 && frames >= options_.frames) return true;
        if (options_.seconds >= 0 && simulated >= options_.seconds - 1e-9) return true;
        if (hooks.wantsQuit && hooks.wantsQuit()) return true;
        return false;
    };
    // A screenshot at time 0 (or of a run with no frames) shows the built scene.
    auto takeDueShots = [&](bool force) {
        bool drawn = platform.drawsEveryFrame();
        while (nextShot < shots.size() && (force || shots[nextShot].seconds <= simulated + 1e-9)) {
            if (!drawn) {
                draw();
                drawn = true;
            }
            platform.SaveScreenshot(shots[nextShot].path);
            ++nextShot;
        }
    };

    takeDueShots(false);
    // One frame: false once the run is over.
    auto frame = [&]() -> bool {
        if (done()) return false;
        double start = NowSeconds();
        if (!platform.PumpEvents(scene)) return false;
        float dt = kFixedDt;
        if (!headless) dt = static_cast<float>(std::clamp(start - last, 0.0, 0.1));
        last = start;
        scene.Tick(dt);
        simulated += dt;
        ++frames;
        if (platform.drawsEveryFrame()) draw();
        takeDueShots(false);
        frameMs.Add((NowSeconds() - start) * 1000.0);
        peakNodes = std::max(peakNodes, Node::LiveCount());
        platform.Present(scene.targetFrameRate, headless || options_.speed);
        if (frames == 1 && hooks.afterFirstFrame) hooks.afterFirstFrame();
        return true;
    };
    auto finish = [&] {
        takeDueShots(true);  // those later than the end of the run: the final frame
        if (options_.stats) {
            std::printf("frames: %lld, simulated: %.3f s\n", static_cast<long long>(frames),
                        simulated);
            std::printf("frame time: median %.3f ms, p99 %.3f ms\n", frameMs.Percentile(0.5),
                        frameMs.Percentile(0.99));
            std::printf("peak nodes: %lld\n", static_cast<long long>(peakNodes));
            if (firstDrawnAt > 0)
                std::printf("start-up: %.1f ms to the first frame drawn\n",
                            (firstDrawnAt - g_loadedAt) * 1000.0);
            if (hooks.statsExtra) std::printf("%s", hooks.statsExtra().c_str());
            std::fflush(stdout);
        }
        Prefs::Flush();
        Log::CloseFile();
    };
#ifdef __EMSCRIPTEN__
    // The browser calls the frame once per animation frame; this never returns, and the
    // locals above stay alive for the page's life.
    RunBrowserLoop(frame, finish, &frameMs);
#endif
    while (frame()) {
    }
    finish();
    return kExitOk;
}

}  // namespace engine
