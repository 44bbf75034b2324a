/*
 * Turns a Recording into lines of text and back. Serialise writes the header lines, then the
 * inputs, the hashes and a closing line; Load reads a file and passes its text to Parse, which
 * goes line by line and stops at the first one it cannot accept. Both directions carry the same
 * two running values, the frame of the last input and the last direction written in full, so gaps
 * and repeated steers come out the same.
 */
#include "replay/replay_file.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/regular_file.h"
#include "kit/tools/number_parse.h"

namespace replay {

namespace {

constexpr std::string_view kMagic = "inkblade replay";
// Far above an hour's battle (a ten-minute one takes about 250 KB); a larger file is not one
// of ours.
constexpr size_t kMaxBytes = 16u << 20;
// A week at 120 frames a second, as --frames allows.
constexpr int64_t kMaxFrames = int64_t{604800} * 120;

// The shortest text that reads back to the same bits.
std::string Number(float v) {
    return fmt::format("{}", v);
}

// Equal to the bit: a -0 is not written as a repeat of a 0.
bool SameBits(engine::Vec2 a, engine::Vec2 b) {
    return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0;
}

// A screen's or a setting's name: letters, digits, "-" and "_".
bool IsName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    // A lone "-" passes too; the scene line uses it for an empty name.
    return true;
}

// Takes the whole text or nothing: a sign, a leading space, a "0x", a trailing character or a
// value over 64 bits makes it fail.
bool ParseU64(std::string_view text, uint64_t& out, int base) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at single spaces; the last field keeps the rest of the line when `rest` is set.
std::vector<std::string_view> Fields(std::string_view line, size_t most) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        // The last permitted field takes the remainder, spaces included: with most at 4, "c +3 1
        // Main Menu/Start" ends in "Main Menu/Start".
        if (out.size() + 1 == most) {
            out.push_back(line);
            break;
        }
        const size_t sp = line.find(' ');
        out.push_back(line.substr(0, sp));
        if (sp == std::string_view::npos) break;
        line.remove_prefix(sp + 1);
    }
    return out;
}

}  // namespace

std::string Serialise(const Recording& r) {
    std::string out = fmt::format("{}\nversion {}\nseed {}\nscene {}\n", kMagic, kVersion, r.seed,
                                  r.scene.empty() ? "-" : r.scene);
    // A zero fingerprint stands for none and writes no line.
    if (r.content) out += fmt::format("content {:016x}\n", r.content);
    for (const auto& [key, value] : r.prefs)
        out += fmt::format("pref {} {}\n", key, value);
    out += fmt::format("frames {}\n", r.frames);
    int64_t at = 0;
    // Without the flag a first steer of 0, 0 could match the initial value of last and be written
    // as "=", which Parse refuses when no steer came before it.
    bool steered = false;
    engine::Vec2 last;
    for (const Input& in : r.inputs) {
        // Frames 5, 5 and 12 are written +5, +0 and +7. Inputs must not go back in frame: a gap of
        // -3 would read "+-3", which Parse refuses.
        const int64_t gap = in.frame - at;
        at = in.frame;
        if (in.kind == Input::Kind::Click) {
            // A line break in a node's name would end the line early; such a button is named
            // with spaces instead, and the replay says it found none.
            std::string path = in.path;
            for (char& ch : path)
                if (ch == '\n' || ch == '\r') ch = ' ';
            out += fmt::format("c +{} {} {}\n", gap, in.slot, path);
        } else if (steered && SameBits(in.direction, last)) {
            out += fmt::format("s +{} {} =\n", gap, in.slot);
        } else {
            out += fmt::format("s +{} {} {} {}\n", gap, in.slot, Number(in.direction.x),
                               Number(in.direction.y));
            // Left alone by clicks and repeats, so "=" refers to the last steer written out,
            // however many lines lie between.
            last = in.direction;
            steered = true;
        }
    }
    // Padded to sixteen digits because Parse demands exactly that many.
    for (uint64_t h : r.hashes)
        out += fmt::format("h {:016x}\n", h);
    out += "end\n";
    return out;
}

