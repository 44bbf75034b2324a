/*
 * Turns the command line into AppOptions and builds the matching usage text. ParseOptions walks
 * the arguments once from left to right, trying the engine's own flags before the game's hooks,
 * and the first bad argument ends the walk with an error. UsageText merges the hooks' lines into
 * the engine's list. The two share no table, so a new engine flag has to be added both to the
 * chain of comparisons and to EngineUsage.
 */
#include "engine/app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/from_chars.h"

namespace engine {

namespace {
// Succeeds only when the whole text is a number: "12x" fails because parsing stops at the x, short
// of the end.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = FromChars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}
// No run needs more than a week of game time; past it a typo (1e30, inf) would never end.
constexpr double kMaxSeconds = 7 * 24 * 3600;
// 604800 s * 120 = 72,576,000 frames.
constexpr int64_t kMaxFrames = static_cast<int64_t>(kMaxSeconds) * 120;
// Screenshots due at one moment are all taken in one frame, which nothing interrupts.
constexpr size_t kMaxScreenshots = 100;

// Written as two comparisons that must both hold, so NaN, for which each is false, is refused
// without a test of its own.
bool GameTime(double s) {
    return s >= 0 && s <= kMaxSeconds;  // false for NaN and infinities too
}
}  // namespace

namespace {
// The flag is kept beside its text so that a hook can find the line it is to follow.
struct UsageLine {
    std::string flag;
    std::string text;  // the whole line, or lines, with its newline
};

// The engine's own flags, in the order the usage text lists them.
std::vector<UsageLine> EngineUsage() {
    // UsageText puts a hook with no known anchor before the last entry, so --help has to stay
    // last.
    return {
        {"--headless", "  --headless             run without a window (fixed 1/120 s frames)\n"},
        {"--frames", "  --frames N             stop after N frames\n"},
        {"--seconds", "  --seconds S            stop after S seconds of game time\n"},
        {"--seed", "  --seed N               seed the random source (repeatable runs)\n"},
        {"--prefs-dir",
         "  --prefs-dir DIR        keep preferences in DIR instead of the per-user folder\n"},
        {"--data-dir",
         "  --data-dir DIR         read the tables from DIR instead of the shipped content\n"},
        {"--log", "  --log FILE             write the developer log to FILE\n"},
        {"--stats",
         "  --stats                print frame-time median, 99th percentile, peak nodes and\n"
         "                         the start-up time\n"},
        {"--speed", "  --speed                in a window, run as fast as possible\n"},
        {"--screenshot",
         "  --screenshot FILE@S    write a PNG at S seconds of game time (repeatable)\n"},
        {"--help", "  --help                 show this text\n"},
    };
}

// Pads to match the hand-aligned engine lines: "--scene NAME" is 12 characters and gets 11 spaces.
// Syntax of 23 characters or more still gets one space before its help.
std::string HookLine(const FlagHook& h) {
    std::string syntax = h.flag + (h.valueName.empty() ? "" : " " + h.valueName);
    constexpr size_t kColumn = 23;  // the descriptions line up one column past the longest flag
    syntax.resize(std::max(kColumn, syntax.size() + 1), ' ');
    return "  " + syntax + h.help + "\n";
}
}  // namespace

// Hooks are inserted one by one into the growing list, so a hook can follow an earlier hook but
// not a later one. Two hooks naming the same anchor come out in reverse, as each goes directly
// after it.
std::string UsageText(const std::vector<FlagHook>& hooks) {
    std::vector<UsageLine> lines = EngineUsage();
    for (const FlagHook& h : hooks) {
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const UsageLine& l) { return l.flag == h.after; });
        // A hook placed after nothing known goes before --help.
        if (at == lines.end())
            at = lines.end() - 1;
        else
            ++at;
        // Inserting invalidates iterators, which is why the position is looked up afresh for each
        // hook.
        lines.insert(at, {h.flag, HookLine(h)});
    }
    std::string out = "usage: inkblade [options]\n";
    for (const UsageLine& l : lines)
        out += l.text;
    return out;
}

// A repeated flag overwrites its earlier value, except --screenshot, which adds to the list.
// --help does not end the parsing, so a bad argument after it is still an error.
ParseResult ParseOptions(int argc, const char* const* argv, const std::vector<FlagHook>& hooks) {
    ParseResult r;
    AppOptions& o = r.options;
    // Returns a copy of the result, which still holds the options read before the failure.
    auto fail = [&](std::string msg) {
        r.ok = false;
        r.error = std::move(msg);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Steps `i` onto the value so the loop does not read it as a flag. It takes the next
        // argument even if that starts with '-', so "--frames -5" gets as far as the range check
        // and is refused there.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--speed") {
            o.speed = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            // 0 is accepted, but -1, the default that means no limit, cannot be given. The order
            // matters: `v` is filled before it is parsed, and parsed before the range is checked.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0 || o.frames > kMaxFrames)
                return fail("--frames needs a count of frames, 0 to " + std::to_string(kMaxFrames) +
                            " (a week at 120 a second)");
        } else if (a == "--seconds") {
            if (!value(v) || !ParseNumber(v, o.seconds) || !GameTime(o.seconds))
                return fail("--seconds needs a number of seconds, 0 to 604800 (a week)");
        } else if (a == "--seed") {
            // Parsed into a local, so the optional seed is set only by a valid number.
            uint64_t s = 0;
            if (!value(v) || !ParseNumber(v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (a == "--prefs-dir") {
            if (!value(v) || v.empty()) return fail("--prefs-dir needs a folder");
            o.prefsDir = v;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--log") {
            if (!value(v) || v.empty()) return fail("--log needs a file");
            o.logFile = v;
        } else if (a == "--screenshot") {
            size_t at = std::string_view::npos;
            double secs = 0;
            if (!value(v) || (at = v.rfind('@')) == std::string_view::npos || at == 0 ||
                !ParseNumber(v.substr(at + 1), secs) || !GameTime(secs))
                return fail(
                    "--screenshot needs FILE@SECONDS, SECONDS from 0 to 604800 (a "
                    "week), for example shot.png@2.5");
            // Checked before adding, so the 100th is accepted and the 101st refused.
            if (o.screenshots.size() >= kMaxScreenshots)
                return fail("--screenshot is given more than " + std::to_string(kMaxScreenshots) +
                            " times");
            o.screenshots.push_back({std::string(v.substr(0, at)), secs});
        } else {
            // Reached only when no engine flag matched, so a hook cannot replace one of those.
            // Among hooks with the same flag, the first wins.
            auto hook = std::find_if(hooks.begin(), hooks.end(),
                                     [&](const FlagHook& h) { return h.flag == a; });
            if (hook == hooks.end()) return fail("unknown option " + std::string(a));
            v = {};
            // An optional value that is absent is no error: `take` then gets an empty view, as it
            // does for a plain switch.
            if (hook->optionalValue) {
                if (i + 1 < argc && argv[i + 1][0] != '-') v = argv[++i];
            } else if (!hook->valueName.empty() && !value(v)) {
                return fail(hook->error);
            }
            if (!hook->take(v)) return fail(hook->error);
        }
    }
    return r;
}

}  // namespace engine
