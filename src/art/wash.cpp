/*
 * Builds soft-edged ink masks pixel by pixel and paints the paper they lie on. Each mask function
 * sizes a Mask to the area it can touch, in canvas pixels, and fills it from a distance or slope
 * roughened by noise. Soak reworks such a mask in place, while PaperGround paints straight onto a
 * canvas. Randomness comes from the caller's Rng, so an added or reordered draw changes what
 * follows it.
 */
#include "art/wash.h"

#include <cmath>

#include "art/brush.h"
#include "art/palette.h"

namespace art {

Mask RadialWash(Vec2 c, float rx, float ry, float core, Rng& rng, float rag, float mottle) {
    Noise rim(rng.Next()), blot(rng.Next());
    float grow = 1 + rag;
    int x0 = int(std::floor(c.x - rx * grow)) - 1, y0 = int(std::floor(c.y - ry * grow)) - 1;
    int x1 = int(std::ceil(c.x + rx * grow)) + 1, y1 = int(std::ceil(c.y + ry * grow)) + 1;
    Mask m(x0, y0, x1 - x0, y1 - y0);
    float blotScale = std::max(6.f, std::min(rx, ry) / 3.f);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float px = (float(x + x0) + 0.5f - c.x) / rx, py = (float(y + y0) + 0.5f - c.y) / ry;
            float d = std::sqrt(px * px + py * py);
            float ang = std::atan2(py, px);
            // Noise on the unit circle, so the rim has no seam at angle pi.
            float bend = rim.At(std::cos(ang) * 2.2f + 5, std::sin(ang) * 2.2f + 5) - 0.5f;
            // A positive bend pushes the rim outwards. With rag 0.1 and a bend of 0.5 the divisor
            // is 1.1, so the wash ends 1.1 radii out, which is the room `grow` left in the box.
            d /= 1 + rag * 2 * bend;
            float v = 1 - SmoothStep(core, 1.f, d);
            if (v <= 0) continue;
            if (mottle > 0)
                v *= 1 - mottle * blot.Fbm(float(x + x0) / blotScale, float(y + y0) / blotScale, 3);
            m.At(x, y) = v;
        }
    return m;
}

Mask LinearWash(float x, float y, float w, float h, Vec2 dir, float from, float to, Rng& rng,
                float mottle) {
    Noise blot(rng.Next());
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    Mask m(x0, y0, int(std::ceil(x + w)) - x0, int(std::ceil(y + h)) - y0);
    // Project onto the direction; the box's extreme projections map to 0..1.
    float p0 = std::min({0.f, dir.x * w, dir.y * h, dir.x * w + dir.y * h});
    // For dir (0, -1) and h 100 the projections run from -100 to 0, so the bottom edge gets t = 0
    // and `from`, the top edge t = 1 and `to`.
    float p1 = std::max({0.f, dir.x * w, dir.y * h, dir.x * w + dir.y * h});
    float scale = std::max(8.f, std::min(w, h) / 3.f);
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i) {
            float lx = float(x0 + i) + 0.5f - x, ly = float(y0 + j) + 0.5f - y;
            // The floor of 1e-3 avoids a division by zero when the box has no extent along dir.
            float t = Clamp01((lx * dir.x + ly * dir.y - p0) / std::max(p1 - p0, 1e-3f));
            float s = t * t * (3 - 2 * t);
            float v = from + (to - from) * s;
            if (mottle > 0)
                v *= 1 - mottle * blot.Fbm(float(x0 + i) / scale, float(y0 + j) / scale, 3);
            m.At(i, j) = Clamp01(v);
        }
    return m;
}

