// Pixel loops of the software surface: which pixels a quad covers, exact one-to-one copies,
// mirroring, blending arithmetic, resampling and the cache of drawn-size copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/scaled_sprites.h"
#include "engine/render/soft_blit.h"
#include "engine/render/sprite_registry.h"

namespace {

using engine::Color32;
using engine::PixelRect;
using engine::PremulImage;
using engine::SoftQuad;
using engine::SoftSurface;
using engine::Vec2;

constexpr uint32_t kBackground = 0xff000000u;  // opaque black

struct Surface {
    int w, h;
    std::vector<uint32_t> pixels;
    Surface(int w_, int h_) : w(w_), h(h_), pixels(size_t(w_) * h_, kBackground) {}
    SoftSurface target() { return {pixels.data(), w, h, w}; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * w + x]; }
};

SoftQuad Area(Vec2 origin, Vec2 edgeS, Vec2 edgeT) {
    return {origin, edgeS, edgeT, {}, {}, {}};
}

// Whether the centre of pixel (x, y) lies in the parallelogram, worked out from scratch.
bool CentreInside(const SoftQuad& q, int x, int y) {
    const double px = x + 0.5 - q.origin.x, py = y + 0.5 - q.origin.y;
    const double det = double(q.edgeS.x) * q.edgeT.y - double(q.edgeT.x) * q.edgeS.y;
    const double s = (q.edgeT.y * px - q.edgeT.x * py) / det;
    const double t = (-q.edgeS.y * px + q.edgeS.x * py) / det;
    return s >= 0 && s < 1 && t >= 0 && t < 1;
}

TEST(SoftBlit, AQuadCoversExactlyThePixelsWhoseCentresItHolds) {
    struct Case {
        const char* what;
        SoftQuad quad;
        PixelRect clip;
    };
    const PixelRect all{0, 0, 40, 30};
    for (const Case& c : {
             Case{"upright, fractional", Area({3.3f, 4.7f}, {20.2f, 0}, {0, 11.6f}), all},
             Case{"upright, built from its far corner",
                  Area({23.5f, 16.3f}, {-20.2f, 0}, {0, -11.6f}), all},
             Case{"turned", Area({20, 2}, {12, 9}, {-9, 12}), all},
             Case{"sheared", Area({5.1f, 5.2f}, {25, 3}, {4, 18}), all},
             Case{"clipped", Area({3.3f, 4.7f}, {30.2f, 0}, {0, 21.6f}), {10, 8, 12, 9}},
             Case{"reaching far outside", Area({-5e6f, -3e6f}, {1e7f, 0}, {0, 6e6f}), all},
             Case{"flat", Area({3, 3}, {10, 10}, {20, 20}), all},
         }) {
        SCOPED_TRACE(c.what);
        Surface s(40, 30);
        engine::SoftFill(s.target(), c.clip, c.quad, Color32(255, 255, 255, 255));
        int wrong = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const bool inClip = x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y &&
                                    y < c.clip.y + c.clip.h;
                const bool want = inClip && CentreInside(c.quad, x, y);
                wrong += want != (s.at(x, y) == 0xffffffffu);
            }
        EXPECT_EQ(wrong, 0);
    }
}

PremulImage Numbered(int w, int h) {
    PremulImage img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i)
        img.pixels.push_back(0xff000000u | uint32_t(i + 1));  // opaque, each pixel its own
    return img;
}

