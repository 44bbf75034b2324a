#pragma once
// The command-line flags of the game, parsed once in main.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScreenshotRequest {
    std::string path;
    double seconds = 0;  // simulated time at which it is taken
};

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // stop after this many frames (-1: no limit)
    double seconds = -1;  // stop after this much simulated time (-1: no limit)
    std::optional<uint64_t> seed;
    std::string prefsDir;  // empty: the per-user folder
    std::string dataDir;   // empty: the shipped content folder
    std::string logFile;   // empty: inkblade.log in the preference folder
    bool stats = false;
    std::string scene;  // title | prepare | battle | gallery (empty: the normal start)
    bool autoplay = false;
    bool speed = false;  // windowed: do not wait for the frame rate
    std::vector<ScreenshotRequest> screenshots;
    std::string exportAudio;
    bool help = false;
};

struct ParseResult {
    bool ok = true;
    std::string error;  // what was wrong, for the usage error
    AppOptions options;
};

ParseResult ParseOptions(int argc, const char* const* argv);
std::string UsageText();

}  // namespace engine
