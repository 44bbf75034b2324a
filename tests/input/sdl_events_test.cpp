/*
 * Feeds SDL events to Input::HandleSdlEvent and checks the pointer callbacks, app events and
 * controller readings that result. The fixture lays one node over the canvas with press, drag and
 * scroll handlers, and the journal keeps their calls in order along with the last event data under
 * each line. Mouse and Finger fill in events by hand, while the last test takes them from SDL's
 * own queue. Pointer results depend on the letterbox passed with each event, and a controller
 * press counts as new only until the next Input::BeginFrame.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/app_events.h"
#include "engine/input/input.h"
#include "recorder.h"

using engine::Input;
using engine::Node;
using engine::Vec2;
using namespace input_test;

namespace {

// A square window: the canvas is 607.5 px wide in the middle, bars of 236.25 px either side.
// Window pixel (540, 540) is canvas (540, 960); normalised (0.5, 0.25) is canvas (540, 1440).
class SdlEvents : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        pad = Box(root(), "pad", {0, 0, 1080, 1920});
        pad->AddComponent<Pressable>();
        pad->AddComponent<Draggable>();
        pad->AddComponent<Scrollable>();
    }

  public:
    // Send, Mouse and Finger are public because the case table's lambdas call them through a
    // SdlEvents reference. A test body belongs to a derived class, and C++ denies it protected
    // members through a base reference.
    void Send(const SDL_Event& e) { Input::HandleSdlEvent(e, box, scene); }
    void Mouse(uint32_t type, float x, float y, uint32_t which = 0,
               uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so motion and button events must be filled through their own
        // member.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = static_cast<int32_t>(x);
            e.motion.y = static_cast<int32_t>(y);
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = static_cast<int32_t>(x);
            e.button.y = static_cast<int32_t>(y);
        }
        Send(e);
    }
    // x and y are fractions of the window, 0 to 1 with y down, as SDL reports touches. The default
    // touch id only has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
    void Finger(uint32_t type, int64_t finger, float x, float y, int64_t touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }

  protected:
    // Not const: the high-density test replaces it before sending, and Send passes whatever it
    // holds at that moment.
    engine::Letterbox box = engine::FitLetterbox(1080, 1080);
    Node* pad = nullptr;
};

// The scale is 1080 / 1920 = 0.5625, so x is (540 - 236.25) / 0.5625 = 540 and y is 540 / 0.5625 =
// 960. Mid-height reads the same whichever way y runs, so the direction of y is left to the tests
// that expect 1440.
TEST_F(SdlEvents, TheMouseIsPointerZeroInCanvasUnits) {
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 540);
    Mouse(SDL_MOUSEBUTTONUP, 540, 540);
    EXPECT_EQ(journal.lines, (Lines{"pad down", "pad up", "pad click"}));
    const PointerEventData& d = journal.last["pad click"];
    EXPECT_EQ(d.pointerId, 0);
    EXPECT_NEAR(d.position.x, 540, 1e-3);
    EXPECT_NEAR(d.position.y, 960, 1e-3);
}

TEST_F(SdlEvents, MouseCoordinatesFollowAHighDensityWindow) {
    // The letterbox is measured in drawing pixels, twice the window's mouse coordinates here.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    box = engine::FitLetterbox(1080, 1920);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // The event has to name its window, since the mouse position is in that window's units. With
    // 540 by 960 units over 1080 by 1920 pixels, (270, 240) is pixel (540, 480), and counting y
    // from the bottom gives 1920 - 480 = 1440.
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 270;
    e.button.y = 240;
    Send(e);
    // The window has to outlive Send; the journal already holds the position by the time it is
    // destroyed.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_NEAR(journal.last["pad down"].position.x, 540, 1e-3);
    EXPECT_NEAR(journal.last["pad down"].position.y, 1440, 1e-3);
}

// SDL's finger ids can be any number, so each touch gets the lowest free pointer id from 1 up, 0
// being the mouse. Lifting 1001 frees id 1 but must not renumber 1002, which stays 2 until it
// lifts.
TEST_F(SdlEvents, FingersGetSmallStableIds) {
    Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 1002, 0.5f, 0.75f);
    EXPECT_EQ(journal.last["pad down"].pointerId, 2);
    Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    EXPECT_EQ(journal.last["pad click"].pointerId, 1);
    EXPECT_NEAR(journal.last["pad click"].position.y, 1440, 1e-2);
    Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f);  // lands while 2 still touches: takes the free 1
    EXPECT_EQ(journal.last["pad down"].pointerId, 1);
    Finger(SDL_FINGERMOTION, 1002, 0.5f, 0.5f);  // finger 2 moves 480 units: a drag
    EXPECT_EQ(journal.last["pad begin"].pointerId, 2);
    Finger(SDL_FINGERUP, 1002, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 1003, 0.5f, 0.5f);
    EXPECT_FALSE(Input::IsPointerDown(1));
    EXPECT_FALSE(Input::IsPointerDown(2));
}

TEST_F(SdlEvents, MadeUpAndStrayEventsAreIgnored) {
    struct Case {
        const char* what;
        std::function<void(SdlEvents&)> send;
    };
    const Case cases[] = {
        {"mouse events SDL makes from a touch",
         [](SdlEvents& t) {
             // SDL sends the finger events as well, so accepting these would make one touch act as
             // two pointers. The next case is the same rule the other way round.
             t.Mouse(SDL_MOUSEBUTTONDOWN, 540, 540, SDL_TOUCH_MOUSEID);
             t.Mouse(SDL_MOUSEMOTION, 600, 700, SDL_TOUCH_MOUSEID);
             t.Mouse(SDL_MOUSEBUTTONUP, 600, 700, SDL_TOUCH_MOUSEID);
         }},
        {"touches SDL makes from the mouse",
         [](SdlEvents& t) {
             t.Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
             t.Finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
         }},
        {"the right button",
         [](SdlEvents& t) {
             t.Mouse(SDL_MOUSEBUTTONDOWN, 540, 540, 0, SDL_BUTTON_RIGHT);
             t.Mouse(SDL_MOUSEBUTTONUP, 540, 540, 0, SDL_BUTTON_RIGHT);
         }},
        {"a click on a bar",
         [](SdlEvents& t) {
             // The left bar ends at 236.25, so x = 100 is outside the canvas, as is the finger
             // below at 0.1 * 1080 = 108. Where the press began decides: moving onto the pad later
             // must not start one there.
             t.Mouse(SDL_MOUSEBUTTONDOWN, 100, 540);
             t.Mouse(SDL_MOUSEMOTION, 540, 540);
             t.Mouse(SDL_MOUSEBUTTONUP, 540, 540);
         }},
        {"a tap on a bar that slides onto the canvas",
         [](SdlEvents& t) {
             t.Finger(SDL_FINGERDOWN, 5, 0.1f, 0.5f);
             t.Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
             t.Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
         }},
        {"a finger that never landed", [](SdlEvents& t) { t.Finger(SDL_FINGERUP, 9, 0.5f, 0.5f); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        journal.lines.clear();
        k.send(*this);
        // Calling front() is fine here because gtest evaluates the streamed message only when the
        // check fails, and then the list is not empty.
        EXPECT_TRUE(journal.lines.empty()) << journal.lines.front();
    }
    // A tap on a bar does not hold an id either: the next finger is still 1.
    Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    EXPECT_EQ(journal.last["pad down"].pointerId, 1);
}

TEST_F(SdlEvents, TheWheelScrollsWhereTheMouseIs) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    e.wheel.mouseX = 540;
    e.wheel.mouseY = 540;
    // Flipped means SDL reports the wheel with its sign reversed, so 1.5 has to arrive as -1.5.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(e);
    EXPECT_EQ(journal.lines, (Lines{"pad scroll"}));
    EXPECT_EQ(journal.last["pad scroll"].scrollDelta, (Vec2{0, -1.5f}));
}

TEST_F(SdlEvents, LosingFocusEndsPressesWithoutAClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 540);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // From 0.5 to 0.25 of the height is 480 canvas units, enough to begin a drag. That is why the
    // finger gets "pad end" after its "pad up" below, while the unmoved mouse gets only "pad up".
    Finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f);
    journal.lines.clear();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(e);
    EXPECT_EQ(journal.lines, (Lines{"pad up", "pad up", "pad end"}));
    Mouse(SDL_MOUSEBUTTONUP, 540, 540);  // arrives late: the press is over already
    Finger(SDL_FINGERUP, 1, 0.5f, 0.25f);
    // Still the three lines from losing focus: the late releases add neither a second "pad up" nor
    // a click.
    EXPECT_EQ(journal.lines.size(), 3u);
}

// The app's comings and goings reach the scene's listeners as app events, and nothing else
// does.
TEST_F(SdlEvents, FocusVisibilityAndBackgroundBecomeAppEvents) {
    using engine::AppEvent;
    std::vector<AppEvent> seen;
    engine::AppEvents::Of(scene).Add([&](AppEvent e) { seen.push_back(e); });
    // Window changes share one event type and differ in window.event, while the app's background
    // changes are event types of their own, hence two helpers.
    auto window = [&](uint8_t what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Send(e);
    };
    auto app = [&](uint32_t type) {
        SDL_Event e{};
        e.type = type;
        Send(e);
    };
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    window(SDL_WINDOWEVENT_HIDDEN);
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    app(SDL_APP_WILLENTERBACKGROUND);
    app(SDL_APP_DIDENTERFOREGROUND);
    // These last three must add nothing to the list compared below.
    window(SDL_WINDOWEVENT_MOVED);
    window(SDL_WINDOWEVENT_LEAVE);
    Mouse(SDL_MOUSEMOTION, 540, 540);
    EXPECT_EQ(seen,
              (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::FocusGained, AppEvent::Hidden,
                                     AppEvent::Shown, AppEvent::Minimised, AppEvent::Restored,
                                     AppEvent::EnteringBackground, AppEvent::EnteredForeground}));
    // Leaving covers the four events that take the app away from the player; their four
    // counterparts must answer false.
    for (AppEvent e : seen)
        EXPECT_EQ(engine::AppEvents::IsLeaving(e),
                  e == AppEvent::FocusLost || e == AppEvent::Hidden || e == AppEvent::Minimised ||
                      e == AppEvent::EnteringBackground);
}

// A controller's stick and buttons as SDL's controller API reports them: y up, the d-pad over
// the stick, a resting stick reads still, and an unplugged controller lets go.
TEST_F(SdlEvents, AControllerReportsItsStickAndButtons) {
    auto axis = [&](int32_t id, uint8_t which, int16_t value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = id;
        e.caxis.axis = which;
        e.caxis.value = value;
        Send(e);
    };
    auto button = [&](int32_t id, uint8_t which, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = id;
        e.cbutton.button = which;
        Send(e);
    };
    axis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    axis(3, SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_NEAR(Input::GetPadStick().x, 1.f, 1e-4f);
    axis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up, SDL's y is down
    // Both axes are now at full push, which would be about 1.41 long. The reading is held to
    // length 1, leaving each part near 0.707, just over the 0.7 checked next.
    EXPECT_NEAR(Input::GetPadStick().Length(), 1.f, 1e-4f);
    EXPECT_GT(Input::GetPadStick().y, 0.7f);
    axis(3, SDL_CONTROLLER_AXIS_LEFTX, 2000);  // drift of a resting stick
    axis(3, SDL_CONTROLLER_AXIS_LEFTY, -1500);
    // 2000 of 32767 is about 0.06 of full travel. It must read as exactly zero, not merely small,
    // or a resting stick would creep.
    EXPECT_EQ(Input::GetPadStick(), (Vec2{0, 0}));
    button(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(Input::GetPadStick(), (Vec2{-1, 0}));
    button(3, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);

    Input::BeginFrame();
    button(3, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Input::GetPadButtonDown(engine::PadButton::A));
    EXPECT_FALSE(Input::GetPadButtonDown(engine::PadButton::B));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPadButtonDown(engine::PadButton::A));  // held is not a new press

    // Left at full push on purpose: no axis event follows the removal, so the removal itself has
    // to clear the reading.
    axis(3, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 3;
    Send(gone);
    EXPECT_EQ(Input::GetPadStick(), (Vec2{0, 0}));
}

// SDL's virtual controller, through its mapping and event queue, into the same reading.
TEST_F(SdlEvents, AVirtualControllerPluggedInWhileRunningSteers) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        // Empties the queue first, so that controllers already attached are dealt with before
        // openCount is read below.
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Send(e);
    }
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Virtual axis and button values become events only when SDL updates its controllers, so each
    // change below needs a pump before it can be read.
    auto pump = [&] {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Send(e);
    };
    const int32_t before = engine::GamePads::openCount();  // a real one may be plugged in
    pump();                                                // the arrival: the controller is opened
    EXPECT_EQ(engine::GamePads::openCount(), before + 1);
    // The test's own handle, used to set the virtual inputs. It is separate from the controller
    // the input code opened and must be closed here.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_TRUE(stick);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    pump();
    EXPECT_NEAR(Input::GetPadStick().x, -1.f, 1e-3f);
    Input::BeginFrame();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_TRUE(Input::GetPadButtonDown(engine::PadButton::A));

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    pump();  // unplugged mid-push: the stick lets go
    EXPECT_EQ(engine::GamePads::openCount(), before);
    EXPECT_EQ(Input::GetPadStick(), (Vec2{0, 0}));
    // Any real controllers still open are closed while the SDL subsystem they belong to is
    // running.
    engine::GamePads::CloseAllDevices();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
