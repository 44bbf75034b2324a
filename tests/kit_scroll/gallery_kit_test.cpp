/*
 * Drives the kit page as a user would, with injected wheel, pointer and key events at fixed canvas
 * points, and reads the answer from labels and node positions. The fixture builds the page in a
 * scene of its own and runs one frame before a test begins. Controls that react to the event
 * itself are read straight after the injection; whatever scrolls, slides or waits is given frames
 * first. The last test builds the whole gallery instead and moves between its pages.
 */
#include <gtest/gtest.h>

#include <string>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "kit/widgets/scroll_adaption.h"
#include "kit/widgets/scroll_adaption_3d.h"
#include "scene/gallery.h"
#include "scene/gallery_kit.h"

namespace {

using engine::Input;
using engine::Node;
using engine::Vec2;

class GalleryKitTest : public ::testing::Test {
  protected:
    // Anchors at opposite corners with no extra size stretch the page over the whole root, which
    // the fixed canvas points in the tests depend on. The lookups go by node name, so renaming a
    // node in BuildGalleryKit breaks them here.
    GalleryKitTest() {
        Node* page = scene.root()->CreateChild("Kit");
        page->anchorMin = {0, 0};
        page->anchorMax = {1, 1};
        page->sizeDelta = {0, 0};
        BuildGalleryKit(page);
        list = page->Find("List")->GetComponent<ScrollAdaption>();
        carousel = page->Find("Carousel")->GetComponent<ScrollAdaption3D>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.f / 120);
    }
    // The active row showing "第n项", or null.
    Node* Row(int n) {
        // Row nodes are reused while the list scrolls, so a row is known by the number it shows;
        // inactive ones may still carry an old text and are passed over.
        for (auto& e : list->elements)
            if (e->activeSelf() && e->Find("Number")->GetComponent<engine::Text>()->text ==
                                       "第" + std::to_string(n) + "项")
                return e.get();
        return nullptr;
    }

    engine::Scene scene;
    LogCapture log;
    ScrollAdaption* list = nullptr;
    ScrollAdaption3D* carousel = nullptr;
    // A canvas point over the list, where the wheel and the drag are injected.
    const Vec2 overList{290, 1230};
};

TEST_F(GalleryKitTest, TheListScrollsByWheelAndDragAndShowsTheItemsComingIntoView) {
    ASSERT_NE(Row(1), nullptr);
    // Items out of view have no row of their own until they are scrolled in.
    EXPECT_EQ(Row(12), nullptr);
    Input::InjectScroll(overList, {0, -5});  // five rows down
    Frames(1);
    ASSERT_NE(Row(12), nullptr);
    // Labels count from 1 and element positions from 0, so item 12 is element 11.
    EXPECT_EQ(Row(12)->anchoredPosition, list->GetElementPosition(11));

    Input::InjectPointerDown(1, overList);
    // Moved in 20 steps of 30 with a frame after each, so that the list sees a steady speed it can
    // carry on with after the release.
    for (int i = 1; i <= 20; ++i) {
        Input::InjectPointerMove(1, overList + Vec2{0, 30.f * i});
        Frames(1);
    }
    Input::InjectPointerUp(1, overList + Vec2{0, 600});
    Frames(240);
    // It coasted on past the drag, and the rows now in view are bound.
    float q = list->scrollRect->content->anchoredPosition.y;
    // 520 is the five rows of 104 from the wheel; 570 is 19 of the 20 drag steps.
    EXPECT_GT(q, 520 + 570);
    // Picks a row clear of the top edge. For q = 1200, 1200 / 104 cuts to 11 rows gone; one more
    // is partly hidden, so the result is item 13, whose top is at 1248.
    int item = static_cast<int>(q / 104) + 2;
    ASSERT_NE(Row(item), nullptr) << item;
    EXPECT_EQ(Row(item)->anchoredPosition, list->GetElementPosition(item - 1));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(GalleryKitTest, ATappedCardComesToTheCentreWithItsFace) {
    // Index of the slot under the middle of the screen, worked out afresh on each call.
    auto centred = [&] {
        Vec2 c = carousel->ScreenCenterConvertToNodeContainerPosition();
        return carousel->GetNodeIndex_By_Position(c);
    };
    ASSERT_EQ(centred(), 3);
    Input::InjectClick(0, {770, 460});  // the card right of the centre
    Frames(120);
    EXPECT_EQ(centred(), 4);
    // The last child is drawn on top, and the carousel keeps the card nearest the centre there.
    Node* front = carousel->nodeContainer->GetChild(carousel->nodeContainer->childCount() - 1);
    EXPECT_EQ(front->Find("Name")->GetComponent<engine::Text>()->text, "云");
}

// The joystick sits in the slot's drag area (centre 810, 1510): it appears where a drag begins,
// its knob follows the finger, and the label names the direction.
TEST_F(GalleryKitTest, TheJoystickFollowsADragAndNamesItsDirection) {
    Node* panel = scene.root()->Find("Kit/Joystick/Panel");
    Node* stick = panel->Find("Joystick");
    auto text = [&](const char* path) {
        return scene.root()->Find(path)->GetComponent<engine::Text>()->text;
    };
    struct Case {
        Vec2 offset;
        const char* label;
        Vec2 knob;  // from the joystick's centre, in canvas units
    };
    // The knob travels at most 100 units while the label shows a unit direction. (60, 80) is
    // exactly 100 long and stays as it is; (0, -150) is cut to (0, -100); (-40, 1) is about 40
    // long, so only its direction is scaled, to (-1.00, 0.02).
    const Case cases[] = {
        {{60, 80}, "方向：东北 (0.60, 0.80)", {60, 80}},
        {{0, -150}, "方向：南 (0.00, -1.00)", {0, -100}},
        {{-40, 1}, "方向：西 (-1.00, 0.02)", {-40, 1}},
    };
    const Vec2 begin{760, 1500};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The press lands 11 units to the left of where the drag starts, so the position check
        // tells the start of the drag from the point of the press.
        Input::InjectPointerDown(1, begin - Vec2{11, 0});
        Input::InjectPointerMove(1, begin);  // the drag begins here
        ASSERT_TRUE(stick->activeInHierarchy());
        EXPECT_FALSE(panel->Find("Hint")->activeSelf());
        EXPECT_EQ(Vec2(stick->position()), begin);
        Input::InjectPointerMove(1, begin + c.offset);
        EXPECT_EQ(text("Kit/Joystick/Direction"), c.label);
        Vec2 knob = Vec2(stick->Find("Knob")->position()) - begin;
        EXPECT_NEAR(knob.x, c.knob.x, 0.1f);
        EXPECT_NEAR(knob.y, c.knob.y, 0.1f);
        Input::InjectPointerUp(1, begin + c.offset);
        // Letting go resets everything the drag changed, so the next case starts from the same
        // state.
        EXPECT_EQ(text("Kit/Joystick/Direction"), "方向：静止");
        EXPECT_FALSE(stick->activeSelf());
        EXPECT_TRUE(panel->Find("Hint")->activeSelf());
    }
}

