#pragma once
// The painter's surfaces: a coverage mask (one float a pixel over a box of the canvas) and a
// float RGBA canvas that composites masks source-over. Brushes, washes and glyphs all produce
// masks; the canvas decides colour and opacity.
#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace art {

using engine::Picture;

using engine::Color;
using engine::Vec2;

// Coverage in [0, 1] over the box [x0, x0 + w) x [y0, y0 + h) of canvas pixels.
struct Mask {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> a;

    Mask() = default;
    Mask(int x0_, int y0_, int w_, int h_)
        : x0(x0_), y0(y0_), w(std::max(w_, 0)), h(std::max(h_, 0)), a(size_t(w) * h, 0.f) {}
    bool Empty() const { return a.empty(); }
    float& At(int lx, int ly) { return a[size_t(ly) * w + lx]; }
    float At(int lx, int ly) const { return a[size_t(ly) * w + lx]; }
    // Coverage at a canvas pixel; 0 outside the box.
    float Get(int x, int y) const {
        int lx = x - x0, ly = y - y0;
        return lx < 0 || ly < 0 || lx >= w || ly >= h ? 0.f : At(lx, ly);
    }
    void Scale(float k) {
        for (float& v : a)
            v *= k;
    }
    // Soft edges: three box passes each way (close to a Gaussian of sigma ~ radius / 1.7).
    // The box grows by the radius on every side so nothing is cut off.
    void Blur(int radius);
    // The mask stretched by (sx, sy) about the canvas point `c`, sampled bilinearly.
    Mask Scaled(Vec2 c, float sx, float sy) const;
    // Coverage at a canvas position between pixel centres (bilinear).
    float Sample(float x, float y) const;
    // The union of two masks (per-pixel maximum) over the box that holds both.
    static Mask Union(const Mask& p, const Mask& q);
    // Keeps the coverage where `keep` covers (multiplies).
    void Intersect(const Mask& keep);
    // Removes the coverage of `cut` (multiplies by 1 - cut).
    void Subtract(const Mask& cut);
};

// Premultiplied float RGBA, rows top to bottom, transparent when new.
class Canvas {
  public:
    Canvas(int width, int height)
        : w_(width), h_(height), px_(size_t(width) * height, Color(0, 0, 0, 0)) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // Source-over of `c` (straight colour) through the mask, scaled by `opacity`.
    void Paint(const Mask& m, Color c, float opacity = 1.f);
    // Source-over with a colour per pixel (straight colour; its alpha multiplies the mask).
    template <class Shader>
    void PaintShaded(const Mask& m, Shader&& colorAt, float opacity = 1.f) {
        int xa = std::max(m.x0, 0), xb = std::min(m.x0 + m.w, w_);
        int ya = std::max(m.y0, 0), yb = std::min(m.y0 + m.h, h_);
        for (int y = ya; y < yb; ++y)
            for (int x = xa; x < xb; ++x) {
                float k = m.At(x - m.x0, y - m.y0) * opacity;
                if (k <= 0) continue;
                Color c = colorAt(x, y);
                Over(x, y, c, k * c.a);
            }
    }
    // Source-over of another canvas of the same size, optionally through a clip mask.
    void Composite(const Canvas& top, const Mask* clip = nullptr);
    // Destination-out: takes coverage away (holes, carved marks).
    void Erase(const Mask& m, float amount = 1.f);
    // Covers the whole canvas with `c`.
    void Fill(Color c);
    // Straight colour at a pixel (for tests and for sampling while painting).
    Color Get(int x, int y) const;

    Picture ToPicture() const;

  private:
    void Over(int x, int y, const Color& c, float k) {
        Color& d = px_[size_t(y) * w_ + x];
        k = std::min(k, 1.f);
        float inv = 1 - k;
        d.r = c.r * k + d.r * inv;
        d.g = c.g * k + d.g * inv;
        d.b = c.b * k + d.b * inv;
        d.a = k + d.a * inv;
    }
    int w_, h_;
    std::vector<Color> px_;
};

inline float Clamp01(float v) {
    return v < 0 ? 0.f : (v > 1 ? 1.f : v);
}
inline float SmoothStep(float e0, float e1, float v) {
    float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// A palette colour from 0xRRGGBB, with an alpha.
constexpr Color Hex(unsigned rgb, float alpha = 1.f) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
}

}  // namespace art
