/*
 * Checks the pure functions that turn a progress p into a position between two points: straight,
 * easing out, and elastic with a swing beyond one or both ends. The tables list p with the
 * expected x, including p outside 0 to 1, which must give the end values.
 */
#include <gtest/gtest.h>

#include "kit/anim/anim_params.h"

namespace {

using engine::Vec3;
using Mode = AnimParams::Elastic_Mode;
using Size = AnimParams::Elastic_Size_Mode;

TEST(AnimParamsTest, LinearAndSmoothClampTheirProgress) {
    struct Case {
        float p, linear, smooth;
    };
    // Smooth follows p * (2 - p): at 0.25 that is 0.4375, so 4.375 of 10.
    const Case cases[] = {{-1, 0, 0},      {0, 0, 0},   {0.25f, 2.5f, 4.375f},
                          {0.5f, 5, 7.5f}, {1, 10, 10}, {1.5f, 10, 10}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AnimParams::LinearTransform({0, 0, 0}, {10, 0, 0}, c.p).x, c.linear, 1e-5f)
            << c.p;
        EXPECT_NEAR(AnimParams::SmoothTransform({0, 0, 0}, {10, 0, 0}, c.p).x, c.smooth, 1e-5f)
            << c.p;
    }
}

TEST(AnimParamsTest, ElasticDrawsBackAndOvershootsThenSettles) {
    struct Case {
        const char* what;
        Vec3 start, end;
        // Under Size::Ratio this is the swing as a share of the distance; under Size::Value it is
        // the swing's length itself.
        float ratio;
        Mode mode;
        bool clamp;
        Size size;
        float p, expectedX;
    };
    const float peak = 1.08f / 1.16f;
    // Elastic motion covers its whole path, swings included, at an even pace. For the first group
    // the path is 1 + 2 * 0.08 = 1.16. At p = 0.97 it has covered 1.1252, which is 0.0452 past the
    // turn at 1.08, giving 1.0348. Clamping limits the turning point and not just the result:
    // shrinking from 1 to 0 the swing vanishes, the path is 1 long, and p = 0.9 gives 0.1.
    // Unclamped, the same p has covered 1.044 and gives -0.044.
    const Case cases[] = {
        // Pop-open scale: up to 1.08 at p = 1.08 / 1.16, back to exactly 1.
        {"end rise", {0, 0, 1}, {1, 1, 1}, 0.08f, Mode::End, true, Size::Ratio, 0.5f, 0.58f},
        {"end peak", {0, 0, 1}, {1, 1, 1}, 0.08f, Mode::End, true, Size::Ratio, peak, 1.08f},
        {"end fall", {0, 0, 1}, {1, 1, 1}, 0.08f, Mode::End, true, Size::Ratio, 0.97f, 1.0348f},
        {"end done", {0, 0, 1}, {1, 1, 1}, 0.08f, Mode::End, true, Size::Ratio, 1, 1},
        // Wind-up: leaves the start, draws back to -1 at p = 1/12, then travels to 10.
        {"start 0", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Start, false, Size::Ratio, 0, 0},
        {"start dip", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Start, false, Size::Ratio, 1.f / 12, -1},
        {"start back",
         {0, 0, 0},
         {10, 0, 0},
         0.1f,
         Mode::Start,
         false,
         Size::Ratio,
         1.f / 24,
         -0.5f},
        {"start half", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Start, false, Size::Ratio, 0.5f, 4},
        {"start done", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Start, false, Size::Ratio, 1, 10},
        {"both dip", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Both, false, Size::Ratio, 1.f / 14, -1},
        {"both peak", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Both, false, Size::Ratio, 13.f / 14, 11},
        {"both done", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Both, false, Size::Ratio, 1, 10},
        {"no is linear", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::No, false, Size::Ratio, 0.3f, 3},
        // Value mode swings a fixed length whatever the distance: 1 unit past 100.
        {"value peak", {0, 0, 0}, {100, 0, 0}, 1, Mode::End, false, Size::Value, 101.f / 102, 101},
        {"value zero trip", {5, 0, 0}, {5, 0, 0}, 1, Mode::End, false, Size::Value, 0.5f, 5},
        // Shrinking to zero never mirrors through it when clamped.
        {"clamped", {1, 1, 1}, {0, 0, 1}, 0.08f, Mode::End, true, Size::Ratio, 0.9f, 0.1f},
        {"unclamped", {1, 1, 1}, {0, 0, 1}, 0.08f, Mode::End, false, Size::Ratio, 0.9f, -0.044f},
        {"p clamped", {0, 0, 0}, {10, 0, 0}, 0.1f, Mode::Both, false, Size::Ratio, 1.4f, 10},
    };
    for (const Case& c : cases) {
        Vec3 v =
            AnimParams::ElasticTransform(c.start, c.end, c.p, c.ratio, c.mode, c.clamp, c.size);
        EXPECT_NEAR(v.x, c.expectedX, 1e-4f) << c.what;
    }
}

// Negative x and y are raised to 0 while z passes through, so a flat scale cannot mirror and its
// depth is left alone.
TEST(AnimParamsTest, ClampTouchesOnlyXAndY) {
    EXPECT_EQ(AnimParams::Limit2DBoard2Zero({-1, -2, -3}), Vec3(0, 0, -3));
    EXPECT_EQ(AnimParams::Limit2DBoard2Zero({1, 2, 3}), Vec3(1, 2, 3));
}

}  // namespace
