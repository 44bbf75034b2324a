// Inkblade: flags, then the app loop.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "art/register_pictures.h"
#include "audio_content/clip_library.h"
#include "audio_content/export_audio.h"
#include "data/game_tables.h"
#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/core/large_pages.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/sprite_registry.h"
#include "scene/balance_report.h"
#include "scene/battle_figures_probe.h"
#include "scene/battle_scene.h"
#include "scene/gallery.h"
#include "scene/game_flags.h"
#include "scene/input_log.h"
#include "scene/maptools_scene.h"
#include "scene/picture_warm_up.h"
#include "scene/shell_scene.h"
#include "scene/web_state.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web_page.h"
#endif

namespace {
// A windowed run with no display to open a window on.
constexpr int kExitNoDisplay = 1;
}  // namespace

#ifdef __EMSCRIPTEN__
// The page's read-only look at the game (the browser test asks it what is on the screen).
extern "C" __attribute__((used)) const char* inkblade_state() {
    static std::string text;
    text = WebStateJson(engine::Scene::Current());
    return text.c_str();
}
#endif

int main(int argc, char** argv) {
    GameFlags flags;
    const std::vector<engine::FlagHook> flagHooks = GameFlagHooks(flags);
    engine::ParseResult parsed = engine::ParseOptions(argc, argv, flagHooks);
    if (!parsed.ok) {
        std::fprintf(stderr, "inkblade: %s\n\n%s", parsed.error.c_str(),
                     engine::UsageText(flagHooks).c_str());
        return engine::kExitUsage;
    }
    if (parsed.options.help) {
        std::printf("%s", engine::UsageText(flagHooks).c_str());
        return engine::kExitOk;
    }
#ifndef __EMSCRIPTEN__  // a page has no folder to write sound files to
    if (!flags.exportAudio.empty()) return audio_content::ExportAudio(flags.exportAudio);
#endif
    if (flags.balance > 0) {
        BalanceOptions b;
        b.battles = flags.balance;
        b.firstSeed = parsed.options.seed.value_or(1);
        b.jobs = flags.jobs;
        b.careless = flags.careless;
        b.csvFile = flags.balanceCsv;
        b.dataDir = parsed.options.dataDir;
        return RunBalanceReport(b, argc > 0 ? argv[0] : nullptr);
    }
    // A replay sets the run up as it was recorded; a recording opens its file now, so a path it
    // cannot write is known before the battle, not after it.
    InputLog input;
    if (!input.Prepare(flags, parsed.options)) return engine::kExitUsage;
    // A headless run (a balance farm's battle, a replay, a big crowd's benchmark) puts the heap on
    // large pages before the tables and the battle fill it. A window plays the game's own crowd,
    // where small pages cost nothing measurable, and its painted pictures' pieces would keep
    // about 26 MB more resident on large ones.
    if (parsed.options.headless) engine::UseLargeHeapPages();

    art::RegisterPictures();
    // Pictures are painted ahead only for a window, where a picture painted on first use would
    // stall a frame the player sees. A headless run draws only the frames it screenshots (none
    // without --screenshot), so it paints on first use just the pictures those frames show,
    // not every picture of the game.
    const engine::AppOptions& o = parsed.options;
    const bool warmUp = !o.headless;
    // The first screen's pictures are painted while the window opens.
    if (warmUp && flags.scene != "gallery") WarmUpPictures(flags.scene);

    std::unique_ptr<engine::Platform> platform;
    std::string error;
    engine::SdlPlatform::Config config;
    config.headless = parsed.options.headless;
    platform = engine::SdlPlatform::Create(config, error);
    if (!platform) {
        if (!parsed.options.headless) {
            std::fprintf(stderr, "inkblade: %s\n", error.c_str());
            return kExitNoDisplay;
        }
        // Headless runs still play out; only their screenshots are lost.
        engine::Log::Warning("headless drawing is off: " + error);
        platform = std::make_unique<engine::NullPlatform>();
    }

    engine::App app(parsed.options);
    engine::GameHooks hooks;
    // The scene the game was built in, for the battle's --stats lines.
    const engine::Scene* built = nullptr;
    hooks.build = [&app, &flags, &built, &input, warmUp](engine::Scene& scene,
                                                         const engine::AppOptions&) {
        built = &scene;
        // The game cannot start without its tables; every fault has been printed already.
        std::vector<std::string> faults;
        if (flags.scene == "gallery") {
            if (!LoadGameTables(app.dataDir(), faults, scene.root()))
                return static_cast<int>(engine::kExitContent);
            BuildGallery(scene);
            return static_cast<int>(engine::kExitOk);
        }
        if (flags.scene == "maptools") return BuildMapToolsScene(scene, app.dataDir());
        // The tables sit below the root controller, which registers them when it wakes.
        engine::Node* root = CreateShellRoot(scene);
        if (!LoadGameTables(app.dataDir(), faults, root))
            return static_cast<int>(engine::kExitContent);
        ShellOptions shell = ShellOptionsFrom(flags);
        input.Join(scene, shell);
        BuildShellScene(root, shell);
        if (warmUp) WarmUpRolePictures();
        return static_cast<int>(engine::kExitOk);
    };
    hooks.statsExtra = [&built] {
        return (built ? BattleStatsText(*built) : std::string()) +
               "pictures painted: " + std::to_string(engine::SpriteRegistry::PaintedCount()) + "\n";
    };
    hooks.wantsQuit = [] { return ShellWantsQuit(); };
    // A headless run with screenshots and no other end would never stop: it ends once the last
    // screenshot is due.
    if (o.headless && o.frames < 0 && o.seconds < 0 && !o.screenshots.empty()) {
        double last = 0;
        for (const auto& shot : o.screenshots)
            last = std::max(last, shot.seconds);
        hooks.wantsQuit = [last, game = hooks.wantsQuit] {
            return (game && game()) || engine::Time::time() >= last;
        };
    }
    if (flags.figures) {
        // The battle's figures, once, when it is over; the run ends with it.
        hooks.wantsQuit = [&built, seed = o.seed.value_or(0), game = hooks.wantsQuit] {
            if (game && game()) return true;
            if (!built || !BattleFiguresDone(*built)) return false;
            std::printf("%s\n", BattleFiguresLineOf(*built, seed).c_str());
            std::fflush(stdout);
            return true;
        };
    }
    input.Hook(hooks);
    // Music renders ahead a few milliseconds a frame where there is no thread for it; a frame
    // at 60 Hz has room for that beside the game.
    hooks.everyFrame = [] { engine::audio::Update(0.004); };
    if (o.headless) {
        engine::audio::Init(true);
    } else {
#ifdef __EMSCRIPTEN__
        // A browser lets sound start only after the page had a touch or a key; the music
        // renders from the first frame on so that it is ready by then.
        hooks.afterFirstFrame = [] { audio_content::ClipLibrary::RenderAhead(); };
        engine::web::SetFirstGestureHook([] {
            engine::audio::Init(false);
            audio_content::ClipLibrary::PrefetchHeard();
        });
#else
        // Probing for a sound device can take a tenth of a second; the first screen is silent
        // anyway (the music starts after a pause), so it is shown first.
        hooks.afterFirstFrame = [] {
            engine::audio::Init(false);
            audio_content::ClipLibrary::PrefetchHeard();
        };
#endif
    }
    int rc = app.Run(*platform, hooks);
    engine::SpriteRegistry::StopWarmUp();
    engine::audio::Shutdown();
    const int inputRc = input.Finish();
    return rc != engine::kExitOk ? rc : inputRc;
}
