#pragma once
// Laying out and drawing a Text component: rich-text parsing, fonts, wrapping, alignment and a
// bounded cache of rendered runs.
#include <string>

#include "engine/core/math.h"
#include "engine/render/text.h"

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
struct FontFace {
    std::string path;
    int index = 0;
};
FontFace FontFile(Text::Font font, bool bold = false);

// Releases every cached run (the renderer is going away).
void ReleaseCache();

}  // namespace text
}  // namespace engine