TEST(SoftBlit, AOneToOneCopyTakesEveryTexelOnceAndMirrorsWhenAsked) {
    const PremulImage img = Numbered(7, 5);
    struct Case {
        const char* what;
        SoftQuad quad;
        bool mirrorX, mirrorY;
    };
    for (const Case& c : {
             Case{"plain", {{10, 6}, {7, 0}, {0, 5}, {0, 0}, {7, 0}, {0, 5}}, false, false},
             Case{"mirrored across",
                  {{10, 6}, {7, 0}, {0, 5}, {7, 0}, {-7, 0}, {0, 5}},
                  true,
                  false},
             Case{"upside down", {{10, 6}, {7, 0}, {0, 5}, {0, 5}, {7, 0}, {0, -5}}, false, true},
             // A copy made at a rounded size is a fraction of a pixel off the drawn one.
             Case{"a little wider",
                  {{10.2f, 6}, {7.3f, 0}, {0, 5}, {0, 0}, {7, 0}, {0, 5}},
                  false,
                  false},
         }) {
        SCOPED_TRACE(c.what);
        Surface s(30, 20);
        engine::SoftBlend(s.target(), {0, 0, 30, 20}, c.quad, img, Color32(255, 255, 255, 255));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const int sx = c.mirrorX ? 6 - x : x, sy = c.mirrorY ? 4 - y : y;
                ASSERT_EQ(s.at(10 + x, 6 + y), img.pixels[size_t(sy) * 7 + sx]) << x << "," << y;
            }
        EXPECT_EQ(s.at(9, 8), kBackground);
        EXPECT_EQ(s.at(17, 8), kBackground);
    }
}

// A picture with empty margins of its own on each row (a round token's corners) copies the same
// when its rows' extents are known, plain, mirrored, faded and cut by the clip.
TEST(SoftBlit, SkippingARowsEmptyEndsChangesNoPixel) {
    PremulImage ring;
    ring.width = 11;
    ring.height = 6;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 11; ++x) {
            const bool shows = x >= y && x < 11 - y / 2 && (y != 3 || x != 5);
            ring.pixels.push_back(shows ? 0xff000000u | uint32_t(x * 20) << 8 | uint32_t(y * 40)
                                        : 0u);
        }
    for (int x = 0; x < 11; ++x)  // one row empty throughout
        ring.pixels[5 * 11 + size_t(x)] = 0;
    PremulImage known = ring;
    engine::FindRowExtents(known);
    ASSERT_EQ(known.rowExtents.size(), 12u);
    EXPECT_EQ(known.rowExtents[2], 1);  // row 1 starts at its first shown texel
    EXPECT_EQ(known.rowExtents[10], known.rowExtents[11]);
    struct Case {
        const char* what;
        SoftQuad quad;
        PixelRect clip;
        Color32 tint;
    };
    const SoftQuad plain{{3, 2}, {11, 0}, {0, 6}, {0, 0}, {11, 0}, {0, 6}};
    const SoftQuad mirrored{{3, 2}, {11, 0}, {0, 6}, {11, 0}, {-11, 0}, {0, 6}};
    // Turned and stretched copies sample texel by texel; a framed picture's stretched middle
    // may sample only empty texels, or an empty row beside shown ones.
    const SoftQuad turned{{9, 1}, {2, 6}, {-6, 2}, {0, 0}, {11, 0}, {0, 6}};
    const SoftQuad middle{{2, 1}, {15, 0}, {0, 7}, {4, 4.6f}, {3, 0}, {0, 0.3f}};
    const SoftQuad emptyRow{{2, 1}, {15, 0}, {0, 7}, {0, 5.2f}, {11, 0}, {0, 0.5f}};
    for (const Case& c :
         {Case{"plain", plain, {0, 0, 20, 10}, Color32(255, 255, 255, 255)},
          Case{"turned", turned, {0, 0, 20, 10}, Color32(255, 255, 255, 255)},
          Case{"stretched middle", middle, {0, 0, 20, 10}, Color32(255, 255, 255, 200)},
          Case{"an empty row stretched", emptyRow, {0, 0, 20, 10}, Color32(255, 255, 255, 255)},
          Case{"mirrored", mirrored, {0, 0, 20, 10}, Color32(255, 255, 255, 255)},
          Case{"faded, clipped", plain, {6, 0, 5, 10}, Color32(255, 255, 255, 90)},
          Case{"mirrored, clipped", mirrored, {5, 3, 7, 4}, Color32(200, 100, 50, 255)}}) {
        SCOPED_TRACE(c.what);
        Surface whole(20, 10), skipping(20, 10);
        engine::SoftBlend(whole.target(), c.clip, c.quad, ring, c.tint);
        engine::SoftBlend(skipping.target(), c.clip, c.quad, known, c.tint);
        EXPECT_EQ(whole.pixels, skipping.pixels);
    }
}

