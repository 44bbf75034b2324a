// Headless drawing read back from the offscreen surface: placement through the letterbox,
// transforms, subtree alpha, masks, fills and drawing order.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/canvas_group.h"
#include "engine/render/rect_mask.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// The scale is the smaller of w / 1080 and h / 1920, and the space left over is split evenly. For
// 800 x 600 that is 600 / 1920 = 0.3125; the canvas becomes 337.5 wide, leaving (800 - 337.5) / 2
// = 231.25 on each side.
TEST(Letterbox, FitsTheCanvasAndCentresIt) {
    struct Case {
        float w, h, scale, offsetX, offsetY;
    };
    // The rows cover an exact fit, bars at the sides, bars above and below, and an empty window,
    // which must give zeros throughout.
    for (Case c : {Case{540, 960, 0.5f, 0, 0}, Case{1080, 1080, 0.5625f, 236.25f, 0},
                   Case{800, 600, 0.3125f, 231.25f, 0}, Case{300, 1000, 0.2777778f, 0, 233.3333f},
                   Case{0, 0, 0, 0, 0}}) {
        engine::Letterbox box = engine::FitLetterbox(c.w, c.h);
        EXPECT_NEAR(box.scale, c.scale, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3) << c.w << "x" << c.h;
        // The canvas's top-left corner (0, 1920) lands on the offsets, y flipped.
        engine::Vec2 topLeft = engine::CanvasToWindow(box).Apply({0, 1920});
        EXPECT_NEAR(topLeft.x, c.offsetX, 1e-3);
        EXPECT_NEAR(topLeft.y, c.offsetY, 1e-3);
    }
}

