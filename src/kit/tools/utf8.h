#pragma once
// UTF-8 code points: texts count and compare characters as code points. A byte that does not
// start a valid sequence reads as U+FFFD on its own.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct CodePoint {
    char32_t value;
    std::string_view bytes;  // the encoded character inside the text
};

std::vector<CodePoint> DecodeUtf8(std::string_view text);

}  // namespace kit
