/*
 * Feeds pointer presses, moves and releases to a drag panel and checks what the joystick on it
 * makes of them: a unit direction, a knob offset and a list of reported directions. A floating
 * stick appears where the drag begins and hides on release, while a fixed one stays in place and
 * only changes its alpha. The fixture records callback values in order, so the tests can tell a
 * change of direction from a mere move. Gestures end with a release, which returns direction and
 * knob to zero before the next drag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "kit/widgets/drag_panel.h"
#include "kit/widgets/joystick_controller.h"
#include "kit/widgets/joystick_panel.h"
#include "widget_fixture.h"

namespace {

using engine::Input;
using engine::Node;
using engine::Vec2;
using namespace widget_test;

// A full-canvas drag panel whose local space is the canvas, with a hidden 256-unit joystick.
class JoystickTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Node* panel = root()->CreateChild("panel");
        panel->anchorMin = {0, 0};
        panel->anchorMax = {1, 1};
        panel->sizeDelta = {0, 0};
        panel->pivot = {0, 0};
        panel->AddComponent<engine::Image>()->color = engine::Color::clear();
        panel->AddComponent<MDragPanel>();
        auto* joystickPanel = panel->AddComponent<JoystickPanel>();
        Node* stick = Box(panel, "joystick", {0, 0}, {256, 256});
        Node* knob = Box(stick, "knob", {128, 128}, {128, 128});
        // Box places the knob by a corner-based position. Anchoring it to the middle of the stick
        // makes {0, 0} its rest place, so Knob() reads directly as the offset from the stick's
        // centre.
        knob->anchorMin = knob->anchorMax = {0.5f, 0.5f};
        knob->anchoredPosition = {0, 0};
        joystick = stick->AddComponentWith<JoystickController>(
            [&](JoystickController& j) { j.centerIcon = knob; });
        joystick->SetCenterMovedCallack([this](Vec2 d) { reported.push_back(d); });
        stick->SetActive(false);
        joystickPanel->joystick = joystick;
    }
    // Presses just beside `begin` and moves onto it, so the drag begins exactly there.
    void BeginAt(int32_t pointer, Vec2 begin) {
        // The press alone does not start the drag; the 11-unit move does. The joystick is then
        // expected at the point reached, not at the point pressed.
        Input::InjectPointerDown(pointer, begin - Vec2{11, 0});
        Input::InjectPointerMove(pointer, begin);
    }
    Vec2 Knob() const { return joystick->centerIcon->anchoredPosition; }

    JoystickController* joystick = nullptr;
    // Directions in the order the callback received them, including the zero sent when the finger
    // lifts.
    std::vector<Vec2> reported;
};

// For values that come from dividing by a length, where float rounding is expected. Resets to zero
// are compared exactly instead.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(JoystickTest, DirectionIsTheUnitOffsetAndTheKnobStopsAtTheRim) {
    struct Case {
        Vec2 begin, to, direction, knob;
    };
    // The rim is half of 256, so 128 units out. A move by {60, 80} is 100 long and stays inside,
    // giving {0.6, 0.8} with the knob under the finger. A move by {300, 400} is 500 long, so the
    // knob stops at 128 * {0.6, 0.8} = {76.8, 102.4}. The half-unit move in the last case still
    // gives a full {1, 0}: the direction carries no strength.
    const Case cases[] = {
        {{100, 100}, {160, 180}, {0.6f, 0.8f}, {60, 80}},
        {{100, 100}, {400, 500}, {0.6f, 0.8f}, {76.8f, 102.4f}},
        {{500, 500}, {500, 400}, {0, -1}, {0, -100}},
        {{500, 500}, {200, 500}, {-1, 0}, {-128, 0}},
        {{500, 500}, {500.5f, 500}, {1, 0}, {0.5f, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "to " << k.to.x << ", " << k.to.y);
        BeginAt(1, k.begin);
        EXPECT_TRUE(joystick->node()->activeSelf());
        EXPECT_EQ(joystick->node()->anchoredPosition, k.begin);
        Input::InjectPointerMove(1, k.to);
        ExpectNear(joystick->MoveNormalized(), k.direction);
        ExpectNear(Knob(), k.knob);
        Input::InjectPointerUp(1, k.to);
        EXPECT_FALSE(joystick->node()->activeSelf());
        EXPECT_EQ(joystick->MoveNormalized(), Vec2(0, 0));
        EXPECT_EQ(Knob(), Vec2(0, 0));
    }
}

TEST_F(JoystickTest, OnlyAChangeOfDirectionIsReported) {
    BeginAt(1, {100, 100});
    EXPECT_TRUE(reported.empty());  // the drag at the begin point has no direction yet
    Input::InjectPointerMove(1, {160, 180});
    Input::InjectPointerMove(1, {220, 260});  // straight outwards: same direction
    // From the begin point this is {0, 200}, so the direction turns to {0, 1}. With the zero on
    // release that makes three reports for four events; the move to {220, 260} added none.
    Input::InjectPointerMove(1, {100, 300});
    Input::InjectPointerUp(1, {100, 300});
    ASSERT_EQ(reported.size(), 3u);
    ExpectNear(reported[0], {0.6f, 0.8f});
    ExpectNear(reported[1], {0, 1});
    EXPECT_EQ(reported[2], Vec2(0, 0));
}

TEST_F(JoystickTest, ASecondFingerIsIgnored) {
    BeginAt(1, {100, 100});
    Input::InjectPointerMove(1, {200, 100});
    BeginAt(2, {700, 700});
    Input::InjectPointerMove(2, {700, 900});
    // Lifting the second finger must not end the first one's drag, so the stick stays shown, keeps
    // its place and still points right.
    Input::InjectPointerUp(2, {700, 900});
    EXPECT_EQ(joystick->node()->anchoredPosition, Vec2(100, 100));
    EXPECT_TRUE(joystick->node()->activeSelf());
    ExpectNear(joystick->MoveNormalized(), {1, 0});
    ASSERT_EQ(reported.size(), 1u);
    Input::InjectPointerUp(1, {200, 100});
    // The second report is the zero from the first finger's own release, which shows that the drag
    // was still alive until then.
    EXPECT_EQ(reported.size(), 2u);
}

// With a dead zone the knob still follows the finger, but it steers only beyond the zone.
TEST_F(JoystickTest, ADeadZoneHoldsTheDirectionAtZeroUntilTheFingerIsBeyondIt) {
    joystick->deadZoneRatio = 0.25f;  // 32 of the 128-unit radius
    BeginAt(1, {100, 100});
    Input::InjectPointerMove(1, {120, 115});  // 25 units out
    EXPECT_EQ(joystick->MoveNormalized(), Vec2(0, 0));
    ExpectNear(Knob(), {20, 15});
    // The offset {24, 32} is 40 long, past the 32-unit zone. The direction is a full unit at once,
    // not scaled by the distance beyond the zone.
    Input::InjectPointerMove(1, {124, 132});  // 40 units out
    ExpectNear(joystick->MoveNormalized(), {0.6f, 0.8f});
    // Ten units out is inside the zone, so zero is reported here. The release that follows changes
    // nothing and adds no entry, which is why two reports are expected.
    Input::InjectPointerMove(1, {110, 100});  // back inside: it stops
    Input::InjectPointerUp(1, {110, 100});
    ASSERT_EQ(reported.size(), 2u);
    ExpectNear(reported[0], {0.6f, 0.8f});
    EXPECT_EQ(reported[1], Vec2(0, 0));
}

// A fixed joystick stands in its place between drags and steers round its own centre from the
// first drag event, wherever the drag begins.
TEST_F(JoystickTest, AFixedJoystickStandsStillAndSteersRoundItsCentre) {
    auto* group = joystick->node()->AddComponent<engine::CanvasGroup>();
    // The place is set before switching to fixed, because the checks right after the call expect
    // the stick to be shown there already.
    joystick->fixedPosition = {300, 300};
    joystick->SetFloating(false);
    EXPECT_TRUE(joystick->node()->activeSelf());
    EXPECT_EQ(group->alpha, joystick->idleAlpha);  // faint at rest
    EXPECT_EQ(joystick->node()->anchoredPosition, Vec2(300, 300));
    // The drag begins at {360, 380}, which is {60, 80} from the fixed centre. So it steers without
    // a further move, where a floating stick would still have no direction.
    BeginAt(1, {360, 380});
    EXPECT_EQ(group->alpha, 1.f);
    EXPECT_EQ(joystick->node()->anchoredPosition, Vec2(300, 300));
    ExpectNear(joystick->MoveNormalized(), {0.6f, 0.8f});
    ExpectNear(Knob(), {60, 80});
    Input::InjectPointerUp(1, {360, 380});
    EXPECT_TRUE(joystick->node()->activeSelf());
    EXPECT_EQ(group->alpha, joystick->idleAlpha);
    EXPECT_EQ(joystick->MoveNormalized(), Vec2(0, 0));
    EXPECT_EQ(Knob(), Vec2(0, 0));

    joystick->SetFloating(true);  // floating again: hidden until the next drag
    EXPECT_FALSE(joystick->node()->activeSelf());
    // The stick goes to the new begin point again; fixedPosition is still {300, 300} but no longer
    // applies.
    BeginAt(1, {700, 700});
    EXPECT_EQ(joystick->node()->anchoredPosition, Vec2(700, 700));
}

}  // namespace
