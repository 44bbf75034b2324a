// A run of faint one-colour layers blended at once must look like the layers blended one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/scaled_sprites.h"
#include "engine/render/soft_blit.h"
#include "engine/render/soft_layers.h"

namespace {

using engine::Color32;
using engine::PixelRect;
using engine::PremulImage;
using engine::SoftQuad;

struct Surface {
    int w, h;
    std::vector<uint32_t> pixels;
    // A background that is not flat, so every channel is tested at many levels.
    Surface(int w_, int h_) : w(w_), h(h_), pixels(size_t(w_) * h_) {
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
    }
    engine::SoftSurface target() { return {pixels.data(), w, h, w}; }
};

int MaxChannelDiff(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {24, 16, 8, 0})
            worst = std::max(worst, std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255)));
    return worst;
}

// A white picture with a soft edge and a brighter rim, like the attack area's.
engine::Picture SoftEllipse(int w, int h) {
    engine::Picture p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double a = r >= 1 ? 0 : r > 0.8 ? 0.9 : 0.1 + 0.2 * r;
            p.pixels.push_back(uint32_t(std::lround(a * 255)) << 24 | 0xffffffu);
        }
    return p;
}

// The faded copy the drawer blends for `picture` at w x h in `tint` (asked in two frames).
const PremulImage& Faded(engine::ScaledSprites& cache, const engine::Picture& picture, int w, int h,
                         Color32 tint) {
    cache.Faded(picture, w, h, tint, 1);
    return *cache.Faded(picture, w, h, tint, 2);
}

SoftQuad OneToOne(engine::Vec2 at, const PremulImage& image, bool mirrored) {
    const float w = float(image.width), h = float(image.height);
    if (mirrored) return {{at.x + w, at.y}, {-w, 0}, {0, h}, {0, 0}, {w, 0}, {0, h}};
    return {at, {w, 0}, {0, h}, {0, 0}, {w, 0}, {0, h}};
}

// The exact blend of layers of `colour` (straight) whose alphas over each pixel are in
// `alphas` (one surface-sized plane per layer), over `under`; per pixel four channels.
std::vector<double> Exact(const std::vector<uint32_t>& under,
                          const std::vector<std::vector<uint32_t>>& alphas, Color32 colour) {
    const double c[4] = {255, double(colour.r), double(colour.g), double(colour.b)};
    std::vector<double> out(under.size() * 4);
    for (size_t p = 0; p < under.size(); ++p)
        for (int ch = 0; ch < 4; ++ch)
            out[p * 4 + ch] = double(under[p] >> (24 - 8 * ch) & 255);
    for (const std::vector<uint32_t>& plane : alphas)
        for (size_t p = 0; p < under.size(); ++p) {
            const double a = double(plane[p] >> 24) / 255;
            for (int ch = 0; ch < 4; ++ch)
                out[p * 4 + ch] = c[ch] * a + out[p * 4 + ch] * (1 - a);
        }
    return out;
}

double MaxError(const std::vector<uint32_t>& pixels, const std::vector<double>& exact) {
    double worst = 0;
    for (size_t p = 0; p < pixels.size(); ++p)
        for (int ch = 0; ch < 4; ++ch)
            worst = std::max(
                worst, std::fabs(double(pixels[p] >> (24 - 8 * ch) & 255) - exact[p * 4 + ch]));
    return worst;
}

TEST(SoftLayers, ARunLooksAsItsLayersBlendedOneByOne) {
    engine::ScaledSprites cache;
    const engine::Picture pic = SoftEllipse(64, 32);
    const Color32 tint(255, 0, 32, 48);  // the foes' attack area
    const PremulImage& layer = Faded(cache, pic, 30, 16, tint);
    ASSERT_FALSE(layer.transmit.empty());
    struct Case {
        const char* what;
        int layers;
        bool mirrored;
        PixelRect clip;
    };
    const PixelRect all{0, 0, 48, 36};
    for (const Case& c :
         {Case{"one", 1, false, all}, Case{"three", 3, false, all},
          Case{"eight, mirrored", 8, true, all}, Case{"eight, clipped", 8, false, {5, 4, 20, 17}},
          Case{"twenty, past the edges", 20, false, all}}) {
        SCOPED_TRACE(c.what);
        Surface layered(48, 36), run(48, 36);
        const std::vector<uint32_t> under = run.pixels;
        std::vector<std::vector<uint32_t>> alphas;
        engine::SoftLayers layers;
        for (int i = 0; i < c.layers; ++i) {
            // Offsets with fractions, some reaching past the surface's edges.
            const float step = c.layers > 8 ? 2.7f : 1.9f;
            const engine::Vec2 at{-6.3f + step * float(i), -3.6f + 1.3f * float(i % 7) + 4};
            const SoftQuad q = OneToOne(at, layer, c.mirrored);
            engine::SoftBlend(layered.target(), c.clip, q, layer, Color32(255, 255, 255, 255));
            alphas.emplace_back(under.size(), 0u);
            engine::SoftBlend({alphas.back().data(), 48, 36, 48}, c.clip, q, layer,
                              Color32(255, 255, 255, 255));
            ASSERT_TRUE(layers.Continues(&pic, tint));
            ASSERT_TRUE(layers.Add(run.target(), c.clip, q, layer, &pic, tint));
        }
        layers.Flush(run.target());
        EXPECT_FALSE(layers.open());
        // A layer's faint texels are rounded to whole levels (a tint's 32 of blue at alpha 43
        // is 5.4, drawn 5), which the layered draw adds up and the run does not: up to a few
        // layers the two agree within 2 levels, deeper they may part by 3, the run being no
        // further from the exact blend than the layered draw is.
        EXPECT_LE(MaxChannelDiff(layered.pixels, run.pixels), c.layers <= 3 ? 2 : 3);
        const std::vector<double> exact = Exact(under, alphas, tint);
        EXPECT_LE(MaxError(run.pixels, exact), std::max(1.0, MaxError(layered.pixels, exact)));
    }
}