// Taps and drags on the controls reach the labels that show them.
TEST_F(GalleryKitTest, TheControlsAnswerTapsHoldsAndDrags) {
    auto text = [&](const char* path) {
        return scene.root()->Find(path)->GetComponent<engine::Text>()->text;
    };
    const Vec2 normal{630, 1194}, disabled{870, 1194}, held{990, 1194};
    Input::InjectClick(0, normal);
    // The disabled button must add nothing: the status below shows one click after two taps.
    Input::InjectClick(0, disabled);
    EXPECT_EQ(text("Kit/Buttons/Status"), "点击 1 次 · 长按 0 次");

    // A quick tap of the long-press button clicks; a hold fires the long press, shows the tip
    // and swallows the click.
    Input::InjectClick(0, held);
    Node* tip = scene.root()->Find("Kit/Buttons/LongPress/Tip");
    Input::InjectPointerDown(0, held);
    // 60 frames are half a second, too short for a long press; with the next 80 the hold lasts
    // about 1.17 s, which is enough.
    Frames(60);
    EXPECT_FALSE(tip->activeSelf());
    Frames(80);
    EXPECT_TRUE(tip->activeSelf());
    Input::InjectPointerUp(0, held);
    EXPECT_FALSE(tip->activeSelf());
    // The tap brought the clicks to 2, and they stay there after the hold because its release does
    // not count as one.
    EXPECT_EQ(text("Kit/Buttons/Status"), "点击 2 次 · 长按 1 次");

    const Vec2 changer{675, 970};
    const char* path = "Kit/Switch/Changer/Bar/Knob/Label";
    EXPECT_EQ(text(path), "开");
    Input::InjectClick(0, changer);
    EXPECT_EQ(text(path), "关");
    Input::InjectClick(0, changer);
    EXPECT_EQ(text(path), "开");

    // The range bar (centre 910, 958) reads its value from the knob's travel of 176.
    struct Step {
        float x;
        const char* value;
    };
    EXPECT_EQ(text("Kit/RangeBar/Value"), "墨色 40%");
    // The press alone moves the knob. 1015 is beyond the right end of the travel, 910 + 88 = 998,
    // so the value stops at 100%.
    Input::InjectPointerDown(0, {1015, 958});
    EXPECT_EQ(text("Kit/RangeBar/Value"), "墨色 100%");
    // The value is (x - 910) / 176 + 0.5: 866 is 44 to the left and gives 25%, while 700 lies past
    // the left end at 822 and is held at 0%.
    for (Step s : {Step{910, "墨色 50%"}, Step{866, "墨色 25%"}, Step{700, "墨色 0%"}}) {
        Input::InjectPointerMove(0, {s.x, 958});
        EXPECT_EQ(text("Kit/RangeBar/Value"), s.value);
    }
    Input::InjectPointerUp(0, {700, 958});
}

TEST(GalleryPages, TheTabsAndTheTabKeySlideBetweenThePages) {
    engine::Scene scene;
    LogCapture log;
    BuildGallery(scene);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.f / 120);
    };
    const char* pages[] = {"Gallery/Pages/Catalogue", "Gallery/Pages/Kit", "Gallery/Pages/Combat"};
    // Expects the given page to be active and the other two to be off, so a page left on after a
    // slide is noticed.
    auto only = [&](int page) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(scene.root()->Find(pages[i])->activeSelf(), i == page) << pages[i];
    };
    // Press and release go into separate input frames with a tick between them, so that the page
    // sees the key go down; the 120 frames after that let the slide finish.
    auto tabKey = [&] {
        Input::BeginFrame();
        Input::InjectKey(engine::KeyCode::Tab, true);
        frames(1);
        Input::BeginFrame();
        Input::InjectKey(engine::KeyCode::Tab, false);
        frames(120);
    };
    frames(1);
    only(0);

    Input::InjectClick(0, {880, 1860});  // the tab of the kit
    frames(120);
    only(1);
    // The slide must leave the container of the pages back at its resting place.
    EXPECT_EQ(scene.root()->Find("Gallery/Pages")->anchoredPosition, Vec2(0, 0));

    tabKey();
    only(2);
    tabKey();  // round to the first again
    only(0);
}

}  // namespace