Mask Hills(int width, float ridgeY, float amplitude, float depth, Rng& rng, float peakiness) {
    Noise ridge(rng.Next()), blot(rng.Next());
    int y0 = int(std::floor(ridgeY - amplitude)) - 2;
    int y1 = int(std::ceil(ridgeY + amplitude + depth)) + 2;
    Mask m(0, y0, width, y1 - y0);
    float phase = rng.Range(0, 100);
    for (int x = 0; x < width; ++x) {
        float fx = float(x) / float(width);
        float n = ridge.Fbm(fx * 4.5f + phase, 0.5f, 5);
        // Stretch the noise to its full range and sharpen it into peaks.
        float peak = std::pow(Clamp01((n - 0.28f) / 0.44f), peakiness);
        // More noise means a higher crest, since y grows downwards: peak 0 puts it at ridgeY +
        // amplitude, peak 1 at ridgeY - amplitude. The mask's rows were sized from these two
        // limits.
        float crest = ridgeY + amplitude - 2 * amplitude * peak;
        for (int y = 0; y < m.h; ++y) {
            float py = float(y + y0) + 0.5f;
            float below = py - crest;
            if (below < -1) continue;
            // Coverage climbs from 0 to 1 between half a pixel above the crest and half a pixel
            // below it, which smooths the ridge line.
            float edge = Clamp01(below + 0.5f);
            // Darkest just under the crest, thinning out to nothing `depth` below it.
            float fade = 1 - SmoothStep(0.f, depth, below);
            float v = edge * std::pow(fade, 0.7f);
            v *= 1 - 0.3f * blot.Fbm(float(x) / 14.f, py / 9.f, 2);
            m.At(x, y) = v;
        }
    }
    return m;
}

// Noise is read at canvas positions through the mask's origin, so moving a mask before soaking
// changes its pattern. Blotches stretch 2.5 times wider than tall.
void Soak(Mask& m, Rng& rng, float amount, float scale) {
    Noise fibre(rng.Next());
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            m.At(x, y) *= 1 - amount * fibre.Fbm(float(x + m.x0) / (scale * 2.5f),
                                                 float(y + m.y0) / scale, 2);
}

void PaperGround(Canvas& canvas, Rng& rng, Color base, bool tile) {
    int w = canvas.width(), h = canvas.height();
    canvas.Fill(base);
    // Grain: long horizontal fibres (anisotropic noise) in paper shade and a lighter speckle.
    int cells = 16;
    // With `tile` the periods match the cells laid across the canvas, 16 and 64. The fibres'
    // vertical factor of 3 makes 48 cells, a whole multiple of 16, so they wrap there too.
    Noise fibre(rng.Next(), tile ? cells : 0), speck(rng.Next(), tile ? cells * 4 : 0);
    Mask shade(0, 0, w, h), light(0, 0, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float fx = float(x) / float(w) * float(cells), fy = float(y) / float(h) * float(cells);
            float f = fibre.Fbm(fx, fy * 3.f, 4);
            float s = speck.At(float(x) / float(w) * float(cells * 4),
                               float(y) / float(h) * float(cells * 4));
            shade.At(x, y) = SmoothStep(0.45f, 0.85f, f) * 0.55f;
            light.At(x, y) = SmoothStep(0.7f, 1.f, s) * 0.35f;
        }
    canvas.Paint(shade, kPaperShade);
    canvas.Paint(light, Hex(0xF7F2E6));
    // A few long fibres, drawn again one tile over where they cross an edge.
    Brush hair;
    hair.width = 1.1f;
    hair.rag = 0.3f;
    hair.dry = 0;
    hair.grain = 0;
    hair.wetEdge = 0;
    hair.entry = 0.3f;
    hair.tip = 0.2f;
    int count = w * h / 2600;
    for (int i = 0; i < count; ++i) {
        Vec2 a{rng.Range(0, float(w)), rng.Range(0, float(h))};
        // Fibres lie within half a radian of horizontal, and about half of them are drawn right to
        // left.
        float ang = rng.Range(-0.5f, 0.5f) + (rng.Float() < 0.5f ? 0.f : 3.14159f);
        float len = rng.Range(8, 26);
        Vec2 mid = a + Vec2{std::cos(ang), std::sin(ang)} * (len * 0.5f) +
                   Vec2{rng.Signed(), rng.Signed()} * 2.f;
        Vec2 b = a + Vec2{std::cos(ang + rng.Signed() * 0.4f), std::sin(ang)} * len;
        Mask m = Stroke({a, mid, b}, hair, rng);
        float op = rng.Range(0.1f, 0.22f);
        Color c = rng.Float() < 0.6f ? kInkWash : Hex(0xFAF6EC);
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                if (!tile && (ox || oy)) continue;
                // Each copy is shifted from the unmoved mask; shifting m itself would add up the
                // offsets.
                Mask moved = m;
                moved.x0 += ox * w;
                moved.y0 += oy * h;
                canvas.Paint(moved, c, op);
            }
    }
}

}  // namespace art
