#include "engine/app/options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}
}  // namespace

std::string UsageText() {
    return "usage: inkblade [options]\n"
           "  --headless             run without a window (fixed 1/120 s frames)\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds of game time\n"
           "  --seed N               seed the random source (repeatable runs)\n"
           "  --prefs-dir DIR        keep preferences in DIR instead of the per-user folder\n"
           "  --data-dir DIR         read the tables from DIR instead of the shipped content\n"
           "  --log FILE             write the developer log to FILE\n"
           "  --stats                print frame-time median, 99th percentile, peak nodes and\n"
           "                         the start-up time\n"
           "  --scene NAME           start at title, prepare, battle, gallery or maptools\n"
           "  --autoplay             let a bot steer the hero\n"
           "  --speed                in a window, run as fast as possible\n"
           "  --screenshot FILE@S    write a PNG at S seconds of game time (repeatable)\n"
           "  --export-audio DIR     write every synthesised sound as WAV into DIR and exit\n"
           "  --help                 show this text\n";
}

ParseResult ParseOptions(int argc, const char* const* argv) {
    ParseResult r;
    AppOptions& o = r.options;
    auto fail = [&](std::string msg) {
        r.ok = false;
        r.error = std::move(msg);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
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
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--speed") {
            o.speed = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames needs a count of frames (0 or more)");
        } else if (a == "--seconds") {
            if (!value(v) || !ParseNumber(v, o.seconds) || !(o.seconds >= 0) ||
                !std::isfinite(o.seconds))
                return fail("--seconds needs a number of seconds (0 or more)");
        } else if (a == "--seed") {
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
        } else if (a == "--scene") {
            if (!value(v) || (v != "title" && v != "prepare" && v != "battle" && v != "gallery" &&
                              v != "maptools"))
                return fail("--scene needs one of title, prepare, battle, gallery, maptools");
            o.scene = v;
        } else if (a == "--export-audio") {
            if (!value(v) || v.empty()) return fail("--export-audio needs a folder");
            o.exportAudio = v;
        } else if (a == "--screenshot") {
            size_t at = std::string_view::npos;
            double secs = 0;
            if (!value(v) || (at = v.rfind('@')) == std::string_view::npos || at == 0 ||
                !ParseNumber(v.substr(at + 1), secs) || !(secs >= 0))
                return fail("--screenshot needs FILE@SECONDS, for example shot.png@2.5");
            o.screenshots.push_back({std::string(v.substr(0, at)), secs});
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    return r;
}

}  // namespace engine
