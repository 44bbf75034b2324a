#include "engine/input/letterbox.h"

#include <gtest/gtest.h>

using engine::FitLetterbox;
using engine::Vec2;

namespace {

struct FitCase {
    float w, h;
    float scale, offsetX, offsetY;
};

TEST(Letterbox, FitsTheLargestCentredCanvas) {
    const FitCase cases[] = {
        {1080, 1920, 1, 0, 0},              // exact
        {540, 960, 0.5f, 0, 0},             // same shape, smaller
        {1080, 1080, 0.5625f, 236.25f, 0},  // square: bars left and right
        {2000, 1920, 1, 460, 0},            // wide desktop window
        {1080, 2400, 1, 0, 240},            // tall phone: bars above and below
        {2160, 3840, 2, 0, 0},              // high density
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        engine::Letterbox b = FitLetterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        EXPECT_FLOAT_EQ(b.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(b.offsetY, c.offsetY);
        // The canvas corners land on the inner edges of the bars: window y runs down.
        Vec2 upperLeft = WindowToCanvas(b, {c.offsetX, c.offsetY});
        Vec2 lowerRight = WindowToCanvas(b, {c.w - c.offsetX, c.h - c.offsetY});
        EXPECT_NEAR(upperLeft.x, 0, 1e-3);
        EXPECT_NEAR(upperLeft.y, 1920, 1e-3);
        EXPECT_NEAR(lowerRight.x, 1080, 1e-3);
        EXPECT_NEAR(lowerRight.y, 0, 1e-3);
        // Back and forth is the identity.
        Vec2 p{123.5f, 1700.25f};
        Vec2 back = WindowToCanvas(b, CanvasToWindow(b, p));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
        // Normalised touch coordinates cover the whole window, bars included.
        Vec2 centre = NormalizedToCanvas(b, {0.5f, 0.5f});
        EXPECT_NEAR(centre.x, 540, 1e-2);
        EXPECT_NEAR(centre.y, 960, 1e-2);
    }
}

TEST(Letterbox, BarsAreOffTheCanvas) {
    engine::Letterbox b = FitLetterbox(1080, 1080);  // bars 236.25 px wide on either side
    struct {
        Vec2 windowPixel;
        bool onCanvas;
    } cases[] = {
        {{100, 540}, false}, {{1000, 540}, false},    {{236.25f, 0}, true},
        {{540, 540}, true},  {{843.75f, 1080}, true}, {{844.5f, 540}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowPixel.x << ", " << c.windowPixel.y);
        EXPECT_EQ(engine::IsOnCanvas(WindowToCanvas(b, c.windowPixel)), c.onCanvas);
    }
}

TEST(Letterbox, AWindowWithNoAreaMapsNothingOntoTheCanvas) {
    for (auto [w, h] : {std::pair{0.f, 0.f}, {0.f, 800.f}, {800.f, -1.f}}) {
        engine::Letterbox b = FitLetterbox(w, h);
        EXPECT_EQ(b.scale, 0);
        EXPECT_FALSE(engine::IsOnCanvas(WindowToCanvas(b, {0, 0})));
        EXPECT_FALSE(engine::IsOnCanvas(NormalizedToCanvas(b, {0.5f, 0.5f})));
    }
}

}  // namespace
