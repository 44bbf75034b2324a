#include "engine/core/from_chars.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Whether [p, last) starts with `word`, letters compared without case.
bool StartsWith(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || Lower(*p) != *word) return false;
    return true;
}

// The end of the longest number std::from_chars's general format reads from `first`, or
// `first` when there is none: [-] then inf, infinity, nan, nan(chars) or digits with an
// optional point and exponent (no plus, no white space, no hexadecimal).
const char* NumberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (StartsWith(p, last, "infinity")) return p + 8;
    if (StartsWith(p, last, "inf")) return p + 3;
    if (StartsWith(p, last, "nan")) {
        const char* q = p + 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last &&
                   (IsDigit(*r) || (Lower(*r) >= 'a' && Lower(*r) <= 'z') || *r == '_'))
                ++r;
            if (r != last && *r == ')') return r + 1;
        }
        return q;
    }
    int digits = 0;
    while (p != last && IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0) return first;
    if (p != last && Lower(*p) == 'e') {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    return p;
}

template <class T, class Convert>
std::from_chars_result Parse(const char* first, const char* last, T& value, Convert convert) {
    const char* end = NumberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // A copy ends the text where the number does, whatever follows it in the caller's buffer.
    const std::string text(first, end);
    errno = 0;
    char* stop = nullptr;
    const T parsed = convert(text.c_str(), &stop);
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}
}  // namespace

std::from_chars_result FromCharsPortable(const char* first, const char* last, double& value) {
    return Parse(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::from_chars_result FromCharsPortable(const char* first, const char* last, float& value) {
    return Parse(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

}  // namespace engine
