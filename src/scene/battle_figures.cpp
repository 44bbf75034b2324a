/*
 * Carries a battle's figures between processes as one line of text: a head word, a version and
 * fourteen key=value pairs. FormatFiguresLine writes it; FindFiguresLine picks it out of a
 * program's whole output and leaves the reading to ParseFiguresLine. Both directions share the
 * head, the version and "-" for an absent value, so a change to the format must be made on both
 * sides. Reading is strict: the first thing that does not fit ends it with a reason in `why`, and
 * no partly filled figures are returned.
 */
#include "scene/battle_figures.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>
#include <vector>

#include "engine/core/from_chars.h"

namespace {
constexpr std::string_view kHead = "battle-figures";

// These three words are the ones ParseFiguresLine compares with, so they must change together.
const char* ResultWord(BattleFigures::Result r) {
    switch (r) {
        case BattleFigures::Result::Won:
            return "win";
        case BattleFigures::Result::Lost:
            return "lose";
        case BattleFigures::Result::Cap:
            break;
    }
    return "cap";
}

std::string Maybe(const std::optional<double>& v) {
    return v ? fmt::format("{:.3f}", *v) : std::string("-");
}
// An empty text is written as "-", because the parser refuses a key with nothing after its "=".
std::string Word(const std::string& s) {
    return s.empty() ? std::string("-") : FiguresWord(s);
}

// A number and nothing else (whole, or for seconds a decimal).
template <class T>
bool Whole(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = engine::FromChars(s.data(), s.data() + s.size(), out);
    // The number must reach to the end of the text: "12x" stops at the x and is refused.
    return ec == std::errc{} && p == s.data() + s.size();
}
bool Seconds(std::string_view s, double& out) {
    if (!Whole(s, out)) return false;
    // A floating-point parse can accept "inf" and "nan", which are no times, so they are turned
    // away along with negatives.
    return std::isfinite(out) && out >= 0;
}
// "a/b/c" into exactly `n` parts.
std::vector<std::string_view> Split(std::string_view s, char by) {
    // Empty parts are kept, so "3//5" gives three parts and an empty text gives one. The parts are
    // views into `s` and last only as long as its characters do.
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = s.find(by, from);
        parts.push_back(s.substr(from, at == std::string_view::npos ? s.npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}
}  // namespace

std::string FiguresWord(std::string_view text) {
    std::string w(text);
    // A space would end the word and "=" could be taken for a key's, so both become "_": "a b=c"
    // turns into "a_b_c". Reading does not turn them back.
    for (char& c : w)
        if (c == ' ' || c == '=' || c == '\t' || c == '\n' || c == '\r') c = '_';
    return w;
}

std::string FormatFiguresLine(const BattleFigures& f) {
    std::string levels;
    for (size_t i = 0; i < f.levels.size(); ++i) {
        if (i) levels += '/';
        levels += f.levels[i] ? std::to_string(*f.levels[i]) : std::string("-");
    }
    return fmt::format(
        "{} {} seed={} result={} end={:.3f} boss={} boss_at={} kills={}/{}/{} levels={} "
        "earned={} spent={} visits={} bought={} dealt={} taken={} cause={}",
        kHead, BattleFigures::kVersion, f.seed, ResultWord(f.result), f.end, Word(f.boss),
        Maybe(f.bossAt), f.kills[0], f.kills[1], f.kills[2], levels, f.earned, f.spent, f.visits,
        f.bought, f.dealt, f.taken, Word(f.cause));
}

std::optional<BattleFigures> ParseFiguresLine(std::string_view line, std::string& why) {
    // A trailing "\r" remains when output with "\r\n" line ends is split at "\n", and it would
    // spoil the last value.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    std::vector<std::string_view> words;
    for (std::string_view w : Split(line, ' '))
        if (!w.empty()) words.push_back(w);
    if (words.size() < 2 || words[0] != kHead) {
        why = "not a figures line";
        return std::nullopt;
    }
    int version = 0;
    // Tested before the keys, so a line of another version is reported as such and not as a
    // missing or unknown key.
    if (!Whole(words[1], version) || version != BattleFigures::kVersion) {
        why = fmt::format("figures of version {}, not {}", words[1], BattleFigures::kVersion);
        return std::nullopt;
    }
    std::map<std::string_view, std::string_view> values;
    for (size_t i = 2; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string_view::npos || eq == 0) {
            why = fmt::format("'{}' is not key=value", words[i]);
            return std::nullopt;
        }
        // emplace does not overwrite, so a repeated key shows up here instead of one value
        // silently winning.
        if (!values.emplace(words[i].substr(0, eq), words[i].substr(eq + 1)).second) {
            why = fmt::format("'{}' given twice", words[i].substr(0, eq));
            return std::nullopt;
        }
    }
    BattleFigures f;
    // Sets the reason and returns the empty result in one go. It tells a missing key from an
    // unreadable one; the count test also keeps values[key] from inserting an entry.
    auto bad = [&](std::string_view key) {
        why = values.count(key) ? fmt::format("{}={} does not read", key, values[key])
                                : fmt::format("no {}", key);
        return std::nullopt;
    };
    auto get = [&](std::string_view key) -> std::optional<std::string_view> {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
    auto whole = [&](std::string_view key, auto& out) {
        auto v = get(key);
        if (!v || !Whole(*v, out)) return false;
        // Signed fields refuse negatives, so "earned=-5" fails. For the unsigned seed the test is
        // not compiled in.
        if constexpr (std::is_signed_v<std::remove_reference_t<decltype(out)>>) return out >= 0;
        return true;
    };
    if (!whole("seed", f.seed)) return bad("seed");
    const auto result = get("result");
    // A missing "result" is an empty optional, equal to none of the words, so it ends in the last
    // branch too.
    if (result == "win")
        f.result = BattleFigures::Result::Won;
    else if (result == "lose")
        f.result = BattleFigures::Result::Lost;
    else if (result == "cap")
        f.result = BattleFigures::Result::Cap;
    else
        return bad("result");
    if (auto v = get("end"); !v || !Seconds(*v, f.end)) return bad("end");
    if (auto v = get("boss"); !v || v->empty())
        return bad("boss");
    else if (*v != "-")
        f.boss = *v;
    if (auto v = get("boss_at"); !v) {
        return bad("boss_at");
    } else if (*v != "-") {
        // "-" leaves `bossAt` empty, which says the boss never came; a time of 0 would say it came
        // at the start.
        double at = 0;
        if (!Seconds(*v, at)) return bad("boss_at");
        f.bossAt = at;
    }
    {
        auto v = get("kills");
        if (!v) return bad("kills");
        auto parts = Split(*v, '/');
        if (parts.size() != 3) return bad("kills");
        for (size_t i = 0; i < 3; ++i)
            if (!Whole(parts[i], f.kills[i]) || f.kills[i] < 0) return bad("kills");
    }
    {
        auto v = get("levels");
        if (!v) return bad("levels");
        auto parts = Split(*v, '/');
        if (parts.size() != f.levels.size()) return bad("levels");
        for (size_t i = 0; i < parts.size(); ++i) {
            // The level stays unset. "3/5/-/-" means the battle had ended before the third mark.
            if (parts[i] == "-") continue;
            int lv = 0;
            if (!Whole(parts[i], lv) || lv < 0) return bad("levels");
            f.levels[i] = lv;
        }
    }
    if (!whole("earned", f.earned)) return bad("earned");
    if (!whole("spent", f.spent)) return bad("spent");
    if (!whole("visits", f.visits)) return bad("visits");
    if (!whole("bought", f.bought)) return bad("bought");
    if (!whole("dealt", f.dealt)) return bad("dealt");
    if (!whole("taken", f.taken)) return bad("taken");
    if (auto v = get("cause"); !v || v->empty())
        return bad("cause");
    else if (*v != "-")
        f.cause = *v;
    // All fourteen keys have been found by now, so a different count can only mean extra, unknown
    // ones.
    if (values.size() != 14) {
        why = fmt::format("{} keys, not 14", values.size());
        return std::nullopt;
    }
    return f;
}

// Lines that do not begin with the head are skipped, so a battle may print other things as well.
// One that does begin with it must parse, and there must be exactly one. Read `why` only after a
// failure: it still says "no figures line" when the search succeeds.
std::optional<BattleFigures> FindFiguresLine(std::string_view output, std::string& why) {
    std::optional<BattleFigures> found;
    why = "no figures line";
    for (std::string_view line : Split(output, '\n')) {
        if (line.substr(0, kHead.size()) != kHead) continue;
        if (found) {
            why = "two figures lines";
            return std::nullopt;
        }
        found = ParseFiguresLine(line, why);
        if (!found) return std::nullopt;
    }
    return found;
}