// A red rectangle at canvas (100, 200) sized 300 x 400 must land on the window pixels the
// letterbox says, with bars in paper shade where the canvas does not reach.
TEST(Drawer, RectangleLandsWhereItsRectSaysForEveryWindowSize) {
    struct Case {
        int w, h;
    };
    // 540 x 960 fits with no bars, 1080 x 1080 and 800 x 600 have side bars, and 300 x 1000 has
    // bars above and below.
    for (Case c : {Case{540, 960}, Case{1080, 1080}, Case{800, 600}, Case{300, 1000}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Canvas canvas(c.w, c.h);
        Canvas::Fill(Canvas::Box(canvas.root(), 100, 200, 300, 400), Color(1, 0, 0, 1));
        canvas.Draw();
        const engine::Letterbox box = engine::FitLetterbox(float(c.w), float(c.h));
        // These two repeat the letterbox mapping by hand, so the drawn pixels are checked against
        // plain arithmetic. At 540 x 960 the scale is 0.5: canvas x 100 falls on pixel 50, and
        // canvas y 200 on (1920 - 200) * 0.5 = 860.
        auto px = [&](float x) { return int(box.offsetX + x * box.scale); };
        auto py = [&](float y) { return int(box.offsetY + (1920 - y) * box.scale); };
        // Keeps probes off the edge pixels themselves, which rounding can give to either side. At
        // the smallest scale, about 0.278, the rectangle is still some 83 x 111 pixels, so two
        // pixels inward is well within it.
        const int m = 2;  // pixels inside or outside an edge
        EXPECT_TRUE(Near(canvas.At(px(250), py(400)), kRed)) << canvas.At(px(250), py(400));
        // Window y grows downwards, so moving into the rectangle from its lower edge (canvas y
        // 200) subtracts m, and from its upper edge (y 600) adds it.
        EXPECT_TRUE(Near(canvas.At(px(100) + m, py(200) - m), kRed));
        EXPECT_TRUE(Near(canvas.At(px(400) - m, py(600) + m), kRed));
        EXPECT_TRUE(Near(canvas.At(px(100) - m, py(400)), kPaper))
            << canvas.At(px(100) - m, py(400));
        EXPECT_TRUE(Near(canvas.At(px(400) + m, py(400)), kPaper));
        EXPECT_TRUE(Near(canvas.At(px(250), py(600) - m), kPaper));
        EXPECT_TRUE(Near(canvas.At(px(250), py(200) + m), kPaper));
        // The corner pixel shows the bar shade only where a bar exists; an exact fit has offset 0
        // and skips the check.
        if (box.offsetX >= 2) {
            EXPECT_TRUE(Near(canvas.At(0, c.h / 2), kBar));
        }
        if (box.offsetY >= 2) {
            EXPECT_TRUE(Near(canvas.At(c.w / 2, 0), kBar));
        }
    }
}

// Each row gives one point that the transformed bar must cover and one it must miss. Turned 45
// degrees, (60, 60) lies about 85 along the bar, inside its half length of 100, while (60, -60)
// lies about 85 across it, far beyond its half height of 30.
TEST(Drawer, RotationAndScaleFollowTheNode) {
    struct Case {
        const char* what;
        float angle, parentScale, childScaleX;
        engine::Vec2 inside, outside;  // canvas offsets from the centre (540, 960)
    };
    // A 200 x 60 bar centred on the canvas.
    for (Case c :
         {Case{"plain", 0, 1, 1, {90, 0}, {0, 50}}, Case{"turned 90", 90, 1, 1, {0, 90}, {90, 0}},
          Case{"turned 45", 45, 1, 1, {60, 60}, {60, -60}},
          Case{"parent scaled 2", 0, 2, 1, {180, 0}, {0, 70}},
          Case{"child stretched 3", 0, 1, 3, {280, 0}, {0, 40}},
          Case{"parent scaled, child turned", 90, 2, 1, {0, 180}, {180, 0}}}) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        // Neither node is given a position, so both stay centred on the canvas and the offsets in
        // the table can be added to (540, 960).
        Node* parent = canvas.root()->CreateChild("Parent");
        parent->localScale = {c.parentScale, c.parentScale, 1};
        Node* bar = parent->CreateChild("Bar");
        bar->sizeDelta = {200, 60};
        // Degrees, positive being anticlockwise with y up: that is why the 45 degree row finds the
        // bar at (60, 60) and not at (60, -60).
        bar->localEulerAngles.z = c.angle;
        // The stretch acts along the bar's own x axis. With 3 the half length becomes 300, so
        // offset 280 is covered, and the half height stays 30, so offset 40 is not.
        bar->localScale = {c.childScaleX, 1, 1};
        Canvas::Fill(bar, Color(1, 0, 0, 1));
        canvas.Draw();
        engine::Vec2 in = engine::Vec2{540, 960} + c.inside;
        engine::Vec2 out = engine::Vec2{540, 960} + c.outside;
        EXPECT_TRUE(Near(canvas.AtCanvas(in.x, in.y), kRed)) << canvas.AtCanvas(in.x, in.y);
        EXPECT_TRUE(Near(canvas.AtCanvas(out.x, out.y), kPaper)) << canvas.AtCanvas(out.x, out.y);
    }
}

// What only the picture reads is brought up to date by the scene's beforeDraw listeners: the
// platform runs them before it compares a frame with the one shown and before it draws one, so
// a box a listener places is seen, and drawn, where it was put.
TEST(Drawer, TheSceneIsPreparedBeforeAFrameIsComparedOrDrawn) {
    Canvas canvas;
    Node* box = Canvas::Box(canvas.root(), 100, 200, 300, 400);
    Canvas::Fill(box, Color(1, 0, 0, 1));
    int prepared = 0;
    // The listener counts its runs and always puts the box in the same place, so running it again
    // must not count as a change.
    canvas.scene.beforeDraw.Add([&] {
        ++prepared;
        box->anchoredPosition = {600, 200};
    });
    // The first look has no earlier picture to match, so it reports a change. The listener has
    // already moved the box from x 100 to 600 by the time the picture is recorded.
    EXPECT_TRUE(canvas.platform->PictureChanged(canvas.scene));
    EXPECT_EQ(prepared, 1);
    // Had the listener run after the first comparison, the recorded picture would hold x 100 and
    // this call would see the move as a change.
    EXPECT_FALSE(canvas.platform->PictureChanged(canvas.scene)) << "placed before the first look";
    canvas.Draw();
    // Two comparisons and one draw, each running the listeners once.
    EXPECT_EQ(prepared, 3);
    // The box now spans x 600 to 900, so 750 is its middle; 250 is the middle of the place it was
    // created in.
    EXPECT_TRUE(Near(canvas.AtCanvas(750, 400), kRed)) << canvas.AtCanvas(750, 400);
    EXPECT_TRUE(Near(canvas.AtCanvas(250, 400), kPaper)) << canvas.AtCanvas(250, 400);
}

