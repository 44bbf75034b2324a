// The painting toolkit: compositing, coverage, noise, strokes and glyphs.
#include <gtest/gtest.h>

#include <cmath>

#include "art/brush.h"
#include "art/canvas.h"
#include "art/glyph.h"
#include "art/noise.h"
#include "art/raster.h"

namespace {

using namespace art;

// Coverage is a fraction of a pixel, so the total is the painted area in pixels, which the tests
// below compare with geometry.
double Sum(const Mask& m) {
    double s = 0;
    for (float v : m.a)
        s += v;
    return s;
}

TEST(Canvas, SourceOverKeepsStraightColour) {
    struct Case {
        Color under;  // alpha 0 = nothing underneath
        Color paint;
        float opacity;
        // Alpha sits in the top byte and red in the lowest, so 0xFF'800080 is opaque with red and
        // blue at 128.
        uint32_t expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {1, 0, 0, 1}, 0.5f, 0x80'0000FFu},    // half red over nothing stays red
        {{0, 0, 1, 1}, {1, 0, 0, 1}, 0.5f, 0xFF'800080u},    // half red over blue: purple
        {{0, 0, 1, 1}, {1, 0, 0, 1}, 0.f, 0xFF'FF0000u},     // nothing painted
        {{1, 1, 1, 0.5f}, {0, 0, 0, 1}, 1.f, 0xFF'000000u},  // full cover hides the ground
    };
    for (const Case& c : cases) {
        Canvas canvas(1, 1);
        if (c.under.a > 0) canvas.Fill(c.under);
        Mask m(0, 0, 1, 1);
        m.a[0] = 1;
        canvas.Paint(m, c.paint, c.opacity);
        uint32_t got = canvas.ToPicture().pixels[0];
        // Channels are compared one by one with a slack of 1, since half of 255 is 127.5 and may
        // land on either side. Comparing whole words would turn a step of one in a high byte into
        // a huge difference.
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_NEAR(int(got >> (8 * ch) & 255), int(c.expected >> (8 * ch) & 255), 1)
                << std::hex << got << " vs " << c.expected;
    }
}

TEST(Canvas, EraseCutsTheAlphaAndPaintOutsideIsClipped) {
    Canvas canvas(4, 4);
    canvas.Fill({0, 0, 0, 1});
    canvas.Erase(Ellipse({-100, -100}, 3, 3));  // far outside: nothing happens, no crash
    // The hole covers pixel (1, 1) but not (0, 0), so the two checks below tell erased ground from
    // untouched ground.
    Mask hole(1, 1, 2, 2);
    for (float& v : hole.a)
        v = 1;
    // Erasing at 0.75 leaves 1 - 0.75 = 0.25 of the alpha.
    canvas.Erase(hole, 0.75f);
    EXPECT_NEAR(canvas.Get(1, 1).a, 0.25f, 1e-5f);
    EXPECT_NEAR(canvas.Get(0, 0).a, 1.f, 1e-5f);
}

TEST(Raster, CoverageAddsUpToTheArea) {
    struct Case {
        const char* what;
        std::vector<Polygon> polys;
        double area;
    };
    // The areas are worked out by hand: the triangle is 20 * 10 / 2 = 100, and the reversed inner
    // square takes 4 * 4 = 16 from 100 to leave 84. The counter-clockwise square must still count
    // as positive area.
    const Case cases[] = {
        {"square at a fractional offset",
         {{{2.3f, 3.7f}, {12.3f, 3.7f}, {12.3f, 13.7f}, {2.3f, 13.7f}}},
         100},
        {"triangle", {{{0, 0}, {20, 0}, {0, 10}}}, 100},
        {"counter-clockwise", {{{0, 0}, {0, 8}, {8, 8}, {8, 0}}}, 64},
        {"square with a reversed hole",
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {3, 7}, {7, 7}, {7, 3}}},
         84},
        {"negative coordinates", {{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}}, 100},
    };
    for (const Case& c : cases) {
        Mask m = FillPolygons(c.polys);
        EXPECT_NEAR(Sum(m), c.area, 0.01 * c.area) << c.what;
        // A correct total could hide pixels above 1 cancelled by pixels below 0, so each one is
        // checked as well.
        for (float v : m.a)
            ASSERT_TRUE(v >= 0 && v <= 1) << c.what;
    }
    EXPECT_TRUE(FillPolygons({}).Empty());
    // The sizes are measured from the centre: the ellipse has half axes 12 and 7, and the
    // rectangle below spans 20 by 12, which is 240 with square corners.
    EXPECT_NEAR(Sum(Ellipse({20, 20}, 12, 7)), 3.14159 * 12 * 7, 3);
    EXPECT_NEAR(Sum(RoundRect({20, 20}, 10, 6, 0)), 240, 2);
}

TEST(Mask, BlurSpreadsWithoutLosingInk) {
    Mask m = Ellipse({10, 10}, 4, 4);
    double before = Sum(m);
    int w = m.w;
    m.Blur(5);
    EXPECT_NEAR(Sum(m), before, before * 0.01);
    // The mask grows by twice the blur radius, making room for the ink that spreads past the old
    // edge; kept at its old size it would lose that ink and fail the sum above.
    EXPECT_EQ(m.w, w + 10);
}

TEST(Noise, IsDeterministicBoundedAndTilesWithAPeriod) {
    // Two generators with the same seed must agree exactly, while the third repeats every 8 units.
    Noise a(42), b(42), tiled(7, 8);
    for (float x = -3; x < 9; x += 0.37f)
        for (float y = -2; y < 5; y += 0.41f) {
            float v = a.Fbm(x, y, 4);
            ASSERT_EQ(v, b.Fbm(x, y, 4));
            ASSERT_TRUE(v >= 0 && v <= 1);
            // One period to the right and two periods back must give the same value. The slack
            // covers the float rounding of the shifted coordinates.
            ASSERT_NEAR(tiled.Fbm(x, y, 3), tiled.Fbm(x + 8, y - 16, 3), 1e-5f);
        }
    // A generator made from a name starts the same way each time, and these two different names
    // must start differently.
    EXPECT_EQ(Rng::For("icon/sword").Next(), Rng::For("icon/sword").Next());
    EXPECT_NE(Rng::For("icon/sword").Next(), Rng::For("icon/saber").Next());
}

TEST(Brush, StraightStrokeHasTheWidthAsked) {
    Brush b;
    b.width = 10;
    // Everything that shapes or roughens the stroke is turned off, so its thickness depends on
    // width alone.
    b.press = b.lift = b.rag = b.dry = b.grain = b.wetEdge = 0;
    Rng rng(1);
    Mask m = Stroke({{10, 20}, {60, 20}}, b, rng);
    double across = 0;
    // The stroke is horizontal, so adding up one column in its middle measures its thickness; x =
    // 35 is 25 pixels from either end.
    for (int y = 0; y < 40; ++y)
        across += m.Get(35, y);
    EXPECT_NEAR(across, 10, 0.3);
    // Pressed and lifted, the stroke is thinner at both ends than in the middle.
    Brush shaped = b;
    shaped.press = 0.2f;
    shaped.lift = 0.4f;
    shaped.entry = 0.4f;
    // A second generator with the same seed starts this stroke from the same random state as the
    // first.
    Rng rng2(1);
    Mask t = Stroke({{10, 20}, {60, 20}}, shaped, rng2);
    auto column = [&](int x) {
        double s = 0;
        for (int y = 0; y < 40; ++y)
            s += t.Get(x, y);
        return s;
    };
    // Columns 12 and 57 lie just inside the ends at x = 10 and x = 60, where the press and the
    // lift narrow the stroke.
    EXPECT_LT(column(12), column(30));
    EXPECT_LT(column(57), column(30));
}

TEST(Brush, DegenerateInputGivesNothing) {
    Brush b;
    Rng rng(3);
    EXPECT_TRUE(Stroke({}, b, rng).Empty());
    EXPECT_TRUE(Stroke({{5, 5}}, b, rng).Empty());
    // Two equal points have no direction to follow. Either an empty mask or one with practically
    // no ink is accepted.
    EXPECT_TRUE(Stroke({{5, 5}, {5, 5}}, b, rng).Empty() ||
                Sum(Stroke({{5, 5}, {5, 5}}, b, rng)) < 1e-3);
    b.width = 0;
    EXPECT_TRUE(Stroke({{0, 0}, {9, 9}}, b, rng).Empty());
}

TEST(Glyph, DecodesOneCharacter) {
    struct Case {
        const char* text;
        uint32_t value;
        int bytes;
    };
    // A failed decode reports 0 bytes and value 0. The rejected inputs include an overlong zero, a
    // character cut short, a surrogate and a value above U+10FFFF; "é!" shows that only the first
    // character is read.
    const Case cases[] = {
        {"侠", 0x4FA0, 3},          {"A", 0x41, 1},     {"é!", 0xE9, 2},
        {"😀", 0x1F600, 4},          {"", 0, 0},         {"\xff", 0, 0},
        {"\xc0\x80", 0, 0},         {"\xe4\xbe", 0, 0}, {"\xed\xa0\x80", 0, 0},
        {"\xf4\x90\x80\x80", 0, 0},
    };
    for (const Case& c : cases) {
        CodePoint cp = DecodeUtf8(c.text);
        EXPECT_EQ(cp.value, c.value) << c.text;
        EXPECT_EQ(cp.bytes, c.bytes) << c.text;
    }
}

TEST(Glyph, EveryCharacterLandsCentred) {
    // Characters the face lacks (and malformed text) become brush marks, still centred.
    for (const char* text : {"侠", "A", "\xff", "\xf0\x9f\x80\x80"}) {
        Rng rng(9);
        Mask g = GlyphMask(text, 60, {100, 80}, rng);
        ASSERT_FALSE(g.Empty()) << text;
        double sum = 0, mx = 0, my = 0;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                // At takes positions inside the mask, so x0 and y0 move them to canvas coordinates
                // and 0.5 moves them to the pixel's centre. Weighted by coverage, the sums give
                // the centre of the ink.
                double v = g.At(x, y);
                sum += v;
                mx += v * (x + g.x0 + 0.5);
                my += v * (y + g.y0 + 0.5);
            }
        // Besides requiring a real amount of ink, this guards the divisions below.
        ASSERT_GT(sum, 50) << text;
        // The slack of 12 is a fifth of the glyph size of 60, because a character's ink is rarely
        // balanced exactly around its middle.
        EXPECT_NEAR(mx / sum, 100, 12) << text;
        EXPECT_NEAR(my / sum, 80, 12) << text;
    }
}

}  // namespace
