/*
 * Turns UTF-8 bytes into code points and back, and decides where a line of text may wrap.
 * DecodeUtf8At does the checking and DecodeUtf8 adds only the cursor step, so both treat malformed
 * bytes alike. The wrapping rules work on decoded code points: CanBreakBetween combines the small
 * class tests into one answer for a pair of neighbours. Nothing here keeps state between calls.
 */
#include "engine/text/utf8.h"

namespace engine::text {

Utf8Char DecodeUtf8At(std::string_view s, size_t i) {
    const Utf8Char bad;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return {c, 1, true};
    size_t extra;
    char32_t cp;
    char32_t minimum;
    // The lead byte's high bits give the number of continuation bytes. `minimum` is the smallest
    // code point that needs that length, so the final check can reject overlong forms.
    if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
        return bad;
    }
    if (i + extra >= s.size()) return bad;  // truncated at the end
    for (size_t k = 1; k <= extra; ++k) {
        const unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) return bad;
        // Each continuation byte adds six low bits. For E4 B8 AD, cp goes from 0x4 to 0x138 to
        // 0x4E2D.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad;
    return {cp, extra + 1, true};
}

char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const Utf8Char c = DecodeUtf8At(s, i);
    // The length is at least 1 even for a malformed byte, so a loop over the string always
    // advances.
    i += c.length;
    return c.value;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsBreakSpace(char32_t c) {
    return c == ' ' || c == 0x3000;
}

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || c == 0x2014 ||
           c == 0x2026;
}

bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。！？、：；）》」』】〉〕”’…·～,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（《「『【〈〔“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Combining marks, variation selectors and joiners belong to the character before them.
    bool joins = (after >= 0x0300 && after <= 0x036F) || (after >= 0xFE00 && after <= 0xFE0F) ||
                 after == 0x200D || after == 0x20E3 || before == 0x200D;
    if (joins) return false;
    if (IsBreakSpace(after)) return false;  // spaces stay on the line they follow
    // Tested before the punctuation rules, so a space allows a break even in front of closing
    // punctuation. Two narrow characters with no space between them, as inside a Latin word, reach
    // the last line and stay together.
    if (IsBreakSpace(before)) return true;
    if (NoBreakBefore(after) || NoBreakAfter(before)) return false;
    return IsWide(before) || IsWide(after);
}

}  // namespace engine::text