// The alphas of the outer group, the inner group and the image multiply: 0.5 x 0.5 x 1 gives 0.25,
// and an outer 0 hides the image whatever the others say.
TEST(Drawer, CanvasGroupAlphaMultipliesOverItsSubtree) {
    struct Case {
        float outer, inner, imageAlpha, expected;
    };
    for (Case c : {Case{1, 1, 1, 1}, Case{0.5f, 1, 1, 0.5f}, Case{0.5f, 0.5f, 1, 0.25f},
                   Case{0.5f, 1, 0.5f, 0.25f}, Case{0, 1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner << " x " << c.imageAlpha);
        Canvas canvas;
        // Both group boxes cover the whole canvas from its origin, so positions inside them are
        // still canvas coordinates.
        Node* outer = Canvas::Box(canvas.root(), 0, 0, 1080, 1920);
        outer->AddComponent<engine::CanvasGroup>()->alpha = c.outer;
        Node* inner = Canvas::Box(outer, 0, 0, 1080, 1920);
        inner->AddComponent<engine::CanvasGroup>()->alpha = c.inner;
        Canvas::Fill(Canvas::Box(inner, 400, 800, 300, 300), Color(1, 0, 0, c.imageAlpha));
        // A sibling outside the groups keeps full strength.
        Canvas::Fill(Canvas::Box(canvas.root(), 0, 0, 100, 100), Color(0, 0, 1, 1));
        canvas.Draw();
        // Plain blending over the paper: red is 255 * expected plus what remains of the paper's
        // red, while green and blue keep only the paper's share. At 0.25 three quarters of the
        // paper shows through; at 0 the result is the paper itself.
        Rgba want{int(std::lround(255 * c.expected + kPaper.r * (1 - c.expected))),
                  int(std::lround(kPaper.g * (1 - c.expected))),
                  int(std::lround(kPaper.b * (1 - c.expected))), 255};
        // The tolerance of 4 allows for rounding where the alphas are combined and blended.
        EXPECT_TRUE(Near(canvas.AtCanvas(550, 950), want, 4)) << canvas.AtCanvas(550, 950);
        EXPECT_TRUE(Near(canvas.AtCanvas(50, 50), kBlue));
    }
}

// Both fills are wider than the masks above them, so the places where colour stops are set by the
// masks and not by the images.
TEST(Drawer, RectMaskClipsDescendantsAndNestedMasksIntersect) {
    Canvas canvas;
    // Outer mask x 200..600; inner mask x 400..900 (beyond the outer): together 400..600.
    Node* outer = Canvas::Box(canvas.root(), 200, 800, 400, 400);
    outer->AddComponent<engine::RectMask>();
    Node* wide = Canvas::Box(outer, -200, 100, 1000, 100);  // canvas x 0..1000, y 900..1000
    Canvas::Fill(wide, Color(1, 0, 0, 1));
    Node* inner = Canvas::Box(outer, 200, 250, 500, 100);  // canvas x 400..900, y 1050..1150
    inner->AddComponent<engine::RectMask>();
    // Covers canvas x 0 to 1000, y 1050 to 1150. Only 400 to 600 may show: the inner mask cuts the
    // left and the outer mask the right.
    Canvas::Fill(Canvas::Box(inner, -400, 0, 1000, 100), Color(0, 0, 1, 1));
    // A sibling after the masked subtree is not clipped.
    Canvas::Fill(Canvas::Box(canvas.root(), 0, 1300, 1080, 100), Color(1, 0, 0, 1));
    canvas.Draw();

    struct Probe {
        float x, y;
        Rgba want;
    };
    // At y 1100, x 700 is inside the inner mask but outside the outer one, and x 300 the other way
    // round; both must stay paper. The last two probes lie left and right of the outer mask, so
    // they fail if its clip outlives its subtree.
    for (Probe p : {Probe{300, 950, kRed}, Probe{150, 950, kPaper}, Probe{700, 950, kPaper},
                    Probe{500, 1100, kBlue}, Probe{300, 1100, kPaper}, Probe{700, 1100, kPaper},
                    Probe{50, 1350, kRed}, Probe{1000, 1350, kRed}})
        EXPECT_TRUE(Near(canvas.AtCanvas(p.x, p.y), p.want))
            << p.x << "," << p.y << " " << canvas.AtCanvas(p.x, p.y);
}

// Each row cuts the same 400 x 400 square and looks at one point, usually paired with another row
// on the far side of the cut.
TEST(Drawer, FillAmountCutsTheImage) {
    using FM = Image::FillMethod;
    struct Case {
        const char* what;
        FM method;
        // The meaning depends on the method: 0 is left and 1 right for horizontal, 0 is bottom for
        // vertical, and for radial 0 is bottom, 1 right and 2 top.
        int origin;
        bool clockwise;
        float amount;
        // Measured from the lower left corner, y up: {0.7, 0.7} is canvas point (580, 980).
        engine::Vec2 probe;  // normalised position in the 400 x 400 image
        bool filled;
    };
    // For the radial rows, turn the amount into degrees. Clockwise from the bottom, 0.6 sweeps 216
    // degrees: {0.3, 0.7} is at 135 and filled, {0.8, 0.55} at about 260 and empty. Anticlockwise
    // from the right, 0.9 sweeps 324: {0.9, 0.45} is at about 353, in the last tenth.
    for (Case c : {
             Case{"left 0.3, inside", FM::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, true},
             Case{"left 0.3, beyond", FM::Horizontal, 0, true, 0.3f, {0.4f, 0.5f}, false},
             Case{"right 0.3, inside", FM::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, true},
             Case{"right 0.3, beyond", FM::Horizontal, 1, true, 0.3f, {0.6f, 0.5f}, false},
             Case{"bottom 0.5", FM::Vertical, 0, true, 0.5f, {0.5f, 0.4f}, true},
             Case{"bottom 0.5, above", FM::Vertical, 0, true, 0.5f, {0.5f, 0.6f}, false},
             Case{"none", FM::Horizontal, 0, true, 0, {0.05f, 0.5f}, false},
             // Radial from the top, clockwise: a quarter covers the upper-right quadrant.
             Case{"radial top cw 0.25, upper right",
                  FM::Radial360,
                  2,
                  true,
                  0.25f,
                  {0.7f, 0.7f},
                  true},
             Case{"radial top cw 0.25, upper left",
                  FM::Radial360,
                  2,
                  true,
                  0.25f,
                  {0.3f, 0.7f},
                  false},
             Case{"radial top cw 0.25, lower right",
                  FM::Radial360,
                  2,
                  true,
                  0.25f,
                  {0.7f, 0.3f},
                  false},
             Case{"radial top ccw 0.25, upper left",
                  FM::Radial360,
                  2,
                  false,
                  0.25f,
                  {0.3f, 0.7f},
                  true},
             Case{"radial bottom cw 0.6, upper left",
                  FM::Radial360,
                  0,
                  true,
                  0.6f,
                  {0.3f, 0.7f},
                  true},
             Case{"radial bottom cw 0.6, upper right",
                  FM::Radial360,
                  0,
                  true,
                  0.6f,
                  {0.8f, 0.55f},
                  false},
             Case{"radial right ccw 0.9, corner",
                  FM::Radial360,
                  1,
                  false,
                  0.9f,
                  {0.95f, 0.95f},
                  true},
             Case{"radial right ccw 0.9, last tenth",
                  FM::Radial360,
                  1,
                  false,
                  0.9f,
                  {0.9f, 0.45f},
                  false},
         }) {
        SCOPED_TRACE(c.what);
        Canvas canvas;
        Image* image =
            Canvas::Fill(Canvas::Box(canvas.root(), 300, 700, 400, 400), Color(1, 0, 0, 1));
        // The remaining fill fields are set on every row, including fillClockwise, which the
        // horizontal and vertical rows hold at true.
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        canvas.Draw();
        Rgba got = canvas.AtCanvas(300 + 400 * c.probe.x, 700 + 400 * c.probe.y);
        EXPECT_TRUE(Near(got, c.filled ? kRed : kPaper)) << got;
    }
}

// One canvas is changed and redrawn step by step, so each block relies on the state the block
// before it left behind.
TEST(Drawer, TreeOrderIsDrawingOrderAndInactiveNodesAreSkipped) {
    Canvas canvas;
    Node* red = Canvas::Box(canvas.root(), 400, 800, 300, 300);
    Canvas::Fill(red, Color(1, 0, 0, 1));
    // Overlaps red on x 500 to 700, y 900 to 1100; the probe (600, 1000) is the middle of that
    // overlap.
    Node* blue = Canvas::Box(canvas.root(), 500, 900, 300, 300);
    Canvas::Fill(blue, Color(0, 0, 1, 1));
    // A red child of blue draws over blue.
    Canvas::Fill(Canvas::Box(blue, 250, 250, 50, 50), Color(1, 0, 0, 1));
    canvas.Draw();
    EXPECT_TRUE(Near(canvas.AtCanvas(600, 1000), kBlue));  // the overlap: the later sibling
    EXPECT_TRUE(Near(canvas.AtCanvas(775, 1175), kRed));   // the child over its parent

    // Moves red behind blue in the child list, which puts it on top in the picture.
    red->SetAsLastSibling();
    canvas.Draw();
    EXPECT_TRUE(Near(canvas.AtCanvas(600, 1000), kRed));

    // Red was on top, so blue must reappear in the overlap, and the part only red covered must
    // turn to paper.
    red->SetActive(false);
    canvas.Draw();
    EXPECT_TRUE(Near(canvas.AtCanvas(600, 1000), kBlue));
    EXPECT_TRUE(Near(canvas.AtCanvas(450, 850), kPaper));

    // Switching off the component removes just this image. Deactivating the node would have taken
    // its child along too.
    blue->GetComponent<Image>()->enabled(false);
    canvas.Draw();
    EXPECT_TRUE(Near(canvas.AtCanvas(600, 1000), kPaper));
    EXPECT_TRUE(Near(canvas.AtCanvas(775, 1175), kRed));  // its child still draws
}

TEST(Drawer, EllipseLeavesTheCornersEmpty) {
    Canvas canvas;
    Canvas::Fill(Canvas::Box(canvas.root(), 300, 700, 400, 200), Color(1, 0, 0, 1),
                 Image::Shape::Ellipse);
    canvas.Draw();
    EXPECT_TRUE(Near(canvas.AtCanvas(500, 800), kRed));
    EXPECT_TRUE(Near(canvas.AtCanvas(690, 800), kRed));
    EXPECT_TRUE(Near(canvas.AtCanvas(310, 710), kPaper));
    EXPECT_TRUE(Near(canvas.AtCanvas(690, 890), kPaper));
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

TEST(Drawer, AnUnknownSpriteIsSkippedWithOneLineNamingItAndItsNode) {
    Canvas canvas;
    Node* ghost = Canvas::Box(canvas.root(), 100, 100, 400, 400);
    ghost->name("Portrait");
    ghost->AddComponent<Image>()->sprite = "avatar/no_such_picture_anywhere";
    Canvas::Fill(Canvas::Box(canvas.root(), 600, 100, 400, 400), Color(1, 0, 0, 1));
    std::vector<std::string> lines;
    // The lines are copied into strings because a string_view need not outlive the call.
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    canvas.Draw();
    // The second draw meets the same missing sprite and must add no line, or a running game would
    // log it every frame.
    canvas.Draw();
    // The capture refers to the local `lines`, so it is removed before the assertion below, which
    // leaves the function at once when it fails.
    engine::Log::SetCapture({});
    // Has to stop the test on failure, since the next checks index lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("avatar/no_such_picture_anywhere"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Portrait"), std::string::npos) << lines[0];
    // The missing picture leaves bare paper, and the sibling after it is still drawn.
    EXPECT_TRUE(Near(canvas.AtCanvas(300, 300), kPaper));
    EXPECT_TRUE(Near(canvas.AtCanvas(800, 300), kRed));
}

}  // namespace
}  // namespace render_test
