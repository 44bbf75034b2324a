#include "art/glyph.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <string>

#include "art/brush.h"
#include "engine/core/log.h"
#include "engine/text/text_draw.h"

namespace art {

namespace {
// Pictures are painted on the main thread and on the warm-up thread; the one face is resized
// per glyph, so one glyph at a time uses it.
std::mutex& FaceMutex() {
    static std::mutex m;
    return m;
}

// The calligraphy face, opened once for the life of the program; resized per glyph.
TTF_Font* Face() {
    std::lock_guard<std::mutex> lock(FaceMutex());
    static bool tried = false;
    static TTF_Font* font = nullptr;
    if (tried) return font;
    tried = true;
    engine::text::FontFace face = engine::text::FontFile(engine::Text::Font::Serif, true);
    if (face.path.empty()) {
        engine::Log::Error("art: no calligraphy face; characters are drawn as brush marks");
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Log::Error(std::string("art: SDL_ttf would not start (") + TTF_GetError() +
                           "); characters are drawn as brush marks");
        return nullptr;
    }
    font = TTF_OpenFontIndex(face.path.c_str(), 64, face.index);
    if (!font)
        engine::Log::Error("art: cannot open the font " + face.path + " (" + TTF_GetError() +
                           "); characters are drawn as brush marks");
    return font;
}

// The alpha of a rendered run, cropped to its ink.
Mask RenderRun(TTF_Font* font, std::string_view utf8, int px) {
    if (TTF_SetFontSize(font, px) != 0) return {};
    std::string text(utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) return {};
    Mask m;
    if (SDL_LockSurface(conv) == 0) {
        int minx = conv->w, miny = conv->h, maxx = -1, maxy = -1;
        auto alpha = [&](int x, int y) {
            auto* row = static_cast<const uint8_t*>(conv->pixels) + size_t(y) * conv->pitch;
            uint32_t v;
            std::memcpy(&v, row + size_t(x) * 4, 4);
            return float(v >> 24) / 255.f;
        };
        for (int y = 0; y < conv->h; ++y)
            for (int x = 0; x < conv->w; ++x)
                if (alpha(x, y) > 0) {
                    minx = std::min(minx, x);
                    maxx = std::max(maxx, x);
                    miny = std::min(miny, y);
                    maxy = std::max(maxy, y);
                }
        if (maxx >= 0) {
            m = Mask(0, 0, maxx - minx + 1, maxy - miny + 1);
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x)
                    m.At(x, y) = alpha(x + minx, y + miny);
        }
        SDL_UnlockSurface(conv);
    }
    SDL_FreeSurface(conv);
    return m;
}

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
    auto b0 = static_cast<unsigned char>(s[0]);
    int n = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (n == 0 || int(s.size()) < n) return {};
    uint32_t v = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int i = 1; i < n; ++i) {
        auto b = static_cast<unsigned char>(s[size_t(i)]);
        if ((b >> 6) != 2) return {};
        v = (v << 6) | (b & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return {};
    return {v, n};
}

bool GlyphFontAvailable() {
    return Face() != nullptr;
}

Mask GlyphMask(std::string_view utf8, float size, Vec2 c, Rng& rng, float rough) {
    CodePoint cp = DecodeUtf8(utf8);
    TTF_Font* font = Face();
    Mask g;
    if (font) {
        std::lock_guard<std::mutex> lock(FaceMutex());
        if (cp.bytes > 0 && TTF_GlyphIsProvided32(font, cp.value))
            g = RenderRun(font, utf8, std::max(4, int(std::lround(size))));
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