// Resets out first and fills it while reading, so after a failure out may hold part of a recording
// and must not be used. The error names the line where reading stopped.
bool Parse(std::string_view text, Recording& out, std::string& error) {
    out = Recording{};
    int lineNo = 0;
    bool ended = false, haveSeed = false, haveFrames = false, haveScene = false;
    bool haveContent = false, inputsBegun = false;
    int64_t at = 0;
    bool steered = false;
    engine::Vec2 last;
    auto fail = [&](const std::string& what) {
        error = lineNo > 0 ? fmt::format("line {}: {}", lineNo, what) : what;
        return false;
    };
    if (text.empty()) return fail("not a replay (the file is empty)");
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        // Allows files whose lines end in CR LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Even an empty line after "end" is refused; the line break closing "end" itself leaves no
        // text and so no further turn.
        if (ended) return fail("text after the closing \"end\"");
        if (lineNo == 1) {
            if (line != kMagic)
                return fail("not a replay (the first line is not \"inkblade replay\")");
            continue;
        }
        if (lineNo == 2) {
            int32_t v = 0;
            // The prefix is tested first because substr(8) throws on a line shorter than eight
            // characters.
            if (line.substr(0, 8) != "version " ||
                !kit::ParseInt(line.substr(8), v, kit::NumberText::Whole))
                return fail("the second line must be \"version N\"");
            if (v != kVersion)
                return fail(
                    fmt::format("version {}, but this build plays version {}", v, kVersion));
            continue;
        }
        // A press is cut into at most 4 fields so that a button's path keeps its spaces. The
        // others get 8, more than their longest form of 5, so surplus fields show in the size and
        // are refused below.
        const std::vector<std::string_view> f = Fields(line, line.substr(0, 2) == "c " ? 4 : 8);
        if (f.empty()) return fail("an empty line");
        const std::string_view key = f[0];
        const bool header =
            key == "seed" || key == "scene" || key == "content" || key == "pref" || key == "frames";
        if (header && inputsBegun) return fail(fmt::format("\"{}\" after the inputs", key));
        // "pref" is not in this list, as it comes once per setting; its own branch looks for a
        // repeated name.
        if ((key == "seed" && haveSeed) || (key == "scene" && haveScene) ||
            (key == "content" && haveContent) || (key == "frames" && haveFrames))
            return fail(fmt::format("\"{}\" given twice", key));
        if (key == "end" && f.size() == 1) {
            ended = true;
        } else if (key == "seed" && f.size() == 2) {
            if (!ParseU64(f[1], out.seed, 10)) return fail("the seed is not a whole number");
            haveSeed = true;
        } else if (key == "scene" && f.size() == 2) {
            if (!IsName(f[1])) return fail("the start screen is not a screen's name");
            out.scene = f[1] == "-" ? std::string() : std::string(f[1]);
            haveScene = true;
        } else if (key == "content" && f.size() == 2) {
            if (f[1].size() != 16 || !ParseU64(f[1], out.content, 16))
                return fail("the content fingerprint must be sixteen hex digits");
            haveContent = true;
        } else if (key == "pref" && f.size() == 3) {
            int32_t v = 0;
            if (!IsName(f[1])) return fail("a setting's name holds other than letters and digits");
            for (const auto& [name, value] : out.prefs)
                if (name == f[1]) return fail(fmt::format("the setting {} given twice", name));
            if (!kit::ParseInt(f[2], v, kit::NumberText::Whole))
                return fail("a setting's value is not a whole number");
            out.prefs.emplace_back(std::string(f[1]), v);
        } else if (key == "frames" && f.size() == 2) {
            if (!kit::ParseInt64(f[1], out.frames, kit::NumberText::Whole) || out.frames < 0)
                return fail("the frame count is not a whole number");
            if (out.frames > kMaxFrames) return fail("more frames than a week of play");
            haveFrames = true;
        } else if ((key == "s" || key == "c") && f.size() >= 3) {
            // The range check below needs the frame count.
            if (!haveFrames) return fail("an input before the \"frames\" line");
            inputsBegun = true;
            int64_t gap = 0;
            int32_t slot = 0;
            if (f[1].size() < 2 || f[1][0] != '+' ||
                !kit::ParseInt64(f[1].substr(1), gap, kit::NumberText::Whole) || gap < 0)
                return fail("an input's frame gap must read \"+N\"");
            if (!kit::ParseInt(f[2], slot, kit::NumberText::Whole) || slot < 0 || slot >= kSlots)
                return fail(fmt::format("an input's slot must be 0 to {}", kSlots - 1));
            Input in;
            at += gap;
            // Frames count from 1. With 240 recorded and the last input at 235, "+4" is accepted
            // as 239 and "+7" refused as 242.
            if (at < 1 || at > out.frames)
                return fail(
                    fmt::format("an input at frame {}, outside the {} recorded", at, out.frames));
            in.frame = at;
            in.slot = slot;
            if (key == "c") {
                // An empty path leaves 3 fields, since Fields drops a trailing space.
                if (f.size() != 4 || f[3].empty()) return fail("a press names no button");
                in.kind = Input::Kind::Click;
                in.path = f[3];
            } else if (f.size() == 4 && f[3] == "=") {
                if (!steered) return fail("\"=\" repeats a steer, but none came before");
                in.direction = last;
            } else if (f.size() == 5) {
                if (!kit::ParseFloat(f[3], in.direction.x, kit::NumberText::Whole) ||
                    !kit::ParseFloat(f[4], in.direction.y, kit::NumberText::Whole))
                    return fail("a steer's direction is not two numbers");
                last = in.direction;
                steered = true;
            } else {
                return fail("a steer must read \"s +N SLOT X Y\" or \"s +N SLOT =\"");
            }
            out.inputs.push_back(std::move(in));
        } else if (key == "h" && f.size() == 2) {
            uint64_t h = 0;
            // ParseU64 would take a shorter number, so the length is checked as well.
            if (f[1].size() != 16 || !ParseU64(f[1], h, 16))
                return fail("a hash must be sixteen hex digits");
            out.hashes.push_back(h);
        } else {
            return fail(fmt::format("cannot read \"{}\"", line.substr(0, 40)));
        }
    }
    // From here a fault concerns the file as a whole, so the message carries no line number.
    lineNo = 0;
    if (!ended) return fail("it ends before its closing line \"end\" (cut short?)");
    if (!haveSeed || !haveScene || !haveFrames)
        return fail("it lacks its \"seed\", \"scene\" or \"frames\" line");
    return true;
}

bool Load(const std::string& path, Recording& out, std::string& error) {
    engine::FileRead read = engine::ReadRegularFile(path, kMaxBytes);
    switch (read.status) {
        case engine::ReadStatus::Ok:
            break;
        case engine::ReadStatus::Missing:
            error = "no such file";
            return false;
        case engine::ReadStatus::TooLarge:
            error = "larger than any recording (over 16 MB)";
            return false;
        default:
            error = read.error.empty() ? "cannot be read" : read.error;
            return false;
    }
    return Parse(read.text, out, error);
}

}  // namespace replay