TEST(SoftBlit, BlendingFollowsTheAlphaAndKeepsAnOpaqueSurfaceOpaque) {
    struct Case {
        Color32 color;
        uint32_t background;
    };
    for (const Case& c :
         {Case{{255, 0, 0, 128}, 0xff0000ffu}, Case{{10, 200, 90, 77}, 0xffefe8d8u},
          Case{{255, 255, 255, 1}, 0xff000000u}, Case{{0, 0, 0, 254}, 0xffffffffu}}) {
        Surface s(4, 4);
        std::fill(s.pixels.begin(), s.pixels.end(), c.background);
        engine::SoftFill(s.target(), {0, 0, 4, 4}, Area({0, 0}, {4, 0}, {0, 4}), c.color);
        const uint32_t got = s.at(1, 1);
        const float a = c.color.a / 255.f;
        auto expect = [&](uint32_t straight, int shift) {
            const float bg = float(c.background >> shift & 255);
            return int(std::lround(straight * a + bg * (1 - a)));
        };
        EXPECT_EQ(int(got >> 24), 255);
        EXPECT_NEAR(int(got >> 16 & 255), expect(c.color.r, 16), 1);
        EXPECT_NEAR(int(got >> 8 & 255), expect(c.color.g, 8), 1);
        EXPECT_NEAR(int(got & 255), expect(c.color.b, 0), 1);
    }
    // A faded or tinted copy of translucent texels: each pixel as the formula has it, however
    // many are blended together (four at a time, the rest one by one).
    PremulImage glass;
    glass.width = 13;
    glass.height = 1;
    for (uint32_t i = 0; i < 13; ++i) {
        const uint32_t a = (i * 53 + 7) % 256, r = a * ((i * 31) % 256) / 255;
        glass.pixels.push_back(a << 24 | r << 16 | (a / 2) << 8 | (a * i / 12));
    }
    for (Color32 tint : {Color32(255, 255, 255, 255), Color32(255, 255, 255, 170),
                         Color32(200, 120, 40, 170), Color32(90, 255, 10, 255)}) {
        SCOPED_TRACE(testing::Message() << int(tint.r) << "," << int(tint.g) << "," << int(tint.b)
                                        << "," << int(tint.a));
        Surface s(16, 1);
        for (int x = 0; x < 16; ++x)
            s.pixels[size_t(x)] =
                0xff000000u | uint32_t(x * 16) << 16 | uint32_t(250 - x * 9) << 8 | 77;
        const std::vector<uint32_t> before = s.pixels;
        engine::SoftBlend(s.target(), {0, 0, 16, 1},
                          {{1, 0}, {13, 0}, {0, 1}, {0, 0}, {13, 0}, {0, 1}}, glass, tint);
        for (int x = 0; x < 13; ++x) {
            const uint32_t src = glass.pixels[size_t(x)], dst = before[size_t(x) + 1];
            const double k = tint.a / 255.0, a = (src >> 24) * k / 255.0;
            for (int shift : {0, 8, 16}) {
                const uint8_t channel = shift == 16 ? tint.r : shift == 8 ? tint.g : tint.b;
                const double want =
                    (src >> shift & 255) * k * channel / 255.0 + (dst >> shift & 255) * (1 - a);
                EXPECT_NEAR(int(s.pixels[size_t(x) + 1] >> shift & 255), want, 1.5) << x;
            }
        }
        EXPECT_EQ(s.pixels[0], before[0]);
        EXPECT_EQ(s.pixels[14], before[14]);
    }

    // A tint multiplies the picture's colour and alpha alike.
    PremulImage white;
    white.width = white.height = 1;
    white.pixels = {0xffffffffu};
    Surface s(2, 2);
    engine::SoftBlend(s.target(), {0, 0, 2, 2}, {{0, 0}, {2, 0}, {0, 2}, {0, 0}, {1, 0}, {0, 1}},
                      white, Color32(255, 128, 0, 128));
    EXPECT_NEAR(int(s.at(0, 0) >> 16 & 255), 128, 1);
    EXPECT_NEAR(int(s.at(0, 0) >> 8 & 255), 64, 1);
    EXPECT_EQ(int(s.at(0, 0) & 255), 0);
}

