/*
 * Checks small layout components by comparing the positions, sizes and mesh vertices they produce
 * with values worked out by hand. Box makes a node of known size, position and pivot, and most
 * tests run a table of cases through such nodes. The screen size comes from a replaceable function
 * in ScreenTools, so that a test can pretend to be any device. Components that act when they wake
 * are added to a node that is switched off, set up, and then switched on; others are ticked or
 * called directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "kit/tools/screen_tools.h"
#include "kit/widgets/basis_position.h"
#include "kit/widgets/dynamic_label_rect.h"
#include "kit/widgets/m_image.h"
#include "kit/widgets/m_text.h"
#include "kit/widgets/mesh_flip.h"
#include "kit/widgets/position_follow.h"
#include "kit/widgets/screen_layout.h"

namespace {

using engine::Node;
using engine::Vec2;

class LayoutTest : public ::testing::Test {
  protected:
    // The screen source and the adapt scale are static and outlive the fixture, so they are put
    // back here; otherwise one test's screen would carry over into the next.
    ~LayoutTest() override {
        ScreenTools::resolutionSource = nullptr;
        ScreenAdapt::scale = 1;
    }
    Node* Box(Node* parent, Vec2 size, Vec2 at, Vec2 pivot = {0.5f, 0.5f}) {
        Node* n = parent->CreateChild("box");
        n->sizeDelta = size;
        n->anchoredPosition = at;
        n->pivot = pivot;
        return n;
    }
    engine::Scene scene;
    LogCapture log;
};

TEST_F(LayoutTest, BasisPositionIsThePointOfTheScaledRectangle) {
    struct Case {
        Vec2 basis, pivot;
        float scale;
        Vec2 expect;  // relative to the anchored position (10, 20)
    };
    // The offset is (basis - pivot) times size times scale. For the foot that is (0 - 0.5) * 200 =
    // -100, doubled at scale 2; for the last case it is (0 - 0.5) * 100 = -50 across and (1 - 0) *
    // 200 = 200 up.
    const Case cases[] = {
        {{0.5f, 0}, {0.5f, 0.5f}, 1, {0, -100}},  // the foot of a 100 x 200 box
        {{0.5f, 0}, {0.5f, 0.5f}, 2, {0, -200}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, 1, {0, 0}},
        {{0, 1}, {0.5f, 0}, 1, {-50, 200}},  // pivot at the bottom: the top-left corner
    };
    for (const auto& k : cases) {
        Node* n = Box(scene.root(), {100, 200}, {10, 20}, k.pivot);
        n->localScale = {k.scale, k.scale, 1};
        auto* b = n->AddComponent<BasisPosition>();
        b->basisPoint = k.basis;
        EXPECT_EQ(b->Position(), Vec2(10, 20) + k.expect) << k.basis.x << "," << k.basis.y;
    }
}

TEST_F(LayoutTest, PositionAnchoringSticksToTheScreenEdges) {
    using Mode = PositionAnchoring::Position_Anchoring_Mode;
    struct Case {
        const char* what;
        Vec2 screen;
        Mode mode;
        float pivotY, offsetY, expectY;
    };
    // The edge is half the screen height from the middle, and the part of the box beyond its pivot
    // is taken off. Top: 960 - 50 = 910, or 960 - 0 - 30 = 930 with the pivot on the upper edge.
    // Bottom of the taller phone: -1200 + 0 + 20 = -1180.
    const Case cases[] = {
        {"top, portrait", {1080, 1920}, Mode::ScreenTop, 0.5f, 0, 910},
        {"top, pivot at the top, lowered", {1080, 1920}, Mode::ScreenTop, 1, -30, 930},
        {"bottom, portrait", {1080, 1920}, Mode::ScreenBottom, 0.5f, 0, -910},
        {"bottom, taller phone", {1080, 2400}, Mode::ScreenBottom, 0, 20, -1180},
        {"none", {1080, 1920}, Mode::None, 0.5f, 0, 77},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The size is captured by value, because the stored function lives on after this pass of
        // the loop.
        ScreenTools::resolutionSource = [s = k.screen] { return s; };
        Node* n = Box(scene.root(), {300, 100}, {5, 77}, {0.5f, k.pivotY});
        // Off while the component is added, so that it wakes with its mode and offset already set.
        n->SetActive(false);
        auto* a = n->AddComponent<PositionAnchoring>();
        a->mode = k.mode;
        a->Offset = {999, k.offsetY};
        n->SetActive(true);
        EXPECT_FLOAT_EQ(n->anchoredPosition.y, k.expectY);
        EXPECT_FLOAT_EQ(n->anchoredPosition.x, 5);  // x and Offset.x play no part
        EXPECT_EQ(a->originalPosition, Vec2(5, 77));
    }
}

TEST_F(LayoutTest, PreventOutOfScreenPushesTheNodeBackInside) {
    struct Case {
        const char* what;
        Vec2 at;     // anchored position of a 300 x 200 box, pivot at its centre
        Vec2 shift;  // how far it moves
    };
    // The screen reaches from -540 to 540 and from -960 to 960, the box 150 and 100 from its
    // centre. At x = 500 its right edge is at 650, so it moves by -110; at y = 900 its top is at
    // 1000, so it moves by -40.
    const Case cases[] = {
        {"left edge at -600", {-450, 0}, {60, 0}},
        {"right edge past", {500, 0}, {-110, 0}},
        {"inside", {0, 0}, {0, 0}},
        {"over the top and the left", {-450, 900}, {60, -40}},
        {"below the bottom", {0, -1000}, {0, 140}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Node* n = Box(scene.root(), {300, 200}, k.at);
        n->SetActive(false);
        n->AddComponent<PreventOutOfScreen>();
        n->SetActive(true);
        EXPECT_EQ(n->anchoredPosition, k.at + k.shift);
    }
    // Deeper in the tree, under a moved panel whose pivot is off its anchors' middle.
    Node* panel = Box(scene.root(), {600, 600}, {-200, 0}, {0, 0});
    Node* n = Box(panel, {300, 200}, {0, 0});
    n->SetActive(false);
    auto* keep = n->AddComponent<PreventOutOfScreen>();
    // The panel's lower-left sits 200 left of the centre; its child's anchors are the panel's
    // middle, 300 further right: the child's pivot is at x = 100.
    EXPECT_EQ(keep->PositionInRoot(), Vec2(100, 300));
    n->anchoredPosition = {-400, 0};  // left edge at -450: inside
    n->SetActive(true);
    // Judged by its anchored position alone, the left edge would be at -550 and the node would be
    // pushed by 10. It stays put because the check uses the position in the root.
    EXPECT_EQ(n->anchoredPosition, Vec2(-400, 0));
}

TEST_F(LayoutTest, ScreenAdaptScalesByTheFitMode) {
    using Fit = ScreenAdapt::Fit_Mode;
    struct Case {
        const char* what;
        Vec2 screen, resolution;
        Fit mode;
        float before, expect;
    };
    // Ratios are height over width. The first case shrinks by 0.5625 / 1.778, about 0.316; a
    // screen flatter than its reference leaves the scale alone. Fitting the width gives 1080 /
    // 1215, about 0.889.
    const Case cases[] = {
        {"wide reference on a tall screen",
         {1080, 1920},
         {16, 9},
         Fit::FullDisplay,
         1,
         (9.f / 16) / (1920.f / 1080)},
        {"screen flatter than the reference", {1920, 1080}, {9, 16}, Fit::FullDisplay, 0.7f, 0.7f},
        {"width", {1080, 2160}, {9, 16}, Fit::Width, 1, 1080.f / (2160.f * 9 / 16)},
        {"height keeps the scale", {1080, 2160}, {9, 16}, Fit::Height, 0.8f, 0.8f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ScreenTools::resolutionSource = [s = k.screen] { return s; };
        // Starting from a chosen value shows whether a mode sets the scale or keeps what was
        // there.
        ScreenAdapt::scale = k.before;
        Node* n = scene.root()->CreateChild("root");
        auto* a = n->AddComponent<ScreenAdapt>();
        a->resolution = k.resolution;
        a->fitMode = k.mode;
        scene.Tick(0.01f);
        EXPECT_FLOAT_EQ(ScreenAdapt::scale, k.expect);
        EXPECT_FLOAT_EQ(n->localScale.x, k.expect);
        EXPECT_FLOAT_EQ(ScreenAdapt::screenHWRatio, k.screen.y / k.screen.x);
    }
}

TEST_F(LayoutTest, FollowersCopyTheirTargetEveryFrame) {
    Node* target = Box(scene.root(), {10, 10}, {120, -40});
    Node* follower = Box(scene.root(), {10, 10}, {0, 0});
    auto* sync = follower->AddComponent<PositionSync>();
    sync->targetObj = target;
    scene.Tick(0.01f);
    EXPECT_EQ(Vec2(follower->localPosition()), Vec2(target->localPosition()));
    Node* marker = Box(scene.root(), {10, 10}, {7, 8});
    marker->anchorMin = {0, 0};  // anchored position differs from the local position
    marker->anchorMax = {0, 0};
    // targetObj is still set, so this also shows that targetRT wins when both are given, and that
    // its anchored position is what gets copied.
    sync->targetRT = marker;
    scene.Tick(0.01f);
    EXPECT_EQ(Vec2(follower->localPosition()), Vec2(7, 8));

    Node* camera = scene.root()->CreateChild("camera");
    // Works the other way round from PositionSync: it sits on the node being followed and moves
    // the camera.
    auto* follow = target->AddComponent<CameraFollow>();
    follow->followedCamera = camera;
    target->anchoredPosition = {300, 200};
    scene.Tick(0.01f);
    EXPECT_EQ(Vec2(camera->localPosition()), Vec2(300, 200));
}

TEST_F(LayoutTest, MImageColoursItsMaterialAndSizesByItsPicture) {
    Node* n = Box(scene.root(), {50, 50}, {0, 0});
    auto* img = n->AddComponent<MImage>();
    img->SetColor({1, 0, 0, 1});
    EXPECT_EQ(img->color, engine::Color(1, 0, 0, 1));
    img->material = std::make_shared<engine::Material>("fog");
    img->SetColor({0, 1, 0, 1});
    EXPECT_EQ(img->material->GetColor("_Color"), engine::Color(0, 1, 0, 1));
    // Once there is a material, the colour goes there and the image's own colour keeps its earlier
    // red.
    EXPECT_EQ(img->color, engine::Color(1, 0, 0, 1));

    EXPECT_FLOAT_EQ(img->SpriteHWRatio(), 1);  // no picture
    img->SelfAdaptionWidth(80);
    EXPECT_FLOAT_EQ(n->size().x, 80);

    img->sprite = "title/seal";
    Vec2 px = img->NaturalSize();
    // Stops here if the picture did not load, since the last check divides by its height.
    ASSERT_GT(px.x, 0);
    img->ScaleRatio(0.5f);
    EXPECT_EQ(n->size(), px * 0.5f);
    img->bLockHWRatio = true;
    img->SelfAdaptionHeight(300);
    EXPECT_FLOAT_EQ(n->size().y, 300);
    // The ratio is height over width, so with the lock on the width follows the height: a picture
    // twice as tall as wide would become 150 wide.
    EXPECT_FLOAT_EQ(n->size().x, 300 / img->SpriteHWRatio());
    // Without an argument, ScaleRatio reads the present scale back as height over natural height.
    EXPECT_FLOAT_EQ(img->ScaleRatio(), 300 / px.y);
}

TEST_F(LayoutTest, DynamicLabelRectFitsTheText) {
    Node* n = Box(scene.root(), {400, 80}, {0, 0});
    auto* t = n->AddComponent<MText>();
    t->text = "一";
    t->fontSize = 40;
    auto* fit = n->AddComponent<DynamicLabelRect>();
    scene.Tick(0.01f);
    // With no font the text measures as empty and nothing below would mean anything, so the test
    // is skipped rather than failed.
    if (t->preferredHeight() <= 0) GTEST_SKIP() << "no font to measure with";
    EXPECT_FLOAT_EQ(t->fontSize, 40);  // fits: the size stays

    t->text = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    scene.Tick(0.01f);
    EXPECT_LT(t->fontSize, 40);  // three lines do not fit in 80: the font shrinks

    // In this mode the font size stays and the rectangle takes the height of the text plus the
    // offset.
    fit->adaptionMode = DynamicLabelRect::Adaption_Mode::DYNAMIC_LABEL_RECT;
    fit->offset = 10;
    // The shrinking above changed the size, so it is set back before the height is measured.
    t->fontSize = 40;
    float tall = t->preferredHeight();
    EXPECT_TRUE(fit->Refresh());
    EXPECT_FLOAT_EQ(n->size().y, tall + 10);
}

TEST_F(LayoutTest, NodeFlipMirrorsAboutTheRectangleCentre) {
    using Flip = NodeFlip::FlipType;
    // A 100 x 40 box with its pivot at the lower-left: the centre is (50, 20) in local space.
    Node* n = Box(scene.root(), {100, 40}, {0, 0}, {0, 0});
    auto* flip = n->AddComponent<NodeFlip>();
    struct Case {
        Flip type;
        Vec2 expect;  // where (10, 5) goes
    };
    // Mirroring about the centre turns x into 2 * 50 - 10 = 90 and y into 2 * 20 - 5 = 35.
    // Mirroring about the pivot would give -10 and -5, which is why the pivot is put in the
    // corner.
    const Case cases[] = {{Flip::None, {10, 5}},
                          {Flip::Horizontal, {90, 5}},
                          {Flip::Vertical, {10, 35}},
                          {Flip::Both, {90, 35}}};
    for (const auto& k : cases) {
        engine::Mesh mesh;
        mesh.AddVertex({10, 5}, engine::Color::white(), {0, 0});
        flip->NodeFlipType(k.type);
        flip->ModifyMesh(mesh);
        EXPECT_EQ(mesh.vertices[0].position, k.expect) << static_cast<int>(k.type);
    }
}

TEST_F(LayoutTest, FixedImageReversesTheQuadWhenTurnedOver) {
    Node* n = Box(scene.root(), {10, 10}, {0, 0});
    auto* img = n->AddComponent<FixedImage>();
    // Five vertices, each with its index as uv.x: one full quad and one left over, so the order
    // can be read back after the change.
    auto quad = [] {
        engine::Mesh m;
        for (int i = 0; i < 5; ++i)
            m.AddVertex({float(i), 0}, engine::Color::white(), {float(i), 0});
        return m;
    };
    engine::Mesh m = quad();
    img->ModifyMesh(m);
    EXPECT_EQ(m.vertices[0].position.x, 0);  // left alone unless turned over
    img->bTurnOver = true;
    img->ModifyMesh(m);
    float order[5];
    for (int i = 0; i < 5; ++i)
        order[i] = m.vertices[i].uv.x;
    // The four corners of the quad are reversed, and the fifth vertex, which belongs to no full
    // quad, keeps its place.
    EXPECT_EQ(std::vector<float>(order, order + 5), (std::vector<float>{3, 2, 1, 0, 4}));
}

}  // namespace
