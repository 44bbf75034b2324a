#pragma once
// Calligraphic characters for portraits, cards, seals and the title: glyphs of the bold serif
// CJK face rasterised on the CPU (no video needed), their edges roughened like ink on paper.
// Without the font a brush-stroke mark stands in, so nothing fails for want of a font.
#include <string_view>

#include "art/canvas.h"
#include "art/noise.h"

namespace art {

// Coverage of the text `utf8` (usually one character) set `size` pixels to the em, its ink box
// centred on `c`. `rough` (0..1) frays the edges.
Mask GlyphMask(std::string_view utf8, float size, Vec2 c, Rng& rng, float rough = 0.35f);

// True when the calligraphy face could be opened (otherwise glyphs are brush marks).
bool GlyphFontAvailable();

// The first code point of `utf8` and how many bytes it takes; {0, 0} when malformed.
struct CodePoint {
    uint32_t value = 0;
    int bytes = 0;
};
CodePoint DecodeUtf8(std::string_view utf8);

}  // namespace art
