/*
 * Decodes at a moving byte offset; the results are views into the caller's text, which must
 * outlive them.
 */
#include "kit/tools/utf8.h"

#include "engine/text/utf8.h"

namespace kit {

std::vector<CodePoint> DecodeUtf8(std::string_view s) {
    std::vector<CodePoint> out;
    for (size_t i = 0; i < s.size();) {
        const engine::text::Utf8Char c = engine::text::DecodeUtf8At(s, i);
        out.push_back({c.value, s.substr(i, c.length)});
        i += c.length;
    }
    return out;
}

}  // namespace kit
