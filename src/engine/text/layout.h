#pragma once
// Laying out a text: its rich runs broken into lines that fit a width (CJK between any two
// characters, other scripts at spaces, never before closing punctuation), every run sitting on
// its line's baseline. Layouts are kept in a bounded cache keyed by everything that changes
// them, so measuring or drawing the same text again costs a lookup.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"

namespace engine::text {

struct PlacedRun {
    std::string text;  // valid UTF-8, no control characters
    RunStyle style;
    float x = 0;  // from the line's left end
    float width = 0;
    float ascent = 0, descent = 0;
};

struct LaidLine {
    std::vector<PlacedRun> runs;
    float width = 0;  // spaces a wrapped line ends on do not count
    float ascent = 0, descent = 0;
    float baseline = 0;  // from the top of the block, downwards
};

struct TextLayout {
    std::vector<LaidLine> lines;  // none for an empty text
    float width = 0;              // of the widest line
    float height = 0;             // top of the first line to the bottom of the last
};

struct LayoutRequest {
    std::string_view text;
    float fontSize = 36;
    uint32_t fontStyle = 0;
    Text::Font font = Text::Font::Sans;
    bool richText = true;
    float lineSpacing = 1;  // multiplies the distance from one line's top to the next
    float maxWidth = -1;    // <= 0: lines break only where the text says
    static LayoutRequest From(const Text& t, float maxWidth);
};

TextLayout BuildLayout(const LayoutRequest& request);
std::shared_ptr<const TextLayout> CachedLayout(const LayoutRequest& request);
void ClearLayoutCache();
struct LayoutCounters {
    int64_t hits = 0, misses = 0;
};
LayoutCounters& LayoutCacheCounters();
inline constexpr size_t kMaxCachedLayouts = 2048;

// The left end of line `line`'s baseline in the node's local space (y up), for the text
// aligned in `rect` (also local, lower-left corner first).
Vec2 LineOrigin(const TextLayout& layout, size_t line, Text::Alignment alignment, const Rect& rect);

}  // namespace engine::text
