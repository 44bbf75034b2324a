/*
 * Builds a seal as two masks, the inked body and the carving, and paints them in separate colours.
 * The body is a rounded rectangle whose edge and density are disturbed by noise. The border ring
 * and characters are gathered into the carving, both masks are turned by the same tilt, and the
 * carving is clipped to the body and cut out of it before painting. The generator is shared
 * throughout, so the order of draws affects the result.
 */
#include "art/seal.h"

#include <cmath>

#include "art/glyph.h"
#include "art/raster.h"

namespace art {

Mask SealBody(Rng& rng, Vec2 c, float hx, float hy, float corner) {
    Noise edge(rng.Next()), press(rng.Next());
    // Room for the chipped edge to bulge past the nominal sides; without it the bulges would be
    // cut off straight at the mask's border.
    float pad = 3;
    int x0 = int(std::floor(c.x - hx - pad)), y0 = int(std::floor(c.y - hy - pad));
    Mask m(x0, y0, int(std::ceil(2 * (hx + pad))) + 1, int(std::ceil(2 * (hy + pad))) + 1);
    float r = std::min({corner, hx, hy});
    // Chips grow with the seal but not below a scale of 2 pixels: a half side of 32 gives 3.2, one
    // of 10 gives 2.
    float es = std::max(2.f, std::min(hx, hy) / 10.f);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float px = float(x + x0) + 0.5f, py = float(y + y0) + 0.5f;
            float qx = std::fabs(px - c.x) - (hx - r), qy = std::fabs(py - c.y) - (hy - r);
            float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            float sd = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
            // The stone's edge is chipped: push it in and out a pixel or two.
            sd += (edge.Fbm(px / es, py / es, 2) - 0.5f) * 2.6f;
            float a = Clamp01(0.5f - sd);
            if (a <= 0) continue;
            // Uneven pressure: pale flecks where the paste did not take.
            float n = press.Fbm(px / 2.2f, py / 2.2f, 3);
            // Noise below 0.62 leaves the paste whole; from 0.78 up a quarter of it remains.
            a *= 1 - 0.75f * SmoothStep(0.62f, 0.78f, n);
            a *= 0.9f + 0.1f * press.At(px / 17.f + 50, py / 17.f);
            m.At(x, y) = a;
        }
    return m;
}

void StampSeal(Canvas& canvas, Rng& rng, Vec2 c, const Seal& seal) {
    float h = seal.size * 0.5f;
    Mask body = SealBody(rng, c, h, h, seal.size * 0.12f);
    // Carved marks are cut from the body; they show the carve colour.
    Mask carved;
    if (seal.border) {
        // At size 64 the line lies 6.4 pixels in and is 2.24 wide. Below about 34 the 1.2 floor
        // takes over, so the line does not thin away.
        float inset = seal.size * 0.1f, line = std::max(1.2f, seal.size * 0.035f);
        Mask outer = RoundRect(c, h - inset, h - inset, seal.size * 0.06f);
        Mask inner = RoundRect(c, h - inset - line, h - inset - line, seal.size * 0.04f);
        outer.Subtract(inner);
        // The carved line breaks in a place or two, as old seals do.
        Noise chip(rng.Next());
        // Where the noise is under 0.18 the line vanishes, and above 0.3 it is untouched.
        for (int y = 0; y < outer.h; ++y)
            for (int x = 0; x < outer.w; ++x)
                outer.At(x, y) *= SmoothStep(
                    0.18f, 0.3f, chip.At(float(x + outer.x0) / 7.f, float(y + outer.y0) / 7.f));
        carved = outer;
    }
    size_t n = seal.glyphs.size();
    // A border leaves less room for characters. At size 64 with two of them, inner is 42.24 and
    // each cell 21.12, so their centres sit 10.56 above and below the seal's centre.
    float inner = seal.size * (seal.border ? 0.66f : 0.8f);
    for (size_t i = 0; i < n; ++i) {
        float cell = inner / float(n);
        float gs = n == 1 ? inner * 0.92f : cell * 0.9f;
        Vec2 gc{c.x, c.y - inner * 0.5f + cell * (float(i) + 0.5f)};
        Mask g = GlyphMask(seal.glyphs[i], gs, gc, rng, 0.3f);
        // Stacked characters are cut wide so together they fill the square.
        if (n > 1) g = g.Scaled(gc, std::min(1.7f, inner / std::max(float(g.w), 1.f)), 1.f);
        carved = Mask::Union(carved, g);
    }
    // A nearly straight seal skips the turn, since resampling would soften its edges for nothing.
    if (std::fabs(seal.tilt) > 1e-4f) {
        // Rotate body and carving together about the centre, sampling bilinearly.
        auto rotate = [&](const Mask& src) {
            // A seal with neither border nor characters has no carving to turn.
            if (src.Empty()) return src;
            float cs = std::cos(seal.tilt), sn = std::sin(seal.tilt);
            // Half the diagonal plus a margin, so the corners still fit at any angle.
            float rad = std::sqrt(float(src.w * src.w + src.h * src.h)) * 0.5f + 2;
            Mask out(int(std::floor(c.x - rad)), int(std::floor(c.y - rad)), int(2 * rad) + 2,
                     int(2 * rad) + 2);
            for (int y = 0; y < out.h; ++y)
                for (int x = 0; x < out.w; ++x) {
                    float dx = float(x + out.x0) + 0.5f - c.x, dy = float(y + out.y0) + 0.5f - c.y;
                    // Each output pixel is turned back into the source, which leaves no holes. The
                    // half pixel taken off makes whole numbers fall on pixel centres, as the blend
                    // of four neighbours needs.
                    float sx = cs * dx + sn * dy + c.x - 0.5f, sy = -sn * dx + cs * dy + c.y - 0.5f;
                    int ix = int(std::floor(sx)), iy = int(std::floor(sy));
                    float fx = sx - float(ix), fy = sy - float(iy);
                    float v = src.Get(ix, iy) * (1 - fx) * (1 - fy) +
                              src.Get(ix + 1, iy) * fx * (1 - fy) +
                              src.Get(ix, iy + 1) * (1 - fx) * fy +
                              src.Get(ix + 1, iy + 1) * fx * fy;
                    out.At(x, y) = v;
                }
            return out;
        };
        body = rotate(body);
        carved = rotate(carved);
    }
    // Clipping comes first so that no carve colour is painted beyond the chipped edge; the paste
    // is then the body less what was carved.
    carved.Intersect(body);
    Mask paste = body;
    paste.Subtract(carved);
    canvas.Paint(paste, seal.ink);
    canvas.Paint(carved, seal.carve, 0.95f);
}

}  // namespace art
