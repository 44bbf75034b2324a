/*
 * Checks how a slider bar turns touches into a percentage, a knob position and a fill amount, and
 * how a written percentage moves the same parts. Touches are injected relative to the bar's
 * centre, and the values sent to the change listener are collected. Changing the bar or knob size
 * has to be followed by a reset of the widget, since its own size is derived from them. The tests
 * also cover presses that start outside the bar, silent writes, a vertical bar and a knob longer
 * than its bar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/image.h"
#include "kit/widgets/base_drag_button.h"
#include "kit/widgets/range_bar.h"
#include "widget_fixture.h"

namespace {

using engine::Input;
using engine::Node;
using engine::Vec2;
using namespace widget_test;

const Vec2 kCentre{540, 500};

class RangeBarTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Node* n = Box(root(), "range", kCentre, {10, 10});
        n->AddComponent<BaseDragButton>();
        Node* bar = n->CreateChild("bar");
        Node* filled = n->CreateChild("filled");
        filled->AddComponent<engine::Image>()->type = engine::Image::Type::Filled;
        Node* knob = n->CreateChild("knob");
        range = n->AddComponentWith<RangeBar>([&](RangeBar& r) {
            r.bar = bar;
            r.filled = filled;
            r.knob = knob;
        });
        range->OnChange().Add([this](float p) { changes.push_back(p); });
        scene.Tick(0.01f);  // Start binds the button
    }
    void Shape(float barLength, float knobLength, float offset) {
        range->bar->sizeDelta = {barLength, 20};
        range->knob->sizeDelta = {knobLength, 40};
        range->knobOffset = {offset, 0};
        // Must come last: the node's size is taken from the bar, knob and offset set above, for
        // example 400 + 2 * 20 = 440 wide. That lets a touch at 210 count although the bar ends at
        // 200.
        range->ResetWidgetSize();
    }
    float Fill() const { return range->filled->GetComponent<engine::Image>()->fillAmount; }
    float Knob() const { return range->knob->anchoredPosition.x; }

    RangeBar* range = nullptr;
    std::vector<float> changes;
};

TEST_F(RangeBarTest, TouchSetsPercentKnobAndFill) {
    struct Case {
        float bar, knob, offset, touch;
        float percent, knobAt, fill;
    };
    // Without an offset the knob travels from -180 to 180, half the bar less half the knob. A
    // touch at 190 puts it at 180 with 100 percent, but the fill follows the touch itself: (190 +
    // 200) / 400 = 0.975. An offset of 20 widens the travel to 200 either way, so a touch at -190
    // gives 10 / 400 = 0.025. At 210 the fill would pass 1 and is capped.
    const Case cases[] = {
        {400, 40, 0, 190, 1, 180, 0.975f},  {400, 40, 0, 0, 0.5f, 0, 0.5f},
        {400, 40, 0, -180, 0, -180, 0.05f}, {400, 40, 20, -190, 0.025f, -190, 0.025f},
        {400, 40, 20, 210, 1, 200, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << k.offset << ", touch " << k.touch);
        Shape(k.bar, k.knob, k.offset);
        EXPECT_EQ(range->node()->size(), Vec2(k.bar + 2 * k.offset, 40));
        changes.clear();
        Input::InjectClick(1, kCentre + Vec2{k.touch, 0});
        EXPECT_FLOAT_EQ(range->Percent(), k.percent);
        EXPECT_FLOAT_EQ(Knob(), k.knobAt);
        EXPECT_FLOAT_EQ(Fill(), k.fill);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_FLOAT_EQ(changes[0], k.percent);
    }
}

TEST_F(RangeBarTest, DragFollowsAPressThatBeganInsideOnly) {
    Shape(400, 40, 0);
    int ups = 0;
    range->OnUpCallback([&] { ++ups; });
    Input::InjectPointerDown(1, kCentre);
    Input::InjectPointerMove(1, kCentre + Vec2{100, 0});
    // The knob's travel is 360 long and starts at -180, so 100 is 280 units along it.
    EXPECT_FLOAT_EQ(range->Percent(), 280.f / 360.f);
    EXPECT_FLOAT_EQ(Knob(), 100);
    Input::InjectPointerUp(1, kCentre + Vec2{100, 0});
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(range->bPress);

    // The right edge is outside the bar's own rectangle: the press and its drag change nothing.
    changes.clear();
    Input::InjectPointerDown(1, kCentre + Vec2{200, 0});
    Input::InjectPointerMove(1, kCentre + Vec2{-100, 0});
    Input::InjectPointerUp(1, kCentre + Vec2{-100, 0});
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(Knob(), 100);
    // The release is still reported for a press that changed nothing.
    EXPECT_EQ(ups, 2);
}

TEST_F(RangeBarTest, PercentWriteIsClampedAndSilent) {
    Shape(400, 40, 0);
    range->Percent(1.5f);
    EXPECT_EQ(range->Percent(), 1);
    EXPECT_FLOAT_EQ(Knob(), 180);
    // A written value has no touch point, so the fill follows the knob: (180 + 200) / 400 = 0.95.
    EXPECT_FLOAT_EQ(Fill(), 0.95f);
    range->Percent(0.5f);
    EXPECT_FLOAT_EQ(Knob(), 0);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_TRUE(changes.empty());

    range->SetOnChangeEvent(nullptr);
    Input::InjectClick(1, kCentre);
    EXPECT_TRUE(changes.empty());  // replaced by nothing
}

TEST_F(RangeBarTest, VerticalBarAndAKnobThatCannotTravel) {
    range->direction = RangeBar::RangeBar_Direction::Vertical;
    range->bar->sizeDelta = {20, 400};
    range->knob->sizeDelta = {40, 40};
    range->ResetWidgetSize();
    EXPECT_EQ(range->node()->size(), Vec2(40, 400));
    // A quarter of the 360-unit travel from -180 is -90, now along y.
    EXPECT_EQ(range->Percent2Position(0.25f), Vec2(0, -90));
    Input::InjectClick(1, kCentre + Vec2{0, 190});
    EXPECT_FLOAT_EQ(range->Percent(), 1);
    EXPECT_EQ(range->knob->anchoredPosition, Vec2(0, 180));

    range->knob->sizeDelta = {40, 500};  // longer than the bar
    // The travel would be 400 - 500 = -100, so the answer is fixed at 0 instead of dividing by it.
    // The new knob size counts without a reset.
    EXPECT_EQ(range->Position2Percent({0, 10}), 0);
}

}  // namespace