TEST(SoftLayers, ADeepStackStaysWithinRoundingOfTheExactBlend) {
    // Layers blended one by one stall in their rounding once a step moves a channel by under
    // half a level; the run keeps going as the exact blend does.
    engine::ScaledSprites cache;
    engine::Picture flat;
    flat.width = flat.height = 8;
    flat.pixels.assign(64, 0x14ffffffu);  // white at alpha 20
    const Color32 tint(255, 0, 32, 60);
    const PremulImage& layer = Faded(cache, flat, 8, 8, tint);
    ASSERT_FALSE(layer.transmit.empty());
    Surface run(8, 8), layered(8, 8);
    const std::vector<uint32_t> under = run.pixels;
    engine::SoftLayers layers;
    const std::vector<std::vector<uint32_t>> alphas(150, layer.pixels);
    for (size_t i = 0; i < alphas.size(); ++i) {
        const SoftQuad q = OneToOne({0, 0}, layer, false);
        ASSERT_TRUE(layers.Add(run.target(), {0, 0, 8, 8}, q, layer, &flat, tint));
        engine::SoftBlend(layered.target(), {0, 0, 8, 8}, q, layer, Color32(255, 255, 255, 255));
    }
    layers.Flush(run.target());
    const std::vector<double> exact = Exact(under, alphas, tint);
    EXPECT_LE(MaxError(run.pixels, exact), 2.0);
    EXPECT_GT(MaxError(layered.pixels, exact), 10.0) << "the layered draw no longer stalls";
}

TEST(SoftLayers, OnlyOneColourPicturesDrawnOneToOneJoinARun) {
    engine::ScaledSprites cache;
    // A picture of two colours cannot blend as one colour's coverage.
    engine::Picture mixed = SoftEllipse(16, 16);
    mixed.pixels[8 * 16 + 8] = 0xff0000ffu;
    EXPECT_TRUE(Faded(cache, mixed, 16, 16, Color32(255, 0, 32, 48)).transmit.empty());
    // A turned or stretched quad is left to the layered draw, and the run is left as it was.
    const engine::Picture pic = SoftEllipse(16, 16);
    const PremulImage& layer = Faded(cache, pic, 16, 16, Color32(255, 0, 32, 48));
    Surface s(24, 24);
    const std::vector<uint32_t> before = s.pixels;
    engine::SoftLayers layers;
    const SoftQuad turned{{12, 0}, {12, 12}, {-12, 12}, {0, 0}, {16, 0}, {0, 16}};
    const SoftQuad stretched{{0, 0}, {24, 0}, {0, 24}, {0, 0}, {16, 0}, {0, 16}};
    for (const SoftQuad& q : {turned, stretched})
        EXPECT_FALSE(
            layers.Add(s.target(), {0, 0, 24, 24}, q, layer, &pic, Color32(255, 0, 32, 48)));
    EXPECT_FALSE(layers.open());
    layers.Flush(s.target());
    EXPECT_EQ(s.pixels, before);
    // Another look or tint ends the run.
    ASSERT_TRUE(layers.Add(s.target(), {0, 0, 24, 24}, OneToOne({2, 2}, layer, false), layer, &pic,
                           Color32(255, 0, 32, 48)));
    EXPECT_TRUE(layers.Continues(&pic, Color32(255, 0, 32, 48)));
    EXPECT_FALSE(layers.Continues(&pic, Color32(32, 255, 0, 48)));
    EXPECT_FALSE(layers.Continues(&mixed, Color32(255, 0, 32, 48)));
}

}  // namespace