// A turned, stretched or sheared copy, texels past the picture's edges included, blends each
// pixel as that pixel's own texel (the one under its centre, the edge texel past an edge)
// blended alone does, however long the row (long rows gather their texels and blend them four
// at a time). The steps are whole binary fractions, so the texel under a centre is exact, and
// some centres fall exactly on a texel's edge or the picture's.
TEST(SoftBlit, ASampledCopyBlendsEachPixelAsItsOwnTexelAloneDoes) {
    PremulImage glass;
    glass.width = 8;
    glass.height = 6;
    for (uint32_t i = 0; i < 48; ++i) {
        const uint32_t a = i % 7 == 3 ? 0 : (i * 53 + 7) % 256, r = a * ((i * 31) % 256) / 255;
        glass.pixels.push_back(a << 24 | r << 16 | (a / 2) << 8 | (a * (i % 8) / 8));
    }
    struct Case {
        const char* what;
        SoftQuad quad;
    };
    for (const Case& c : {
             Case{"a quarter turn, doubled", {{3, 1}, {0, 16}, {22, 0}, {0, 0}, {8, 0}, {0, 11}}},
             Case{"sheared, reaching past both edges",
                  {{1.5f, 2.5f}, {24, 0}, {8, 16}, {-3, -2}, {12, 0}, {0, 8}}},
             Case{"enlarged, mirrored", {{2, 2}, {28, 0}, {0, 14}, {7.5f, 0}, {-7, 0}, {0, 3.5f}}},
         }) {
        for (Color32 tint : {Color32(255, 255, 255, 255), Color32(255, 255, 255, 170),
                             Color32(200, 120, 40, 170)}) {
            SCOPED_TRACE(testing::Message() << c.what << ", tint alpha " << int(tint.a));
            Surface whole(36, 20), alone(36, 20);
            for (size_t i = 0; i < whole.pixels.size(); ++i)
                whole.pixels[i] = alone.pixels[i] =
                    0xff000000u | uint32_t(i * 7 % 256) << 16 | uint32_t(250 - i % 200) << 8 | 77;
            engine::SoftBlend(whole.target(), {0, 0, 36, 20}, c.quad, glass, tint);
            const SoftQuad& q = c.quad;
            const double det = double(q.edgeS.x) * q.edgeT.y - double(q.edgeT.x) * q.edgeS.y;
            std::vector<size_t> onEdge;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 36; ++x) {
                    const double px = x + 0.5 - q.origin.x, py = y + 0.5 - q.origin.y;
                    const double s = (q.edgeT.y * px - q.edgeT.x * py) / det;
                    const double t = (-q.edgeS.y * px + q.edgeS.x * py) / det;
                    if (s == 0 || s == 1 || t == 0 || t == 1) onEdge.push_back(size_t(y) * 36 + x);
                    if (!CentreInside(q, x, y)) continue;
                    const double u = q.texel.x + s * q.texelS.x + t * q.texelT.x;
                    const double v = q.texel.y + s * q.texelS.y + t * q.texelT.y;
                    const int tx = std::clamp(int(std::floor(u)), 0, glass.width - 1);
                    const int ty = std::clamp(int(std::floor(v)), 0, glass.height - 1);
                    PremulImage texel;
                    texel.width = texel.height = 1;
                    texel.pixels = {glass.pixels[size_t(ty) * 8 + size_t(tx)]};
                    const float fx = float(x), fy = float(y);
                    engine::SoftBlend(alone.target(), {0, 0, 36, 20},
                                      {{fx, fy}, {1, 0}, {0, 1}, {0, 0}, {1, 0}, {0, 1}}, texel,
                                      tint);
                }
            // A centre exactly on the quad's own edge is a question for the covering test.
            for (size_t i : onEdge)
                whole.pixels[i] = alone.pixels[i];
            EXPECT_EQ(whole.pixels, alone.pixels);
        }
    }
}

