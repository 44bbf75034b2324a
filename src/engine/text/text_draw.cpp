#include "engine/text/text_draw.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/text/fonts.h"
#include "engine/text/layout.h"
#include "engine/text/run_cache.h"
#include "engine/text/text.h"

namespace engine::text {

static_assert(uint32_t{kBold} == Text::Bold && uint32_t{kItalic} == Text::Italic &&
                  uint32_t{kUnderline} == Text::Underline &&
                  uint32_t{kStrike} == Text::Strikethrough,
              "rich-text flags and font styles share their bits");

namespace {

constexpr int kMaxPixelSize = 512;     // larger text is drawn magnified
constexpr float kMaxRunPixels = 8192;  // widest run texture (GPU texture limits)
constexpr float kOutlinePerPixel = 1.f / 18.f;
constexpr float kUnderlineDrop = 0.12f;  // below the baseline, in ems
constexpr float kStrikeRise = 0.34f;     // above the baseline, in ems
constexpr float kLineThickness = 0.06f;  // of both lines, in ems

// Pixel sizes in coarse steps above 32 px, so text that scales in an animation re-uses a few
// rasterisations; the step error is hidden by drawing the texture at the exact size.
int QuantisePx(float px) {
    int p = static_cast<int>(std::lround(px));
    int step = p < 32 ? 1 : p < 64 ? 2 : p < 128 ? 4 : p < 256 ? 8 : 16;
    p = (p + step / 2) / step * step;
    return std::clamp(p, 1, kMaxPixelSize);
}

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

struct Painter {
    SDL_Renderer* renderer;
    const Affine2& m;
    bool axisAligned;

    // A textured rectangle whose top-left corner is `topLeft` (local, y up) and whose size is
    // `size` local units.
    void Quad(const RunTexture& run, Vec2 topLeft, Vec2 size, Color tint) const {
        if (!run.texture) return;
        SDL_Color c = ToSdl(tint);
        if (c.a == 0) return;
        Vec2 corners[4] = {topLeft,
                           {topLeft.x + size.x, topLeft.y},
                           {topLeft.x + size.x, topLeft.y - size.y},
                           {topLeft.x, topLeft.y - size.y}};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // SDL_RenderGeometry tints by the vertex colours; the texture's own mod is set to the
        // same tint because the software renderer turns quads into copies that apply (and
        // restore) it, and an unchanged mod spares it rebuilding its blitter every time.
        SDL_SetTextureColorMod(run.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(run.texture, c.a);
        Submit(run.texture, corners, uv, c);
    }

    // A flat band from x0 to x1 between y0 and y1 (local, y up).
    void Band(float x0, float x1, float y0, float y1, Color color) const {
        SDL_Color c = ToSdl(color);
        if (c.a == 0 || x1 <= x0) return;
        SDL_BlendMode oldMode;
        Uint8 r, g, b, a;
        SDL_GetRenderDrawBlendMode(renderer, &oldMode);
        SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        if (axisAligned) {
            // Whole pixels, at least one row: a hairline never vanishes between rows.
            Vec2 p0 = m.Apply({x0, y0}), p1 = m.Apply({x1, y1});
            float left = std::round(std::min(p0.x, p1.x)), right = std::round(std::max(p0.x, p1.x));
            float top = std::round(std::min(p0.y, p1.y)), bottom = std::round(std::max(p0.y, p1.y));
            SDL_FRect rect{left, top, right - left, std::max(1.f, bottom - top)};
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer, &rect);
        } else {
            Vec2 corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
            const SDL_FPoint uv[4] = {};
            Submit(nullptr, corners, uv, c);
        }
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_SetRenderDrawBlendMode(renderer, oldMode);
    }

