// Inkblade: flags, then the app loop.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl_platform.h"
#include "scene/gallery.h"

namespace {
// A windowed run with no display to open a window on.
constexpr int kExitNoDisplay = 1;
}  // namespace

int main(int argc, char** argv) {
    engine::ParseResult parsed = engine::ParseOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "inkblade: %s\n\n%s", parsed.error.c_str(),
                     engine::UsageText().c_str());
        return engine::kExitUsage;
    }
    if (parsed.options.help) {
        std::printf("%s", engine::UsageText().c_str());
        return engine::kExitOk;
    }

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

    engine::GameHooks hooks;
    if (parsed.options.scene == "gallery")
        hooks.build = [](engine::Scene& scene, const engine::AppOptions&) {
            BuildGallery(scene);
            return static_cast<int>(engine::kExitOk);
        };
    // A headless run with screenshots and no other end would never stop: it ends once the last
    // screenshot is due.
    const engine::AppOptions& o = parsed.options;
    if (o.headless && o.frames < 0 && o.seconds < 0 && !o.screenshots.empty()) {
        double last = 0;
        for (const auto& shot : o.screenshots)
            last = std::max(last, shot.seconds);
        hooks.wantsQuit = [last, game = hooks.wantsQuit] {
            return (game && game()) || engine::Time::time() >= last;
        };
    }
    engine::App app(parsed.options);
    return app.Run(*platform, hooks);
}