// A wash over a row, flat or one texel of a picture stretched across it, blends each pixel
// exactly as a wash of that pixel alone does, whatever the row's length (four pixels at a time,
// the rest one by one).
TEST(SoftBlit, AWideWashBlendsEveryPixelAsAPixelAloneDoes) {
    PremulImage texel;  // 2 x 2, stretched so the whole row samples its top-left texel
    texel.width = texel.height = 2;
    texel.pixels = {0x80402010u, 0, 0, 0};
    for (Color32 color : {Color32(10, 200, 90, 77), Color32(255, 255, 255, 1),
                          Color32(0, 0, 0, 254), Color32(255, 128, 0, 255)}) {
        for (int n : {1, 3, 4, 13}) {
            SCOPED_TRACE(testing::Message() << int(color.a) << " over " << n);
            Surface wide(16, 2), alone(16, 2);
            for (int x = 0; x < 16; ++x)
                for (int y = 0; y < 2; ++y)
                    wide.pixels[size_t(y * 16 + x)] = alone.pixels[size_t(y * 16 + x)] =
                        0xff000000u | uint32_t(x * 16) << 16 | uint32_t(250 - x * 9) << 8 |
                        uint32_t(77 + y * 50);
            const float fn = float(n);
            engine::SoftFill(wide.target(), {0, 0, 16, 1}, Area({1, 0}, {fn, 0}, {0, 1}), color);
            engine::SoftBlend(wide.target(), {0, 1, 16, 1},
                              {{1, 1}, {fn, 0}, {0, 1}, {0, 0}, {0.01f, 0}, {0, 0.01f}}, texel,
                              color);
            for (int x = 1; x <= n; ++x) {
                engine::SoftFill(alone.target(), {0, 0, 16, 1}, Area({float(x), 0}, {1, 0}, {0, 1}),
                                 color);
                engine::SoftBlend(alone.target(), {0, 1, 16, 1},
                                  {{float(x), 1}, {1, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}, texel,
                                  color);
            }
            EXPECT_EQ(wide.pixels, alone.pixels);
        }
    }
}

TEST(SoftBlit, ResamplingKeepsFlatColoursFlatAndAveragesWhenShrinking) {
    // Opaque red beside transparent pixels: premultiplied, no darker fringe may appear.
    engine::Picture p;
    p.width = p.height = 8;
    for (int i = 0; i < 64; ++i)
        p.pixels.push_back(i % 8 < 4 ? 0xff0000ffu : 0x00000000u);  // left half red (r low)
    const PremulImage natural = engine::Premultiply(8, 8, p.pixels.data());
    EXPECT_EQ(natural.pixels[0], 0xffff0000u);  // surface order: alpha, red, green, blue
    for (Vec2 size : {Vec2{3, 3}, Vec2{4, 4}, Vec2{13, 5}, Vec2{31, 17}}) {
        const PremulImage out = engine::Resample(natural, int(size.x), int(size.y));
        ASSERT_EQ(out.width, int(size.x));
        ASSERT_EQ(out.height, int(size.y));
        for (uint32_t px : out.pixels) {
            const uint32_t a = px >> 24, r = px >> 16 & 255;
            EXPECT_EQ(px & 0xffffu, 0u);  // never green or blue
            EXPECT_LE(r, a);
            if (a > 0) {
                EXPECT_GE(r + 1, a);  // red at full strength for its alpha
            }
        }
        EXPECT_EQ(out.pixels[0], 0xffff0000u);  // the edges keep their colour
        EXPECT_EQ(out.pixels[size_t(out.width) - 1] >> 24, 0u);
    }
    // Halving a one-pixel checker gives the average everywhere.
    PremulImage checker;
    checker.width = checker.height = 8;
    for (int i = 0; i < 64; ++i)
        checker.pixels.push_back(((i / 8 + i % 8) % 2) ? 0xffffffffu : 0xff000000u);
    for (uint32_t px : engine::Resample(checker, 4, 4).pixels)
        EXPECT_NEAR(int(px & 255), 128, 8);
}

// The tent filter written out plainly: for each target pixel and channel, the sum over the
// source pixels it covers of weight times value, across then down, in index order.
PremulImage PlainResample(const PremulImage& src, int w, int h) {
    auto weights = [](int from, int to, int i, int& first) {
        const double scale = double(from) / to, radius = std::max(scale, 1.0);
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = std::max(0, int(std::ceil(centre - radius)));
        const int hi = std::min(from - 1, int(std::floor(centre + radius)));
        std::vector<float> out;
        float sum = 0;
        for (int j = lo; j <= hi; ++j) {
            out.push_back(float(std::max(0.0, 1 - std::fabs(j - centre) / radius)));
            sum += out.back();
        }
        first = lo;
        if (out.empty()) {
            first = std::clamp(int(std::lround(centre)), 0, from - 1);
            out = {1};
            sum = 1;
        }
        for (float& x : out)
            x /= sum;
        return out;
    };
    std::vector<float> across(size_t(w) * src.height * 4, 0.f);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < w; ++x) {
            int first;
            const std::vector<float> k = weights(src.width, w, x, first);
            for (size_t j = 0; j < k.size(); ++j)
                for (int c = 0; c < 4; ++c)
                    across[(size_t(y) * w + x) * 4 + c] +=
                        k[j] *
                        float(src.pixels[size_t(y) * src.width + first + j] >> (8 * c) & 255);
        }
    PremulImage out;
    out.width = w;
    out.height = h;
    for (int y = 0; y < h; ++y) {
        int first;
        const std::vector<float> k = weights(src.height, h, y, first);
        for (int x = 0; x < w; ++x) {
            float v[4] = {0, 0, 0, 0};
            for (size_t j = 0; j < k.size(); ++j)
                for (int c = 0; c < 4; ++c)
                    v[c] += k[j] * across[((first + j) * size_t(w) + x) * 4 + c];
            uint32_t b[4];
            for (int c = 0; c < 4; ++c)
                b[c] = uint32_t(std::clamp(v[c] + 0.5f, 0.f, 255.f));
            out.pixels.push_back(b[3] << 24 | std::min(b[2], b[3]) << 16 |
                                 std::min(b[1], b[3]) << 8 | std::min(b[0], b[3]));
        }
    }
    return out;
}

