#include <SDL2/SDL.h>
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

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
    void Send(const SDL_Event& e) { Input::HandleSdlEvent(e, box, scene); }
    void Mouse(uint32_t type, float x, float y, uint32_t which = 0,
               uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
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
    engine::Letterbox box = engine::FitLetterbox(1080, 1080);
    Node* pad = nullptr;
};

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
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 270;
    e.button.y = 240;
    Send(e);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_NEAR(journal.last["pad down"].position.x, 540, 1e-3);
    EXPECT_NEAR(journal.last["pad down"].position.y, 1440, 1e-3);
}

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
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(e);
    EXPECT_EQ(journal.lines, (Lines{"pad scroll"}));
    EXPECT_EQ(journal.last["pad scroll"].scrollDelta, (Vec2{0, -1.5f}));
}

TEST_F(SdlEvents, LosingFocusEndsPressesWithoutAClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, 540, 540);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f);
    journal.lines.clear();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(e);
    EXPECT_EQ(journal.lines, (Lines{"pad up", "pad up", "pad end"}));
    Mouse(SDL_MOUSEBUTTONUP, 540, 540);  // arrives late: the press is over already
    Finger(SDL_FINGERUP, 1, 0.5f, 0.25f);
    EXPECT_EQ(journal.lines.size(), 3u);
}

}  // namespace
