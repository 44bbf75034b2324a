// Inkblade: flags, then the app loop.
#include <cstdio>

#include "engine/app/app.h"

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
    engine::App app(parsed.options);
    engine::NullPlatform platform;
    return app.Run(platform, engine::GameHooks{});
}
