#pragma once
// UTF-8 decoding and the character classes line breaking needs.
#include <string>
#include <string_view>

namespace engine::text {

// The character whose encoding starts at a byte: its code point and length in bytes. A
// malformed or truncated sequence, an overlong form, a surrogate or a value past U+10FFFF is
// not `valid`: it reads as U+FFFD one byte long, so any byte string can be walked.
struct Utf8Char {
    char32_t value = 0xFFFD;
    size_t length = 1;
    bool valid = false;
};
// `i` must be inside `s`.
Utf8Char DecodeUtf8At(std::string_view s, size_t i);

// Decodes the code point at s[i] and advances i past it (see DecodeUtf8At).
char32_t DecodeUtf8(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

// Spaces a line may end on (they hang past the line's end instead of wrapping).
bool IsBreakSpace(char32_t c);
// Ideographs, kana, hangul and full-width forms: a line may break before or after each.
bool IsWide(char32_t c);
// Closing punctuation that must not start a line, opening punctuation that must not end one.
bool NoBreakBefore(char32_t c);
bool NoBreakAfter(char32_t c);
// Whether a line may break between two adjacent characters.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine::text