TEST(SoftBlit, ResamplingEqualsThePlainTentFilterBitForBit) {
    // Every texel different and a fifth transparent, so a wrong tap or row shows.
    PremulImage src;
    src.width = 37;
    src.height = 29;
    uint32_t seed = 7;
    for (int i = 0; i < src.width * src.height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const uint32_t a = seed % 5 == 0 ? 0 : seed >> 24;
        const uint32_t c = (seed >> 8) % (a + 1);
        src.pixels.push_back(a << 24 | c << 16 | (a - c) << 8 | c / 2);
    }
    // Shrinking, enlarging, both at once, a wide strip (many rows kept at once), one pixel.
    const int sizes[][2] = {{9, 7}, {80, 61}, {150, 11}, {5, 90}, {1, 1}, {37, 30}, {300, 4}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
        EXPECT_EQ(engine::Resample(src, s[0], s[1]).pixels, PlainResample(src, s[0], s[1]).pixels);
    }
}

TEST(SoftBlit, TintAndFadeScaleEveryByteRoundedToNearest) {
    // Seven pixels: a run of four and a tail of three.
    PremulImage img;
    img.width = 7;
    img.height = 1;
    uint32_t seed = 11;
    for (int i = 0; i < 7; ++i) {
        seed = seed * 1664525u + 1013904223u;
        img.pixels.push_back(seed | 0xff000000u);
    }
    auto scaled = [](uint32_t p, int shift, uint32_t k) {
        return uint32_t(std::lround((p >> shift & 255) * k / 255.0)) << shift;
    };
    PremulImage tinted = img, faded = img;
    engine::Tint(tinted, Color32{200, 90, 17, 3});  // the tint's alpha plays no part
    engine::Fade(faded, 77);
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        const uint32_t p = img.pixels[i];
        EXPECT_EQ(tinted.pixels[i],
                  scaled(p, 24, 255) | scaled(p, 16, 200) | scaled(p, 8, 90) | scaled(p, 0, 17));
        EXPECT_EQ(faded.pixels[i],
                  scaled(p, 24, 77) | scaled(p, 16, 77) | scaled(p, 8, 77) | scaled(p, 0, 77));
    }
}

