/*
 * Strict parsing over from_chars: the text is prepared according to its form, parsed, and accepted
 * only when every character was used. An output argument is written only on success, so a caller's
 * default survives a failure. Splitting and the digit test work on the text as given, without
 * trimming.
 */
#include "kit/tools/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/from_chars.h"

namespace kit {

namespace {
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// from_chars takes a leading minus but not a plus.
std::string_view SkipPlus(std::string_view s) {
    // The plus is dropped only when no second sign follows. "+5" becomes "5", while "+-5" and a
    // lone "+" stay as they are and fail to parse.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

// Trimming comes first so that a plus behind leading blanks is still found: " +5 " becomes "5".
std::string_view Number(std::string_view text, NumberText form) {
    return form == NumberText::Padded ? SkipPlus(Trim(text)) : text;
}

template <class T>
bool ParseIntegral(std::string_view text, NumberText form, T& out) {
    std::string_view s = Number(text, form);
    if (s.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // An error covers values that do not fit T, such as 2147483648 for int32_t; the end check
    // refuses leftovers, as in "12a".
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}
}  // namespace

bool ParseInt(std::string_view text, int32_t& out, NumberText form) {
    return ParseIntegral(text, form, out);
}
bool ParseInt64(std::string_view text, int64_t& out, NumberText form) {
    return ParseIntegral(text, form, out);
}

bool ParseDouble(std::string_view text, double& out, NumberText form) {
    std::string_view s = Number(text, form);
    if (s.empty()) return false;
    double value = 0;
    auto [end, ec] = engine::FromChars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseFloat(std::string_view text, float& out, NumberText form) {
    double value = 0;
    // The range is checked before the cast, because converting a double outside float's range is
    // undefined. "1e39" is a valid double but is refused here.
    if (!ParseDouble(text, value, form) ||
        std::fabs(value) > double(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(value);
    return true;
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// There is always one part more than there are separators: "a,,b" gives "a", "" and "b", "a,"
// gives "a" and "", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace kit
