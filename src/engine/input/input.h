#pragma once
// Input of the frame: keyboard state (held, pressed this frame, released this frame) and pointer
// events routed to the topmost node that takes them (see pointer_event.h for the handlers).
//
// Each scene has its own keys, pointers and drag threshold; a new scene starts with nothing held.
// The platform calls BeginFrame once per frame, then HandleSdlEvent for each of the frame's
// events, for the scene it runs. Everything else works on the current scene (the one ticking, or
// the newest). Tests and bots feed the same routing with the Inject functions, in canvas units:
//     Input::InjectClick(0, {540, 960});                 // the mouse clicks the centre
//     Input::InjectDrag(1, {100, 100}, {300, 100});      // a finger drags to the right
//     Input::InjectKey(KeyCode::W, true);                // W goes down; read it this frame
//     Input::BeginFrame();                               // next frame: W is held, not "down"
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/input/game_pads.h"
#include "engine/input/key_code.h"
#include "engine/input/letterbox.h"
#include "engine/input/pointer_event.h"

union SDL_Event;

namespace engine {

class Scene;

class Input {
  public:
    static constexpr int32_t kMousePointerId = 0;
    static constexpr float kDefaultDragThreshold = 10;
    // How far (canvas units) a press moves before it becomes a drag.
    static float dragThreshold();
    static void dragThreshold(float value);

    // Called once per frame before the events of that frame: the "this frame" key flags clear.
    static void BeginFrame(Scene& scene);
    static void BeginFrame();
    // Feeds one SDL event (keys, mouse, touch, wheel, window focus, game controllers, the app
    // going to the background); the platform calls it for every event. `box` maps the window
    // onto the canvas. Focus, visibility and background changes go on to AppEvents.
    static void HandleSdlEvent(const SDL_Event& e, const Letterbox& box, Scene& scene);
    // Forgets every key and pointer and restores the drag threshold.
    static void Reset();

    // ---- keyboard
    static bool GetKey(KeyCode key);      // held now
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame

    // ---- game controllers (see game_pads.h)
    static Vec2 GetPadStick();                  // y up, length 0..1
    static bool GetPadButtonDown(PadButton b);  // went down this frame

    // ---- pointers
    static bool IsPointerDown(int32_t pointerId);
    // Where a pointer is (the mouse: where it was last seen over the window; a finger: while it
    // touches).
    static std::optional<Vec2> GetPointerPosition(int32_t pointerId);

    // ---- injection, through the same routing as real events; positions in canvas units, into
    // the current scene.
    static void InjectPointerDown(int32_t pointerId, Vec2 canvasPosition);
    // The mouse (0) moves with or without a press (it hovers); a finger only while it is down.
    static void InjectPointerMove(int32_t pointerId, Vec2 canvasPosition);
    static void InjectPointerUp(int32_t pointerId, Vec2 canvasPosition);
    // Down and up at one point.
    static void InjectClick(int32_t pointerId, Vec2 canvasPosition);
    // Down at `from`, `steps` even moves to `to`, up at `to`.
    static void InjectDrag(int32_t pointerId, Vec2 from, Vec2 to, int32_t steps = 4);
    static void InjectKey(KeyCode key, bool down);
    // A controller of the tests' own: its stick (y up) and buttons; Unplug takes it away.
    static void InjectPadStick(Vec2 stick);
    static void InjectPadButton(PadButton b, bool down);
    static void UnplugInjectedPad();
    // Wheel steps (y > 0 scrolls up) with the mouse at `canvasPosition`.
    static void InjectScroll(Vec2 canvasPosition, Vec2 delta);
};

}  // namespace engine