engine::Picture Solid(int w, int h, uint32_t abgr) {
    engine::Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(size_t(w) * h, abgr);
    return p;
}

TEST(ScaledSprites, ASizeIsMadeOnceItIsAskedForInTwoFramesRunning) {
    const engine::Picture pic = Solid(16, 16, 0xffffffffu);
    engine::ScaledSprites cache;
    const Color32 white(255, 255, 255, 255);
    ASSERT_NE(cache.Natural(pic), nullptr);
    EXPECT_EQ(cache.Scaled(pic, 16, 16, white, 1), cache.Natural(pic));
    // A tween: a new size each frame never makes a copy.
    for (int frame = 1; frame < 6; ++frame)
        EXPECT_EQ(cache.Scaled(pic, 20 + frame, 20, white, frame), nullptr);
    // Asked twice in one frame is not settled; in the next frame it is.
    EXPECT_EQ(cache.Scaled(pic, 8, 8, white, 10), nullptr);
    EXPECT_EQ(cache.Scaled(pic, 8, 8, white, 10), nullptr);
    const PremulImage* made = cache.Scaled(pic, 8, 8, white, 11);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->width, 8);
    // A gap of a frame starts the wait again.
    EXPECT_EQ(cache.Scaled(pic, 9, 9, white, 20), nullptr);
    EXPECT_EQ(cache.Scaled(pic, 9, 9, white, 22), nullptr);
    EXPECT_NE(cache.Scaled(pic, 9, 9, white, 23), nullptr);
    // The tint's colour is baked in, its alpha is not.
    EXPECT_EQ(cache.Scaled(pic, 8, 8, Color32(255, 0, 0, 40), 30), nullptr);
    const PremulImage* red = cache.Scaled(pic, 8, 8, Color32(255, 0, 0, 90), 31);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->pixels[0], 0xffff0000u);
}

