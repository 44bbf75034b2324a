#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/rect_mask.h"
#include "engine/ui/scroll_view.h"

namespace {

using engine::Input;
using engine::Node;
using engine::ScrollView;
using engine::Vec2;

constexpr float kDt = 1.f / 120.f;
constexpr float kViewH = 450, kContentH = 2000;
constexpr float kTravel = kContentH - kViewH;  // how far the content can move
const Vec2 kCentre{540, 960};                  // the viewport's centre on the canvas

// A 400 x 450 viewport at the canvas centre with a tall content hung from its top edge.
class ScrollViewTest : public ::testing::Test {
  protected:
    ScrollViewTest() {
        view = scene.root()->CreateChild("view");
        view->sizeDelta = {400, kViewH};
        view->AddComponent<engine::Image>();
        content = view->CreateChild("content");
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
        content->sizeDelta = {400, kContentH};
        sv = view->AddComponent<ScrollView>();
        sv->content = content;
        sv->horizontal = false;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(kDt);
    }
    // Rests once the content stops moving; fails after ten seconds.
    void Settle() {
        for (int i = 0; i < 1200; ++i) {
            Vec2 before = content->anchoredPosition;
            scene.Tick(kDt);
            if (sv->velocity() == Vec2{} && content->anchoredPosition == before) return;
        }
        ADD_FAILURE() << "the content never came to rest";
    }
    // A press at `from`, moved to `to` by `steps` moves one frame apart, released there.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Input::InjectPointerDown(1, from);
        scene.Tick(kDt);
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(1, Vec2::Lerp(from, to, float(i) / float(steps)));
            scene.Tick(kDt);
        }
        Input::InjectPointerUp(1, to);
    }
    float y() const { return content->anchoredPosition.y; }

    engine::Scene scene;
    Node* view = nullptr;
    Node* content = nullptr;
    ScrollView* sv = nullptr;
};

TEST_F(ScrollViewTest, NormalisedPositionReadsAndPlacesTheContent) {
    struct Case {
        float contentY, normalised;
    };
    const Case cases[] = {{0, 1}, {kTravel, 0}, {kTravel / 2, 0.5f}, {kTravel / 4, 0.75f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.contentY);
        content->anchoredPosition = {0, k.contentY};
        EXPECT_NEAR(sv->verticalNormalizedPosition(), k.normalised, 1e-4f);
        content->anchoredPosition = {0, 123};
        sv->verticalNormalizedPosition(k.normalised);
        EXPECT_NEAR(y(), k.contentY, 0.05f);
    }
    // Content that fits the view has nowhere to go: it stays at its top.
    content->sizeDelta = {400, 200};
    content->anchoredPosition = {0, 0};
    EXPECT_EQ(sv->verticalNormalizedPosition(), 0);
    sv->verticalNormalizedPosition(0.3f);
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, DragFollowsThePointerAndPullingPastTheEndSpringsBack) {
    Drag(kCentre, kCentre + Vec2{0, 200}, 10);
    // Begin-drag takes over once the press has travelled past the threshold.
    EXPECT_NEAR(y(), 200 - Input::dragThreshold(), 25);
    sv->StopMovement();
    content->anchoredPosition = {0, 0};

    Drag(kCentre, kCentre - Vec2{0, 300}, 10);  // down, past the top end
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -(300 - Input::dragThreshold()));  // the rubber band gives less than the pull
    Settle();
    EXPECT_NEAR(y(), 0, 0.01f);
}

TEST_F(ScrollViewTest, AFlickCoastsThenComesToRestInsideTheContent) {
    content->anchoredPosition = {0, 500};
    Drag(kCentre, kCentre + Vec2{0, 150}, 3);  // quick: about 50 units a frame
    float released = y();
    EXPECT_GT(sv->velocity().y, 500);
    Frames(10);
    EXPECT_GT(y(), released + 50);  // it coasts on after the release
    Settle();
    EXPECT_GE(y(), 0);
    EXPECT_LE(y(), kTravel + 0.01f);

    // Hard enough to hit the far end: it stops exactly there.
    content->anchoredPosition = {0, kTravel - 100};
    Drag(kCentre, kCentre + Vec2{0, 300}, 3);
    Settle();
    EXPECT_NEAR(y(), kTravel, 0.01f);
}

TEST_F(ScrollViewTest, ATouchStopsTheCoasting) {
    content->anchoredPosition = {0, 500};
    Drag(kCentre, kCentre + Vec2{0, 150}, 3);
    Frames(2);
    Input::InjectPointerDown(1, kCentre);
    Frames(1);
    float held = y();
    Frames(30);
    EXPECT_EQ(y(), held);
    Input::InjectPointerUp(1, kCentre);
}

TEST_F(ScrollViewTest, TheWheelStepsAndStopsAtTheEnds) {
    struct Case {
        const char* what;
        float startY, wheel, expectY;
    };
    const Case cases[] = {
        {"down a step", 0, -1, 60},
        {"up a step", 300, 1, 240},
        {"up at the top", 0, 2, 0},
        {"down at the bottom", kTravel - 20, -1, kTravel},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        content->anchoredPosition = {0, k.startY};
        Input::InjectScroll(kCentre, {0, k.wheel});
        EXPECT_NEAR(y(), k.expectY, 0.01f);
    }
    // Outside the viewport the wheel belongs to someone else.
    content->anchoredPosition = {0, 0};
    Input::InjectScroll({540, 1500}, {0, -1});
    EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, ARowScrollsSidewaysWithThePlainWheel) {
    content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
    content->sizeDelta = {2000, kViewH};
    content->anchoredPosition = {-200, 0};  // lower-left at the viewport's left edge, moved 200
    sv->horizontal = true;
    sv->vertical = false;
    Input::InjectScroll(kCentre, {0, -1});  // down: further to the right
    EXPECT_NEAR(content->anchoredPosition.x, -260, 0.01f);
    EXPECT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(ScrollViewTest, ScrollBarHandleShowsShareAndPosition) {
    Node* track = view->CreateChild("bar");
    Node* handle = track->CreateChild("handle");
    auto* bar = track->AddComponent<engine::Scrollbar>();
    bar->handleRect = handle;
    sv->verticalScrollbar = bar;
    content->anchoredPosition = {0, kTravel / 2};
    Frames(1);
    const float share = kViewH / kContentH;
    EXPECT_NEAR(bar->size(), share, 1e-4f);
    EXPECT_NEAR(handle->anchorMin.y, (1 - share) / 2, 1e-4f);
    EXPECT_NEAR(handle->anchorMax.y, (1 + share) / 2, 1e-4f);
    EXPECT_NE(view->GetComponent<engine::RectMask>(), nullptr);  // the viewport clips
}

}  // namespace
