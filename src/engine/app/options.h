#pragma once
// The command-line flags, parsed once in main: the engine's own, and those the game adds
// through FlagHooks.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    bool speed = false;  // windowed: do not wait for the frame rate
    std::vector<ScreenshotRequest> screenshots;
    bool help = false;
    // Set by the game, not by a flag of the engine's:
    // windowed, steps of kFixedDt as many as the clock owes (a recording must replay exactly);
    bool fixedSteps = false;
    // preferences in memory only, never read from or written to the per-user folder.
    bool memoryPrefs = false;
};

struct ParseResult {
    bool ok = true;
    std::string error;  // what was wrong, for the usage error
    AppOptions options;
};

// A flag the game adds to the engine's.
struct FlagHook {
    std::string flag;       // "--scene"
    std::string valueName;  // "NAME" for a flag that takes a value; empty for a switch
    std::string help;       // its line in the usage text
    std::string after;      // the flag it is listed after (the engine's or an earlier hook's)
    std::string error;      // the usage error when the value is missing or refused
    // Takes the value (empty for a switch); false refuses it.
    std::function<bool(std::string_view value)> take;
    // A switch that may take a value: the next argument is its value unless it starts with '-'.
    bool optionalValue = false;
};

ParseResult ParseOptions(int argc, const char* const* argv,
                         const std::vector<FlagHook>& hooks = {});
std::string UsageText(const std::vector<FlagHook>& hooks = {});

}  // namespace engine