TEST(ScaledSprites, AFadedCopyDrawsExactlyAsTheFadedDrawOfTheColouredCopy) {
    // A soft-edged picture with every alpha level, over a background that is not flat.
    engine::Picture pic;
    pic.width = 16;
    pic.height = 16;
    for (int i = 0; i < 256; ++i)
        pic.pixels.push_back(uint32_t(i) << 24 | uint32_t(255 - i) << 16 | uint32_t(i) << 8 | 200);
    engine::ScaledSprites cache;
    for (const Color32 tint : {Color32(255, 0, 32, 48), Color32(255, 255, 255, 128),
                               Color32(32, 255, 0, 1), Color32(90, 200, 10, 254)}) {
        cache.Faded(pic, 24, 20, tint, 1);
        const PremulImage* faded = cache.Faded(pic, 24, 20, tint, 2);
        cache.Scaled(pic, 24, 20, tint, 1);
        const PremulImage* coloured = cache.Scaled(pic, 24, 20, tint, 2);
        ASSERT_NE(faded, nullptr);
        ASSERT_NE(coloured, nullptr);
        ASSERT_NE(faded, coloured);
        Surface a(30, 24), b(30, 24);
        for (size_t i = 0; i < a.pixels.size(); ++i)
            a.pixels[i] = b.pixels[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
        const SoftQuad q{{3, 2}, {24, 0}, {0, 20}, {0, 0}, {24, 0}, {0, 20}};
        engine::SoftBlend(a.target(), {0, 0, 30, 24}, q, *faded, Color32(255, 255, 255, 255));
        engine::SoftBlend(b.target(), {0, 0, 30, 24}, q, *coloured, Color32(255, 255, 255, tint.a));
        EXPECT_EQ(a.pixels, b.pixels) << "tint alpha " << int(tint.a);
    }
    // Opaque, it is the coloured copy itself.
    cache.Scaled(pic, 8, 8, Color32(255, 0, 0, 255), 5);
    EXPECT_EQ(cache.Faded(pic, 8, 8, Color32(255, 0, 0, 255), 6),
              cache.Scaled(pic, 8, 8, Color32(255, 0, 0, 255), 6));
}

TEST(ScaledSprites, TintsOfOneSizeAreThePlainCopyTinted) {
    // A hit's flash: one size, a new tint each few frames. The size is resampled once.
    engine::Picture pic;
    pic.width = pic.height = 16;
    for (int i = 0; i < 256; ++i)
        pic.pixels.push_back(uint32_t(i) << 24 | uint32_t(i * 7 & 255) << 8 | uint32_t(255 - i));
    engine::ScaledSprites cache;
    const PremulImage plain = engine::Resample(*cache.Natural(pic), 6, 5);
    const size_t before = cache.count();
    int frame = 0;
    for (const Color32 tint :
         {Color32(255, 40, 40, 255), Color32(255, 120, 120, 255), Color32(90, 200, 10, 128)}) {
        cache.Faded(pic, 6, 5, tint, ++frame);
        const PremulImage* made = cache.Faded(pic, 6, 5, tint, ++frame);
        ASSERT_NE(made, nullptr);
        PremulImage expected = plain;
        engine::Tint(expected, tint);
        if (tint.a < 255) engine::Fade(expected, tint.a);
        EXPECT_EQ(made->pixels, expected.pixels);
    }
    EXPECT_EQ(cache.count(), before + 1 + 3);  // the plain copy and one per tint
    // The plain copy is the one a white draw of the size uses, without a wait of its own.
    EXPECT_EQ(cache.Scaled(pic, 6, 5, Color32(255, 255, 255, 255), 100)->pixels, plain.pixels);
}

TEST(ScaledSprites, TheLeastRecentlyUsedCopiesGoOnceTheBoundIsPassed) {
    const engine::Picture a = Solid(4, 4, 0xffffffffu), b = Solid(4, 4, 0xff0000ffu);
    const Color32 white(255, 255, 255, 255);
    // Room for the two own-size copies (64 bytes each) and one 32 x 32 copy (4 KiB), which
    // may take the whole bound.
    const size_t share = engine::ScaledSprites::largestShare;
    engine::ScaledSprites::largestShare = 1;
    engine::ScaledSprites cache(64 * 2 + 4096 + 100);
    auto make = [&](const engine::Picture& p, int frame) {
        cache.Scaled(p, 32, 32, white, frame);
        return cache.Scaled(p, 32, 32, white, frame + 1);
    };
    ASSERT_NE(make(a, 1), nullptr);
    ASSERT_NE(make(b, 3), nullptr);
    EXPECT_LE(cache.bytes(), size_t(64 * 2 + 4096 + 100));
    // a's copy went to make room for b's: asking again starts its wait over.
    EXPECT_EQ(cache.Scaled(a, 32, 32, white, 10), nullptr);
    EXPECT_NE(cache.Scaled(b, 32, 32, white, 10), nullptr);
    // Larger than its share of the bound: never made.
    EXPECT_EQ(cache.Scaled(a, 1000, 1000, white, 11), nullptr);
    EXPECT_EQ(cache.Scaled(a, 1000, 1000, white, 12), nullptr);
    engine::ScaledSprites::largestShare = share;
}

}  // namespace