    void Submit(SDL_Texture* tex, const Vec2 (&corners)[4], const SDL_FPoint (&uv)[4],
                SDL_Color color) const {
        SDL_Vertex v[4];
        Vec2 snap{0, 0};
        if (axisAligned && tex) {
            // Whole-pixel placement keeps glyphs as sharp as they were rasterised.
            Vec2 p = m.Apply(corners[0]);
            snap = Vec2{std::round(p.x), std::round(p.y)} - p;
        }
        for (int k = 0; k < 4; ++k) {
            Vec2 p = m.Apply(corners[k]) + snap;
            v[k].position = {p.x, p.y};
            v[k].color = color;
            v[k].tex_coord = uv[k];
        }
        static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, tex, v, 4, kIndices, 6);
    }
};

// The scale the text is rasterised at: the whole transform's, less the nodes that scale it like
// a picture (their scale magnifies the rasterised runs instead).
float RasterScale(const Text& t, float scale) {
    const Node* n = t.node();
    for (int k = 0; k < t.pictureScaleLevels && n; ++k, n = n->parent()) {
        const float s = std::sqrt(std::fabs(n->localScale.x * n->localScale.y));
        if (!(s > 1e-4f)) return scale;  // drawn at no size at all; nothing to keep apart
        scale /= s;
    }
    return std::isfinite(scale) ? scale : 0.f;
}

void DrawRun(const Painter& paint, const Text& t, const PlacedRun& run, Vec2 origin, float scale,
             float rasterScale, float alpha) {
    const RunStyle& st = run.style;
    if (!(st.size * scale >= 1) || !(st.size * rasterScale >= 1)) return;  // under a pixel
    int px = QuantisePx(st.size * rasterScale);
    float expected = run.width / st.size * static_cast<float>(px);
    if (expected > kMaxRunPixels)
        px = std::max(1, static_cast<int>(static_cast<float>(px) * kMaxRunPixels / expected));
    float unitsPerPx = st.size / static_cast<float>(px);

    Color color = st.hasColor ? st.color : t.color;
    color.a = (st.hasColor ? st.color.a : 1.f) * t.color.a * alpha;
    float left = origin.x + run.x;
    float baseline = origin.y;

    FaceRef face = ResolveFace(t.font, st.flags & kBold);
    bool italic = st.flags & kItalic;
    if (!run.text.empty() && face.slot >= 0) {
        TTF_Font* font = GetFont(face.slot, px, face.synthBold, italic, 0);
        float ascentPx = font ? static_cast<float>(TTF_FontAscent(font)) : 0.f;
        RunKey key{face.slot, px, face.synthBold, italic, 0, run.text};
        if (t.outline) {
            int o = std::max(1, static_cast<int>(std::lround(px * kOutlinePerPixel)));
            key.outline = o;
            // The outlined render is larger by o pixels on every side.
            if (const RunTexture* r = GetRun(paint.renderer, key)) {
                Color rim = t.outlineColor;
                rim.a *= color.a;
                paint.Quad(*r, {left - o * unitsPerPx, baseline + (ascentPx + o) * unitsPerPx},
                           Vec2{float(r->width), float(r->height)} * unitsPerPx, rim);
            }
            key.outline = 0;
        }
        if (const RunTexture* r = GetRun(paint.renderer, key))
            paint.Quad(*r, {left, baseline + ascentPx * unitsPerPx},
                       Vec2{float(r->width), float(r->height)} * unitsPerPx, color);
    }
    float thick = std::max(st.size * kLineThickness, 1.f / scale);
    if (st.flags & kUnderline) {
        float y = baseline - st.size * kUnderlineDrop;
        paint.Band(left, left + run.width, y - thick / 2, y + thick / 2, color);
    }
    if (st.flags & kStrike) {
        float y = baseline + st.size * kStrikeRise;
        paint.Band(left, left + run.width, y - thick / 2, y + thick / 2, color);
    }
}

}  // namespace

Vec2 Measure(const Text& t, float maxWidth) {
    auto layout = CachedLayout(LayoutRequest::From(t, maxWidth));
    return {layout->width, layout->height};
}

void Draw(SDL_Renderer* renderer, const Text& t, const Affine2& localToScreen, float alpha) {
    if (!renderer || t.text.empty() || !(alpha > 0) || !(t.color.a > 0)) return;
    float scale = std::sqrt(std::fabs(localToScreen.Determinant()));
    if (!(scale > 1e-4f) || !std::isfinite(scale)) return;
    if (!FontsAvailable()) return;
    Rect rect = t.node() ? t.node()->rect() : Rect{};
    auto layout = CachedLayout(LayoutRequest::From(t, t.wrap ? rect.width : -1));
    const Affine2& m = localToScreen;
    Painter paint{renderer, m, std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f};
    const float rasterScale = RasterScale(t, scale);
    for (size_t i = 0; i < layout->lines.size(); ++i) {
        Vec2 origin = LineOrigin(*layout, i, t.alignment, rect);
        for (const PlacedRun& run : layout->lines[i].runs)
            DrawRun(paint, t, run, origin, scale, rasterScale, Clamp01(alpha));
    }
}

void ReleaseCache() {
    ReleaseRuns();
}

void ReloadFonts() {
    ReleaseRuns();
    CloseFonts();
    ClearLayoutCache();
}

CacheStats GetCacheStats() {
    RunCounters r = GetRunCounters();
    LayoutCounters l = LayoutCacheCounters();
    CacheStats s;
    s.hits = r.hits;
    s.misses = r.misses;
    s.rasterisations = r.rasterisations;
    s.evictions = r.evictions;
    s.runs = r.runs;
    s.bytes = r.bytes;
    s.layoutHits = l.hits;
    s.layoutMisses = l.misses;
    return s;
}

void ResetCacheStats() {
    ResetRunCounters();
    LayoutCacheCounters() = {};
}

void SetCacheLimits(int64_t maxRuns, int64_t maxBytes) {
    SetRunLimits(maxRuns, maxBytes);
}

}  // namespace engine::text
