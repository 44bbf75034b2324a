/*
 * Drives buttons with injected pointer events and checks the events they raise, their scale and
 * their colours. Stream listens to a button and records event names in order, so a test can
 * compare a whole press with one expected list. The fixture places a button at a known centre, and
 * Run lets time pass for long presses. Several tests reuse one button for all their cases, so each
 * case lifts its pointers and clears the record before the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/render/image.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/base_drag_button.h"
#include "kit/widgets/m_button.h"
#include "widget_fixture.h"

namespace {

using engine::Color;
using engine::Input;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using namespace widget_test;

// Every event of a button, in the order it was raised.
struct Stream {
    Lines lines;
    // The listeners hold a pointer to this Stream, so it must stay where it is for as long as the
    // button can raise events. Drag events exist just on BaseDragButton, hence the cast.
    void Watch(BaseButton* b) {
        auto note = [this](const char* what) { return [this, what] { lines.push_back(what); }; };
        b->onClick.Add(note("click"));
        b->onLongPress.Add(note("long"));
        b->OnPress().Add(note("press"));
        b->OnRelease().Add(note("release"));
        b->OnTouchMove().Add(note("move"));
        b->OnUp().Add(note("up"));
        b->OnExit().Add(note("exit"));
        if (auto* d = dynamic_cast<BaseDragButton*>(b)) d->OnTouchDrag().Add(note("drag"));
    }
};

class ButtonTest : public WidgetTest {
  protected:
    // Makes a 200 by 200 box, so the button reaches 100 units from its centre in each direction,
    // and the tests pick their pointer positions by that.
    template <class B = BaseButton>
    B* Button(const char* name, Vec2 centre) {
        return Box(root(), name, centre, {200, 200})->AddComponent<B>();
    }
    Stream stream;
};

TEST_F(ButtonTest, MultiTouchGateLetsOnlyThePrimaryPointerInWhenClosed) {
    struct Case {
        const char* what;
        bool multiTouch;
        bool firstFingerHeldElsewhere;
        int32_t pointer;
        bool taken;
    };
    const Case cases[] = {
        {"first finger alone", false, false, 1, true},
        {"mouse", false, false, 0, true},
        {"second finger, gate closed", false, true, 2, false},
        {"second finger, gate open", true, true, 2, true},
    };
    const Vec2 a{300, 300}, b{700, 300};
    Button("a", a);
    auto* button = Button("b", b);
    // In this mode a completed press raises press, up and click; the default mode used by other
    // tests reports no press or up.
    button->buttonEventMode = BaseButton::Button_Event_Mode::Subdivision;
    button->bUseScaleAnim = true;
    stream.Watch(button);
    auto* image = button->node()->GetComponent<engine::Image>();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        stream.lines.clear();
        // The switch is static and shared by all buttons, so each case sets it explicitly instead
        // of relying on what the previous one left.
        BaseButton::bEnableMultiTouch = k.multiTouch;
        // Holding finger 1 on the other button is what makes pointer 2 a second finger.
        if (k.firstFingerHeldElsewhere) Input::InjectPointerDown(1, a);
        Input::InjectPointerDown(k.pointer, b);
        // A refused pointer must leave no trace at all: no shrinking, no tint, and no click when
        // it is lifted.
        EXPECT_EQ(button->node()->localScale.x, k.taken ? 0.98f : 1.f);
        EXPECT_EQ(image->color, k.taken ? button->colors.pressedColor : Color::white());
        Input::InjectPointerUp(k.pointer, b);
        EXPECT_EQ(stream.lines, k.taken ? (Lines{"press", "up", "click"}) : Lines{});
        EXPECT_EQ(button->node()->localScale.x, 1.f);
        if (k.firstFingerHeldElsewhere) Input::InjectPointerUp(1, a);
    }
}

TEST_F(ButtonTest, LongPressFiresOnceAndMayCancelTheClick) {
    struct Case {
        bool cancelClick;
        float held;
        Lines expect;
    };
    // The default threshold is reached within 3 seconds but not at 2.75, where the press still
    // ends as an ordinary click. Holding for 6 seconds gives a single long press, so it does not
    // repeat.
    const Case cases[] = {
        {true, 3.f, {"long"}},
        {false, 3.f, {"long", "click"}},
        {true, 2.75f, {"click"}},
        {true, 6.f, {"long"}},
    };
    const Vec2 at{500, 500};
    auto* button = Button("b", at);
    Node* tip = button->node()->CreateChild("tip");
    tip->SetActive(false);
    button->pressTips = tip;
    // The tip is tied to the long press, not to the touch: it is still hidden right after the
    // pointer goes down, appears once the long press fires and disappears on release.
    button->bPressTipsShowedByLongPress = true;
    button->bEnableLongPress = true;
    stream.Watch(button);
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "cancel " << k.cancelClick << ", held " << k.held);
        stream.lines.clear();
        button->bLongPressCancelClick = k.cancelClick;
        Input::InjectPointerDown(1, at);
        EXPECT_FALSE(tip->activeSelf());
        Run(k.held);
        // When a long press fires it comes before any click, so the first expected event tells
        // whether the tip should be visible.
        EXPECT_EQ(tip->activeSelf(), k.expect.front() == "long");
        Input::InjectPointerUp(1, at);
        EXPECT_FALSE(tip->activeSelf());
        EXPECT_EQ(stream.lines, k.expect);
    }
}

TEST_F(ButtonTest, PressAndReleaseReportsEveryMoveBeyondTwentyUnitsAndTheLift) {
    const Vec2 at{500, 500};
    auto* button = Button("b", at);
    button->buttonEventMode = BaseButton::Button_Event_Mode::PressAndRelease;
    stream.Watch(button);
    Input::InjectPointerDown(1, at);
    // Distance is measured from where the press began, not from the last move: 10 is ignored,
    // while 25 and 30 are both reported although they are only 5 apart. The lift adds the third
    // release.
    for (float dx : {10.f, 25.f, 30.f})
        Input::InjectPointerMove(1, at + Vec2{dx, 0});
    Input::InjectPointerUp(1, at + Vec2{30, 0});
    EXPECT_EQ(stream.lines, (Lines{"press", "release", "release", "release", "click"}));
    // Positions are relative to the button, whose centre is the origin here, so a press at (500,
    // 500) is stored as (0, 0).
    EXPECT_EQ(button->pressPos, Vec2(0, 0));
    EXPECT_EQ(button->TouchPosition(), Vec2(30, 0));
}

TEST_F(ButtonTest, LeavingTheButtonEndsThePressUnlessDraggingIsOn) {
    struct Case {
        bool drag;
        Lines expect;
    };
    // The button spans x 200 to 400. With dragging off, the move to 600 raises exit and ends the
    // press, so neither the move to 650 nor the lift is reported. With dragging on, the press
    // survives the exit, drag events continue outside and the lift raises up, but no click
    // follows.
    const Case cases[] = {
        {false, {"press", "move", "exit"}},
        {true, {"press", "move", "drag", "exit", "drag", "drag", "up"}},
    };
    const Vec2 at{300, 300};
    auto* button = Button<BaseDragButton>("b", at);
    button->buttonEventMode = BaseButton::Button_Event_Mode::Subdivision;
    stream.Watch(button);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.drag ? "drag on" : "drag off");
        stream.lines.clear();
        button->bEnableDrag = k.drag;
        Input::InjectPointerDown(1, at);
        for (float x : {320.f, 600.f, 650.f})
            Input::InjectPointerMove(1, {x, 300});
        EXPECT_EQ(button->bPress, k.drag);
        Input::InjectPointerUp(1, {650, 300});
        EXPECT_EQ(stream.lines, k.expect);
        EXPECT_FALSE(button->bPress);
        if (k.drag) {
            // The drag position may lie outside the button: 650 minus the centre at 300 is 350.
            EXPECT_EQ(button->TouchPosition(), Vec2(350, 0));
        }
    }
}

TEST_F(ButtonTest, PressShrinksAndTintsTheButtonAndItsCombinedNodes) {
    const Vec2 at{500, 500};
    auto* button = Button("b", at);
    auto* image = button->node()->GetComponent<engine::Image>();
    image->color = {0.5f, 1, 1, 1};
    button->bUseScaleAnim = true;
    // The press scale multiplies commonScale on all three axes, so (2, 2, 1) times 0.98 gives
    // (1.96, 1.96, 0.98), and the release goes back to commonScale, not to 1.
    button->commonScale = {2, 2, 1};
    Node* icon = Box(root(), "icon", {900, 900}, {50, 50});
    icon->GetComponent<engine::Image>()->color = {1, 0.5f, 1, 1};
    Node* bare = root()->CreateChild("bare");
    button->combinedNodes = {icon, bare};
    const Color pressed = button->colors.pressedColor;

    Input::InjectPointerDown(1, at);
    EXPECT_EQ(button->node()->localScale, Vec3(1.96f, 1.96f, 0.98f));
    // The pressed tint multiplies the colour that the image already has instead of replacing it,
    // and combined nodes are tinted in the same way.
    EXPECT_EQ(image->color, Color(0.5f, 1, 1, 1) * pressed);
    EXPECT_EQ(icon->GetComponent<engine::Image>()->color, Color(1, 0.5f, 1, 1) * pressed);
    // The saved colours are parallel to combinedNodes, so a node without a graphic still takes up
    // an entry, filled with a clear colour.
    EXPECT_EQ(button->combinedNodeColors[1], Color::clear());  // no graphic: nothing to tint
    Input::InjectPointerUp(1, at);
    EXPECT_EQ(button->node()->localScale, Vec3(2, 2, 1));
    EXPECT_EQ(image->color, Color(0.5f, 1, 1, 1));
    EXPECT_EQ(icon->GetComponent<engine::Image>()->color, Color(1, 0.5f, 1, 1));

    // A colour set by code between presses is the one the next press darkens.
    image->color = {0, 0, 1, 1};
    // The base colour is read afresh at each press. Keeping the one from the first press would
    // bring the old colour back on release.
    Input::InjectPointerDown(1, at);
    EXPECT_EQ(image->color, Color(0, 0, 1, 1) * pressed);
    Input::InjectPointerUp(1, at);
    EXPECT_EQ(image->color, Color(0, 0, 1, 1));
}

TEST_F(ButtonTest, APressCutShortByHidingTheButtonLeavesNothingBehind) {
    const Vec2 at{500, 500};
    auto* button = Button("b", at);
    button->bUseScaleAnim = true;
    button->bEnableLongPress = true;
    button->longPressThreshold = 1;
    stream.Watch(button);
    Input::InjectPointerDown(1, at);
    // Deactivating in mid-press has to undo the scale and stop the long-press timer. Otherwise the
    // timer, set to 1 second, would fire during the 3 seconds that follow.
    button->node()->SetActive(false);
    button->node()->SetActive(true);
    Run(3);
    EXPECT_EQ(stream.lines, Lines{});
    EXPECT_EQ(button->node()->localScale.x, 1.f);
    Input::InjectPointerUp(1, at);  // the release still lands on the button it went down on
    EXPECT_EQ(stream.lines, Lines{"click"});
}

TEST_F(ButtonTest, AClickThatDestroysItsOwnButtonIsSafe) {
    const Vec2 at{500, 500};
    auto* button = Button<MButton>("b", at);
    button->bUseScaleAnim = true;
    // The scale animation and a combined child give the button work to do on release, and that
    // work would touch destroyed nodes if it ran after the click handler.
    button->combinedNodes = {Box(button->node(), "icon", {100, 100}, {50, 50})};
    engine::Ref<Node> self(button->node());
    // The node goes away while the button is still raising its click, so nothing in the button may
    // use its members once the listener returns.
    button->SetClickEvent([&] { Node::DestroyImmediate(self.get()); });
    Input::InjectClick(1, at);
    EXPECT_FALSE(self);
    // Running a frame afterwards checks that no update still refers to the destroyed button.
    scene.Tick(0.01f);
}

TEST_F(ButtonTest, ASwitchedOffButtonTakesNoPress) {
    const Vec2 at{500, 500};
    auto* button = Button("b", at);
    button->buttonEventMode = BaseButton::Button_Event_Mode::Subdivision;
    button->bUseScaleAnim = true;
    stream.Watch(button);
    button->interactable(false);
    // Switching the button off recolours it at once, without waiting for a pointer or a frame.
    EXPECT_EQ(button->node()->GetComponent<engine::Image>()->color, button->colors.disabledColor);
    Input::InjectPointerDown(1, at);
    EXPECT_EQ(button->node()->localScale.x, 1.f);
    Input::InjectPointerUp(1, at);
    EXPECT_EQ(stream.lines, Lines{});
    button->interactable(true);
    EXPECT_EQ(button->node()->GetComponent<engine::Image>()->color, Color::white());
    // Once switched on again, the button takes a full press, so the ignored one left no state
    // behind.
    Input::InjectClick(1, at);
    EXPECT_EQ(stream.lines, (Lines{"press", "up", "click"}));
}

TEST_F(ButtonTest, ClickSoundPlaysOnClickOrOnPressThroughTheRootController) {
    struct Case {
        const char* what;
        MButton::WhenToPlayEffet when;
        int32_t pointer;
        int soundsAtDown, soundsAfterUp;
    };
    // The sound is played once per press, at the moment whenToPlayEffet selects. The second-finger
    // row gives none, since the closed multi-touch gate also stops the sound.
    const Case cases[] = {
        {"on click", MButton::WhenToPlayEffet::Click, 1, 0, 1},
        {"on press", MButton::WhenToPlayEffet::Press, 1, 1, 1},
        {"second finger", MButton::WhenToPlayEffet::Click, 2, 0, 0},
    };
    // The other position must miss the button, so that finger 1 occupies the primary place without
    // pressing anything under test.
    const Vec2 at{500, 500}, elsewhere{100, 1800};
    auto* button = Button<MButton>("b", at);
    int sounds = 0;
    // This static callback refers to the local counter, so it has to be cleared before the test
    // returns, as happens below.
    BaseButton::rootPlayClickButtonEffect = [&] { ++sounds; };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        sounds = 0;
        button->whenToPlayEffet = k.when;
        if (k.pointer == 2) Input::InjectPointerDown(1, elsewhere);
        Input::InjectPointerDown(k.pointer, at);
        EXPECT_EQ(sounds, k.soundsAtDown);
        Input::InjectPointerUp(k.pointer, at);
        EXPECT_EQ(sounds, k.soundsAfterUp);
        if (k.pointer == 2) Input::InjectPointerUp(1, elsewhere);
    }

    BaseButton::rootPlayClickButtonEffect = nullptr;
    button->whenToPlayEffet = MButton::WhenToPlayEffet::Click;
    // With no callback set, the click logs a message in place of the sound.
    Input::InjectClick(1, at);
    EXPECT_TRUE(log.Contains("MainController.instance have not set yet."));
}

TEST_F(ButtonTest, ACopyOfATemplateStartsWithoutTheTemplatesListeners) {
    Node* templ = Box(root(), "template", {300, 300}, {200, 200});
    auto* original = templ->AddComponent<BaseButton>();
    int originalClicks = 0;
    original->SetClickEvent([&] { ++originalClicks; });
    Node* container = Box(root(), "container", {700, 700}, {1, 1});
    // The container's own image is taken out of hit testing, so a click at its centre is left for
    // the copy.
    container->GetComponent<engine::Image>()->raycastTarget = false;
    Node* copy = BaseNode::CloneNode(templ, container);
    auto* copied = copy->GetComponent<BaseButton>();
    ASSERT_NE(copied, nullptr);
    // Listeners added at run time belong to the original alone. A copy has to register its own, or
    // its clicks do nothing.
    EXPECT_TRUE(copied->onClick.empty());
    // CloneNode puts the copy at the container's origin, so this click lands on the copy and must
    // not reach the template's counter.
    Input::InjectClick(1, {700, 700});
    EXPECT_EQ(originalClicks, 0);
    Input::InjectClick(1, {300, 300});
    EXPECT_EQ(originalClicks, 1);
}

}  // namespace
