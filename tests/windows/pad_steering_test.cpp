// A game controller in a battle: its stick steers the hero through the joystick's own entry of
// the map (so whatever records that entry records the controller too), a resting stick leaves
// the screen's joystick its say, and its buttons answer the dialogs as Enter and Escape do.
#include "window_fixture.h"

#include "data/player_settings.h"
#include "engine/input/game_pads.h"
#include "kit/widgets/button_focus.h"
#include "kit/widgets/joystick_controller.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "windows/confirm_window.h"
#include "windows/special_event_window.h"

using engine::Input;
using engine::PadButton;
using engine::Vec2;

namespace {

class PadSteering : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Run(1.f);  // the hero has stepped out and may be steered
        ASSERT_TRUE(Hero()->Can_Move());
    }
    // One frame as the app loop runs it: the frame's flags clear, then its input, then the tick.
    void Frame() {
        scene->Tick(kDt);
        Input::BeginFrame();
    }
    Vec2 Steering() const { return Hero()->moveDirection; }
    void ExpectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
};

TEST_F(PadSteering, TheStickSteersAsTheJoystickDoesAndStopsOnceAtRest) {
    // What the on-screen joystick's entry does with a direction, as the reference.
    map->OnJoystickCallback({0.6f, 0.8f});
    const Vec2 byJoystick = Hero()->moveDirection;
    ASSERT_NE(byJoystick, Vec2(0, 0));
    map->OnJoystickCallback({0, 0});

    Input::InjectPadStick({0.3f, 0.4f});  // half way: still full speed that way
    Frame();
    ExpectNear(Steering(), byJoystick);
    Input::InjectPadStick({0.05f, 0.02f});  // back to rest
    Frame();
    EXPECT_EQ(Steering(), Vec2(0, 0));

    // A resting stick sends nothing: the screen's joystick keeps steering.
    map->joystick->MoveNormalized({-1, 0});
    Frame();
    Frame();
    EXPECT_EQ(Steering(), Vec2(-1, 0));
}

TEST_F(PadSteering, ThePlayersDeadZoneAppliesToTheStick) {
    PlayerSettings s = PlayerSettings::Of(*scene);
    s.joystickDeadZone = 50;
    PlayerSettings::Apply(*scene, s);
    Input::InjectPadStick({0.4f, 0});
    Frame();
    EXPECT_EQ(Steering(), Vec2(0, 0));
    Input::InjectPadStick({0.6f, 0});
    Frame();
    ExpectNear(Steering(), {1, 0});
}

TEST_F(PadSteering, UnpluggedMidPushTheHeroStops) {
    Input::InjectPadStick({0, -1});
    Frame();
    ExpectNear(Steering(), {0, -1});
    Input::UnplugInjectedPad();
    Frame();
    EXPECT_EQ(Steering(), Vec2(0, 0));
}

TEST_F(PadSteering, StartAsksToLeaveAndAConfirmsBAsCancels) {
    auto press = [&](PadButton b) {
        Input::InjectPadButton(b, true);
        Frame();
        Input::InjectPadButton(b, false);
        Frame();
    };
    press(PadButton::Start);
    EXPECT_TRUE(map->isPause());
    EXPECT_TRUE(windows->isAnyWindowOpen());
    press(PadButton::B);  // stay
    EXPECT_FALSE(windows->isAnyWindowOpen());
    EXPECT_FALSE(map->isPause());
    press(PadButton::Start);
    press(PadButton::A);  // leave: back to the title
    EXPECT_NE(layers->currentLayer.get(), layers->gameLayer.get());
}

// A window that must be answered can be answered from the controller: the stick steps the
// focus (once per push, drawn larger), A presses the focused button.
TEST_F(PadSteering, TheStickStepsTheFocusAndAAnswers) {
    auto press = [&](PadButton b) {
        Input::InjectPadButton(b, true);
        Frame();
        Input::InjectPadButton(b, false);
        Frame();
    };
    windows->OpenSpecialEventWindow(map);
    Frame();
    SpecialEventWindow* w = windows->specialEventWindow.get();
    const std::vector<MButton*> buttons = windows->FocusableButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(windows->FocusedButton(), buttons[0]);
    EXPECT_GT(buttons[0]->node()->localScale.x, 1.f);

    Input::InjectPadStick({0, -1});  // down, held for two frames: one step
    Frame();
    Frame();
    Input::InjectPadStick({0, 0});
    Frame();
    EXPECT_EQ(windows->FocusedButton(), buttons[1]);
    EXPECT_EQ(buttons[1], w->moreEnemyButton.get());
    EXPECT_EQ(buttons[0]->node()->localScale.x, buttons[0]->commonScale.x);
    const int messages = windows->tempMessageContainer->childCount();
    press(PadButton::A);
    EXPECT_FALSE(w->isOpen());
    EXPECT_FALSE(map->isPause());
    EXPECT_EQ(windows->tempMessageContainer->childCount(), messages + 1);  // "more enemies"
    EXPECT_TRUE(windows->FocusableButtons().empty());
}

// A window closed by a tap takes its focus along: its button is its own size when it reopens.
TEST_F(PadSteering, AWindowClosedByATapLeavesNoFocusBehind) {
    Click(game->settingButton.get());
    Input::InjectPadStick({0, -1});
    Frame();
    Input::InjectPadStick({0, 0});
    Frame();
    MButton* focused = windows->FocusedButton();
    ASSERT_TRUE(focused);
    EXPECT_GT(focused->node()->localScale.x, focused->commonScale.x);
    Key(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(focused->node()->localScale.x, focused->commonScale.x);
}

// From the title into a battle with the controller alone: A on the title's start, the stick to
// a gender on the preparation screen, A on it, then back to the start and A.
TEST_F(PadSteering, TheScreensBeforeABattleAreWalkedWithTheFocus) {
    Launch("title");
    Run(0.5f);
    auto press = [&](PadButton b) {
        Input::InjectPadButton(b, true);
        Frame();
        Input::InjectPadButton(b, false);
        Frame();
    };
    auto push = [&](Vec2 stick) {
        Input::InjectPadStick(stick);
        Frame();
        Input::InjectPadStick({0, 0});
        Frame();
    };
    ASSERT_EQ(layers->currentLayer.get(), layers->originalLayer.get());
    press(PadButton::A);
    Run(1.f);
    ASSERT_EQ(layers->currentLayer.get(), layers->prepareLayer.get());
    push({0, 1});  // up from the start: onto a gender
    MButton* focused = nullptr;
    for (MButton* b : ButtonFocus::ButtonsBelow(layers->prepareLayer->node()))
        if (b->node()->localScale.x > b->commonScale.x) focused = b;
    ASSERT_TRUE(focused);
    EXPECT_NE(focused, layers->prepareLayer->beginGameButton.get());
    press(PadButton::A);
    Run(0.5f);
    MButton* begin = layers->prepareLayer->beginGameButton.get();
    for (int i = 0; i < 8 && !(begin->node()->localScale.x > begin->commonScale.x); ++i)
        push({0, -1});
    ASSERT_GT(begin->node()->localScale.x, begin->commonScale.x);
    press(PadButton::A);
    Run(1.f);
    EXPECT_EQ(layers->currentLayer.get(), layers->gameLayer.get());
    for (MButton* b : ButtonFocus::ButtonsBelow(layers->prepareLayer->node()))
        EXPECT_EQ(b->node()->localScale.x, b->commonScale.x);
}

}  // namespace
