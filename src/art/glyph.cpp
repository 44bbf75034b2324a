#include "art/glyph.h"

#include <algorithm>
#include <cmath>

#include "art/brush.h"
#include "engine/text/glyph_raster.h"
#include "engine/text/utf8.h"

namespace art {

namespace {
constexpr auto kFace = engine::Text::Font::Serif;

// A stand-in character of three or four brush strokes, chosen by the code point.
Mask BrushMark(uint32_t cp, float size, Vec2 c, Rng& rng) {
    Rng pick(cp * 0x9E3779B97F4A7C15ull + 17);
    float h = size * 0.42f;
    Brush b;
    b.width = size * 0.11f;
    b.dry = 0.3f;
    Mask m;
    // A horizontal, a falling vertical and a sweep; the code point bends each a little.
    float tilt = pick.Range(-0.08f, 0.08f) * h;
    m = Mask::Union(m, Stroke({{c.x - h, c.y - h * 0.45f + tilt},
                               {c.x, c.y - h * 0.5f},
                               {c.x + h, c.y - h * 0.55f - tilt}},
                              b, rng));
    float vx = c.x + pick.Range(-0.2f, 0.2f) * h;
    m = Mask::Union(m,
                    Stroke({{vx, c.y - h * 0.9f}, {vx, c.y}, {vx + h * 0.05f, c.y + h}}, b, rng));
    m = Mask::Union(m, Stroke({{vx - h * 0.1f, c.y + h * 0.05f},
                               {c.x - h * 0.5f, c.y + h * 0.55f},
                               {c.x - h * 0.95f, c.y + h * 0.8f}},
                              b, rng));
    Brush dot = b;
    dot.width = size * 0.14f;
    dot.lift = 0.6f;
    dot.dry = 0;
    float dx = pick.Float() < 0.5f ? 0.55f : 0.7f;
    m = Mask::Union(
        m,
        Stroke({{c.x + h * dx * 0.7f, c.y + h * 0.1f}, {c.x + h * dx, c.y + h * 0.45f}}, dot, rng));
    return m;
}
}  // namespace

CodePoint DecodeUtf8(std::string_view s) {
    if (s.empty()) return {};
    const engine::text::Utf8Char c = engine::text::DecodeUtf8At(s, 0);
    if (!c.valid) return {};
    return {static_cast<uint32_t>(c.value), static_cast<int>(c.length)};
}

bool GlyphFontAvailable() {
    return engine::text::RasterFaceAvailable(kFace, true);
}

Mask GlyphMask(std::string_view utf8, float size, Vec2 c, Rng& rng, float rough) {
    CodePoint cp = DecodeUtf8(utf8);
    Mask g;
    if (cp.bytes > 0) {
        engine::text::Coverage run =
            engine::text::RasterizeRun(kFace, true, utf8, std::max(4, int(std::lround(size))));
        if (!run.Empty()) {
            g = Mask(0, 0, run.width, run.height);
            for (int y = 0; y < g.h; ++y)
                for (int x = 0; x < g.w; ++x)
                    g.At(x, y) = run.alpha[size_t(y) * size_t(run.width) + size_t(x)];
        }
    }
    if (g.Empty()) return BrushMark(cp.value, size, c, rng);
    g.x0 = int(std::lround(c.x - float(g.w) * 0.5f));
    g.y0 = int(std::lround(c.y - float(g.h) * 0.5f));
    if (rough <= 0) return g;
    // The type face is cut, not written: bend its straight strokes a little as a hand would,
    // fray the edges and let the brush run dry in streaks here and there.
    Noise warp(rng.Next()), fray(rng.Next()), dry(rng.Next()), patch(rng.Next());
    float amp = size / 70.f * rough, ws = std::max(4.f, size / 9.f);
    float fs = std::max(1.2f, size / 60.f);
    float ang = rng.Range(-0.15f, 0.15f);
    Vec2 along{std::cos(ang), std::sin(ang)};
    int pad = int(std::ceil(amp)) + 1;
    Mask out(g.x0 - pad, g.y0 - pad, g.w + 2 * pad, g.h + 2 * pad);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float px = float(x + out.x0) + 0.5f, py = float(y + out.y0) + 0.5f;
            float dx = (warp.At(px / ws, py / ws) - 0.5f) * 2 * amp;
            float dy = (warp.At(px / ws + 40, py / ws) - 0.5f) * 2 * amp;
            float a = g.Sample(px + dx, py + dy);
            if (a <= 0) continue;
            float n = fray.Fbm(px / fs, py / fs, 2) - 0.5f;
            a = Clamp01((a - 0.5f + n * rough) * 1.6f + 0.5f);
            // Streaks run along one direction: noise stretched across it.
            float u = (px * along.x + py * along.y) / (fs * 14),
                  v = (py * along.x - px * along.y) / (fs * 1.4f);
            // ...and only in patches, where the brush had run low.
            float low = SmoothStep(0.55f, 0.7f, patch.At(px / (size * 0.25f), py / (size * 0.25f)));
            a *= 1 - 0.85f * rough * low * SmoothStep(0.6f, 0.75f, dry.Fbm(u, v, 2));
            out.At(x, y) = a;
        }
    return out;
}

}  // namespace art
