#pragma once
// Pixel loops for the software renderer's own surface: flat and textured parallelograms with one
// colour, blended over what is there. SDL's software blitters take several times longer for a
// tinted or faded copy (and rebuild their blit map whenever the tint changes), its rectangle
// fill bypasses the cache, and its triangle filler works in fixed point that overflows for
// shapes reaching far outside the window. Pixels are 32-bit with alpha in the top byte, then
// red, green, blue (SDL's ARGB8888).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixel_rect.h"

namespace engine {

// A picture with its colours multiplied by its alpha, in the surface's byte order.
struct PremulImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // Per row, the first texel that is not fully transparent and one past the last (two
    // entries a row), so a copy skips a round token's empty corners; empty when not worked out.
    std::vector<uint16_t> rowExtents;
    size_t bytes() const {
        return pixels.size() * sizeof(uint32_t) + rowExtents.size() * sizeof(uint16_t);
    }
};

struct SoftSurface {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;  // pixels from one row to the next
};

// The parallelogram origin + s * edgeS + t * edgeT, s and t in [0, 1), in window pixels; a pixel
// belongs to it when its centre does. `texel*` place the source picture in the same terms, in
// its pixels: the texel under origin, and how far it moves along each edge.
struct SoftQuad {
    Vec2 origin, edgeS, edgeT;
    Vec2 texel, texelS, texelT;
};

// The axis-aligned box round the parallelogram origin + s * edgeS + t * edgeT, s and t in
// [0, 1], in doubles; finite() is false when a corner is not.
struct CornerBox {
    double x0, y0, x1, y1;
    CornerBox(Vec2 origin, Vec2 edgeS, Vec2 edgeT);
    bool finite() const;
};

// Straight-alpha colour bytes to the premultiplied surface order.
uint32_t PremultipliedArgb(Color32 c);
// A straight-alpha picture (r in the low byte) premultiplied into surface order.
PremulImage Premultiply(int width, int height, const uint32_t* abgr);
// The same picture resampled to w x h: a tent filter as wide as a source or target pixel,
// whichever is larger, so shrinking averages and enlarging interpolates.
PremulImage Resample(const PremulImage& source, int w, int h);

// Multiplies every pixel's colour by `tint`'s (its alpha is ignored).
void Tint(PremulImage& image, Color32 tint);
// Multiplies every pixel by k / 255 (k 0..255), rounded as a faded draw rounds it.
void Fade(PremulImage& image, uint8_t k);
// Works out `rowExtents` for the picture as it now is (after any tint).
void FindRowExtents(PremulImage& image);

// Blends `color` (straight alpha) over the quad, inside `clip`.
void SoftFill(const SoftSurface& target, const PixelRect& clip, const SoftQuad& quad,
              Color32 color);
// Blends `image`, tinted by `tint` (straight alpha, multiplying), over the quad, inside `clip`;
// texels are sampled nearest, a one-to-one mapping copies them exactly.
void SoftBlend(const SoftSurface& target, const PixelRect& clip, const SoftQuad& quad,
               const PremulImage& image, Color32 tint);

}  // namespace engine
