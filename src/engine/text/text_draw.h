#pragma once
// Laying out and drawing a Text component: rich-text parsing, fonts, wrapping, alignment and a
// bounded cache of rendered runs.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/text/text.h"

struct SDL_Renderer;

namespace engine {
namespace text {

// Size the text needs; maxWidth < 0 lays it out on unbroken lines (explicit breaks only).
Vec2 Measure(const Text& t, float maxWidth);

// Draws `t` into its node rectangle. `localToScreen` maps the node's local space (relative to its
// pivot, y up) to window pixels (y down is folded into the map by the renderer); `alpha` is the
// product of the alphas above the node.
void Draw(SDL_Renderer* renderer, const Text& t, const Affine2& localToScreen, float alpha);

// The font file for a face (fontconfig, or the override setting) and its index in a collection;
// an empty path when no font is found (one error line names the package fonts-noto-cjk).
//
// Overrides, tried first: the environment variables INKBLADE_FONT_SANS / INKBLADE_FONT_SERIF,
// then the preference strings "font_sans" / "font_serif"; each holds a font file path,
// optionally followed by "#<index>" to pick a face inside a .ttc collection. An override file
// serves both weights (bold is then emboldened). A missing override file is reported and the
// installed font is used.
struct FontFace {
    std::string path;
    int index = 0;
    bool synthesizeBold = false;  // no true bold face: embolden the regular one
};
FontFace FontFile(Text::Font font, bool bold = false);

// Forgets the chosen font files, the open fonts and the laid-out texts, so changed settings
// take effect; releases the cached runs too (their renderer must still be alive).
void ReloadFonts();

// Releases every cached run (the renderer is going away). Call it before destroying the
// renderer the texts were drawn with.
void ReleaseCache();

// The run cache: one texture per (font, pixel size, style, outline, run text), least recently
// used evicted first once either bound is passed.
struct CacheStats {
    int64_t hits = 0;            // runs found in the cache
    int64_t misses = 0;          // runs not found
    int64_t rasterisations = 0;  // runs rendered into a texture
    int64_t evictions = 0;
    int64_t runs = 0;          // runs held now
    int64_t bytes = 0;         // their texture bytes
    int64_t layoutHits = 0;    // texts whose layout was already known
    int64_t layoutMisses = 0;  // texts laid out afresh
};
CacheStats GetCacheStats();
void ResetCacheStats();  // zeroes the counters (not the contents)
inline constexpr int64_t kDefaultMaxRuns = 4096;
inline constexpr int64_t kDefaultMaxBytes = 64ll << 20;
void SetCacheLimits(int64_t maxRuns, int64_t maxBytes);

}  // namespace text
}  // namespace engine
