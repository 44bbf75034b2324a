#pragma once
// The rich-text tags of the game's strings, turned into styled runs and line breaks. Pure: no
// fonts, no drawing.
//
//   <color=#RRGGBB> <color=#RRGGBBAA> <#RRGGBB> <#RRGGBBAA>  ... </color>
//   <size=90%> (of the current size)  <size=120> (absolute, the text's units)  ... </size>
//   <b> <i> <u> <s>  ... </b> </i> </u> </s>
//   "\r\n", "\n" (and a lone "\r") break the line.
//
// Tags nest with one stack per kind, so "<b><color=#F00>x</b>y</color>" is legal. A closing tag
// with nothing open, an unknown tag, a malformed value or an unclosed "<" is kept as literal text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::text {

// The same bits as Text::FontStyle.
enum RunFlag : uint32_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrike = 8 };

struct RunStyle {
    float size = 36;
    uint32_t flags = 0;
    bool hasColor = false;  // false: the text component's own colour
    Color color;
    bool operator==(const RunStyle&) const = default;
};

struct RichRun {
    std::string text;  // empty for a line break
    RunStyle style;    // for a break: the style in force there (sizes an empty line)
    bool lineBreak = false;
};

// Adjacent text with the same style comes out as one run. With `richText` off every character
// is literal (line breaks still break).
std::vector<RichRun> ParseRichText(std::string_view text, float baseSize, uint32_t baseFlags,
                                   bool richText);

// Sizes are kept within this range whatever the tags ask for, so nested percentages cannot run
// away.
inline constexpr float kMaxRunSize = 4096.f;

}  // namespace engine::text
