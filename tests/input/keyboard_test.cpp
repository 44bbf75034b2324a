/*
 * Feeds key events to Input and checks the held, down and up flags that come back. Events enter
 * either through InjectKey, which names the key directly, or as SDL events through HandleSdlEvent,
 * which must first map the scancode to a KeyCode. Read gathers the three flags into one value for
 * comparison. BeginFrame ends the life of the down and up flags, so a test calls it before the
 * events whose flags it wants to see alone.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"

using engine::Input;
using engine::KeyCode;

namespace {

class KeyboardTest : public ::testing::Test {
  protected:
    // The zeroed event leaves keysym.sym at 0, so the scancode alone says which key it is. Key
    // events have no position, so a default Letterbox will do.
    void Sdl(uint32_t type, SDL_Scancode sc, uint8_t repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        Input::HandleSdlEvent(e, engine::Letterbox{}, scene);
    }
    engine::Scene scene;
};

struct Flags {
    bool held, down, up;
    bool operator==(const Flags&) const = default;
};
// The braces fill Flags in declaration order, so these calls and the fields must keep the same
// order.
Flags Read(KeyCode k) {
    return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)};
}

// The rows form one sequence: each starts from the key state the row before left behind, so they
// can't be reordered freely. In the tap row the key is no longer held when read, yet both down and
// up are set, so a press shorter than a frame is still seen.
TEST_F(KeyboardTest, DownHeldAndUpAcrossFrames) {
    // Each step: what happens in the frame, then the flags read in that frame.
    struct Step {
        const char* what;
        std::vector<bool> events;  // presses (true) and releases (false) during the frame
        Flags expect;
    };
    const Step steps[] = {
        {"nothing yet", {}, {false, false, false}},
        {"press", {true}, {true, true, false}},
        {"still held", {}, {true, false, false}},
        {"pressed again while held (repeat)", {true}, {true, false, false}},
        {"release", {false}, {false, false, true}},
        {"released", {}, {false, false, false}},
        {"tap inside one frame", {true, false}, {false, true, true}},
        {"after the tap", {}, {false, false, false}},
        {"release of a key not held", {false}, {false, false, false}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Has to precede the events: it drops the last frame's down and up flags but keeps held,
        // which is why "still held" reads {true, false, false}.
        Input::BeginFrame();
        for (bool down : s.events)
            Input::InjectKey(KeyCode::W, down);
        EXPECT_EQ(Read(KeyCode::W), s.expect);
        EXPECT_EQ(Read(KeyCode::S), (Flags{false, false, false}));  // keys are independent
    }
}

TEST_F(KeyboardTest, SdlKeysMapByPosition) {
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_S, KeyCode::S},
        {SDL_SCANCODE_D, KeyCode::D},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_RETURN, KeyCode::Enter},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_F11, KeyCode::F11},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
    };
    for (auto [sc, key] : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(sc));
        EXPECT_EQ(engine::KeyFromScancode(sc), key);
        Input::BeginFrame();
        Sdl(SDL_KEYDOWN, sc);
        EXPECT_EQ(Read(key), (Flags{true, true, false}));
        // A new frame keeps the press out of the release's flags; without it, down would still be
        // set as in the tap above.
        Input::BeginFrame();
        Sdl(SDL_KEYUP, sc);
        EXPECT_EQ(Read(key), (Flags{false, false, true}));
    }
    // A scancode with no KeyCode maps to None, and neither None nor Count ever reads as held here.
    EXPECT_EQ(engine::KeyFromScancode(SDL_SCANCODE_CAPSLOCK), KeyCode::None);
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

// On a French or a Dvorak keyboard the key where W sits on a US one types another letter; the
// hero is steered by the key's position, so the letter it types does not matter.
TEST_F(KeyboardTest, OtherLayoutsSteerByKeyPosition) {
    struct Case {
        const char* layout;
        SDL_Scancode position;
        SDL_Keycode types;
        KeyCode reads;
    };
    const Case cases[] = {
        {"AZERTY W", SDL_SCANCODE_W, SDLK_z, KeyCode::W},
        {"AZERTY A", SDL_SCANCODE_A, SDLK_q, KeyCode::A},
        {"Dvorak W", SDL_SCANCODE_W, SDLK_COMMA, KeyCode::W},
        {"Dvorak D", SDL_SCANCODE_D, SDLK_e, KeyCode::D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Input::BeginFrame();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = c.position;
        // The typed letter disagrees with the position on purpose: for "AZERTY W" the event says
        // z, and W must still be the key held.
        e.key.keysym.sym = c.types;
        Input::HandleSdlEvent(e, engine::Letterbox{}, scene);
        EXPECT_TRUE(Input::GetKey(c.reads));
        e.type = SDL_KEYUP;
        Input::HandleSdlEvent(e, engine::Letterbox{}, scene);
        EXPECT_FALSE(Input::GetKey(c.reads));
    }
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Z));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
}

TEST_F(KeyboardTest, AutoRepeatIsNotANewPress) {
    Sdl(SDL_KEYDOWN, SDL_SCANCODE_D);
    // Puts the real press in an earlier frame, so a down flag read below could come only from the
    // repeat.
    Input::BeginFrame();
    Sdl(SDL_KEYDOWN, SDL_SCANCODE_D, 1);
    EXPECT_EQ(Read(KeyCode::D), (Flags{true, false, false}));
}

TEST_F(KeyboardTest, LosingFocusReleasesHeldKeys) {
    // The key-up goes to another window; without this the hero would walk on by itself.
    Sdl(SDL_KEYDOWN, SDL_SCANCODE_A);
    Input::BeginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleSdlEvent(e, engine::Letterbox{}, scene);
    // The loss of focus counts as a release in this frame, so code that waits for GetKeyUp is told
    // as well.
    EXPECT_EQ(Read(KeyCode::A), (Flags{false, false, true}));
}

}  // namespace
