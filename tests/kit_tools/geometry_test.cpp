/*
 * Checks plane geometry, screen-edge sizes, window-mode requests and node rectangles against
 * values worked out by hand. Most tests walk a table of cases and stream the input or a label into
 * the failure text, so one failing row can be told from the others. The screen and resolution
 * tests steer the code through static hooks, ResolutionTools::applyWindowMode and
 * ScreenTools::resolutionSource. Those hooks outlive a test, so each is set back to nullptr before
 * the locals its lambda refers to are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "kit/tools/angle_transform.h"
#include "kit/tools/line_tools.h"
#include "kit/tools/position_transform.h"
#include "kit/tools/screen_tools.h"
#include "log_capture.h"

namespace {

using engine::Vec2;

// Angles run counter-clockwise from the positive x axis, from 0 up to 360 degrees. A component
// close to zero counts as zero: {0.005, -3} must give 270 within 0.001, although its exact angle
// is about 270.1. When both components vanish this way there is no direction, and the result is
// -1.
TEST(AngleTransformTest, VectorAngle) {
    struct Case {
        Vec2 v;
        float degrees;
    };
    const Case cases[] = {
        {{1, 1}, 45}, {{-1, 1}, 135}, {{-1, -1}, 225},     {{1, -1}, 315}, {{0.005f, -3}, 270},
        {{0, 0}, -1}, {{0, 2}, 90},   {{-2, 0.005f}, 180}, {{3, 0}, 0},    {{0.00005f, 0}, -1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AngleTransform::VectorAngle(c.v), c.degrees, 1e-3) << c.v.x << "," << c.v.y;
}

// A Line is given as x1, y1, x2, y2 and treated as a segment, so meeting beyond an end does not
// count: in that row the infinite lines meet at (2, 0), but the first segment stops at x = 1.
// Without an intersection the cross point is (0, 0), so isIntersect has to be asked to tell that
// from a real crossing at the origin. Overlapping collinear segments share many points, and the
// one expected here is (2, 0), where the second begins.
TEST(LineToolsTest, Intersections) {
    struct Case {
        const char* what;
        Line a, b;
        bool intersect;
        Vec2 cross;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 2, 0}, {1, -1, 1, 1}, true, {1, 0}},
        {"crossing off-centre", {0, 0, 4, 4}, {0, 4, 4, 0}, true, {2, 2}},
        {"sharing an end point", {0, 0, 1, 1}, {1, 1, 2, 0}, true, {1, 1}},
        {"a T touch", {0, 0, 2, 0}, {1, 0, 1, 3}, true, {1, 0}},
        {"parallel on different lines", {0, 0, 2, 0}, {0, 1, 2, 1}, false, {0, 0}},
        {"far apart", {0, 0, 1, 1}, {5, 5, 6, 7}, false, {0, 0}},
        {"would cross beyond the ends", {0, 0, 1, 0}, {2, -1, 2, 1}, false, {0, 0}},
        {"collinear and overlapping", {0, 0, 4, 0}, {2, 0, 6, 0}, true, {2, 0}},
        {"collinear and apart", {0, 0, 1, 0}, {2, 0, 3, 0}, false, {0, 0}},
        {"a point on the segment", {0, 0, 4, 0}, {3, 0, 3, 0}, true, {3, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineTools::isIntersect(c.a, c.b), c.intersect) << c.what;
        Vec2 p = LineTools::GetCrossPoint(c.a, c.b);
        EXPECT_NEAR(p.x, c.cross.x, 1e-4) << c.what;
        EXPECT_NEAR(p.y, c.cross.y, 1e-4) << c.what;
    }
    EXPECT_TRUE(LineTools::IsParellelNotCollinear({0, 0, 2, 0}, {0, 1, 2, 1}));
    // Collinear concerns the infinite lines, so these two segments pass although a gap lies
    // between (1, 1) and (2, 2).
    EXPECT_TRUE(LineTools::IsCollinear({0, 0, 1, 1}, {2, 2, 3, 3}));
    // The end points make a 3-4-5 triangle. Left is the smaller x and Top the larger y, whichever
    // end was given first, so y grows upwards.
    Line l(3, 4, 0, 0);
    EXPECT_EQ(l.Length(), 5);
    EXPECT_EQ(l.Left(), 0);
    EXPECT_EQ(l.Top(), 4);
}

TEST(ScreenToolsTest, EdgesFollowTheAspectRatio) {
    struct Case {
        Vec2 resolution;
        float top;
    };
    // The top edge is half the given width times the longer side over the shorter: 1080 / 2 * 2400
    // / 1080 = 1200, the same in portrait and landscape. A zero resolution has no ratio and falls
    // back to 960.
    const Case cases[] = {
        {{1080, 2400}, 1200}, {{2400, 1080}, 1200}, {{0, 0}, 960}, {{720, 1280}, 960}};
    for (const auto& c : cases) {
        ScreenTools::resolutionSource = [&] { return c.resolution; };
        EXPECT_FLOAT_EQ(ScreenTools::GetScreenTopY(1080), c.top);
        EXPECT_FLOAT_EQ(ScreenTools::GetScreenBottomY(1080), -c.top);
    }
    ScreenTools::resolutionSource = nullptr;
    EXPECT_FLOAT_EQ(ScreenTools::GetScreenTopY(1080), 960);  // the design canvas
    EXPECT_EQ(ScreenTools::GetScreenLeftX(1080), -540);
    EXPECT_EQ(ScreenTools::GetScreenRightX(1080), 540);
}

TEST(ResolutionToolsTest, RequestsGoToTheWindowHook) {
    using Mode = ResolutionTools::Window_Mode;
    std::vector<ResolutionTools::Request> seen;
    ResolutionTools::applyWindowMode = [&](const ResolutionTools::Request& r) {
        seen.push_back(r);
    };
    ResolutionTools::SetResolution_ExclusiveFullScreen();
    ResolutionTools::SetResolution_FullScreen(1920, 1080);
    ResolutionTools::SetResolution_WindowSize(540, 960);
    // Clearing the hook ends its use of the local vector and also sets up the last check, where a
    // request without a hook must leave a log line.
    ResolutionTools::applyWindowMode = nullptr;
    // A fatal check, because the lines below index into the vector.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].mode, Mode::ExclusiveFullScreen);
    EXPECT_EQ(seen[0].width, 2560);
    EXPECT_EQ(seen[1].mode, Mode::FullScreenWindow);
    EXPECT_EQ(seen[2].mode, Mode::Windowed);
    EXPECT_EQ(seen[2].height, 960);
    LogCapture log;
    ResolutionTools::SetResolution_Windowed();  // no window: only a line
    EXPECT_TRUE(log.Contains("ResolutionTools"));
}

TEST(PositionTransformTest, RectsPointsAndSwaps) {
    auto root = engine::Node::New("root");
    root->sizeDelta = {1080, 1920};
    root->anchoredPosition = {540, 960};
    engine::Node* a = root->CreateChild("a");
    a->sizeDelta = {100, 50};
    a->anchoredPosition = {10, 20};
    a->localScale = {2, 2, 1};
    engine::Node* b = root->CreateChild("b");
    b->anchoredPosition = {-30, 5};

    // The rect is centred on the sum of the anchored positions, (550, 980), and its size is
    // sizeDelta times scale, 200 by 100. Its corner is therefore (450, 930).
    engine::Rect r = PositionTransform::GetRect(a);
    EXPECT_FLOAT_EQ(r.x, 540 + 10 - 100);
    EXPECT_FLOAT_EQ(r.y, 960 + 20 - 50);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 100);

    // The screen point (570, 970) lies (20, -10) from the centre of a, and dividing by the scale
    // of 2 gives (10, -5).
    Vec2 local = PositionTransform::Screen2Rect({550 + 20, 980 - 10}, a);
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, -5, 1e-3);

    PositionTransform::SwapPosition(a, b);
    EXPECT_EQ(a->anchoredPosition, Vec2(-30, 5));
    EXPECT_EQ(b->anchoredPosition, Vec2(10, 20));
}

}  // namespace
