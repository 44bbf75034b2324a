#pragma once
// UTF-8 decoding and the character classes line breaking needs.
#include <string>
#include <string_view>

namespace engine::text {

// Decodes the code point at s[i] and advances i past it. A malformed or truncated sequence
// decodes as U+FFFD and advances one byte, so any byte string can be walked.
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
