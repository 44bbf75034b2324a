/*
 * Feeds SDL events and injected test input into the keyboard, pointers, touches and controllers
 * kept for each scene. HandleSdlEvent offers an event to the controllers first, then sorts the
 * rest by type, turning mouse and finger positions into canvas coordinates on the way, and finally
 * passes app events to the scene's listeners. It works on the scene it is given, whereas the
 * queries and the Inject calls use the current scene, so the two meet only when these are the
 * same. BeginFrame belongs before a frame's events.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>
#include <SDL2/SDL_video.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/input/app_events.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_router.h"
#include "engine/input/touch_ids.h"

namespace engine {

namespace {

// One per scene (Scene::State): a second scene, or the next test, starts with nothing held.
struct InputState {
    Keyboard keyboard;
    PointerRouter pointers;
    TouchIds touches;
    GamePads pads;
    float dragThreshold = Input::kDefaultDragThreshold;
};

InputState& S(Scene& scene) {
    return scene.State<InputState>();
}
InputState& S() {
    return S(Scene::Current());
}

// Mouse events are in window coordinates, which on a high-density display are fewer than the
// pixels the letterbox was measured in.
Vec2 MouseToBoxPixels(uint32_t windowId, float x, float y, const Letterbox& box) {
    // In a window 540 units wide whose letterbox was measured at 1080 pixels, x = 100 becomes 200.
    // When the window is unknown or has no size, the position is taken to be in pixels already,
    // which also avoids dividing by zero.
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) return {x * box.windowWidth / ww, y * box.windowHeight / wh};
    }
    return {x, y};
}

Vec2 MouseToCanvas(uint32_t windowId, float x, float y, const Letterbox& box) {
    return WindowToCanvas(box, MouseToBoxPixels(windowId, x, y, box));
}

void HandleFinger(const SDL_TouchFingerEvent& f, const Letterbox& box, Scene& scene) {
    // Touches SDL makes up from the mouse are the mouse's own events already.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    InputState& s = S(scene);
    // SDL gives finger positions as fractions of the window, so unlike the mouse they need no
    // window size or density correction.
    Vec2 p = NormalizedToCanvas(box, {f.x, f.y});
    if (f.type == SDL_FINGERDOWN) {
        if (!IsOnCanvas(p)) return;  // a tap on a bar: the finger is never tracked
        s.pointers.Down(scene, s.touches.Acquire(f.touchId, f.fingerId), p);
        return;
    }
    // An id of 0 means the finger is not tracked, as when it went down on a bar; its moves and
    // release are then ignored as well.
    int32_t id = s.touches.Find(f.touchId, f.fingerId);
    if (!id) return;
    if (f.type == SDL_FINGERMOTION) {
        s.pointers.Move(scene, id, p, s.dragThreshold);
    } else {
        // The router gets the release before the id is given back, since it knows the finger by
        // that id.
        s.pointers.Up(scene, id, p, s.dragThreshold);
        s.touches.Release(f.touchId, f.fingerId);
    }
}

}  // namespace

float Input::dragThreshold() {
    return S().dragThreshold;
}
void Input::dragThreshold(float value) {
    S().dragThreshold = value;
}

// Clears the controllers' press edges, so calling it after a frame's events would lose the presses
// that just arrived.
void Input::BeginFrame(Scene& scene) {
    S(scene).keyboard.BeginFrame();
    S(scene).pads.BeginFrame();
}
void Input::BeginFrame() {
    BeginFrame(Scene::Current());
}

// Affects the current scene only, and puts the drag threshold back to its default as well.
void Input::Reset() {
    InputState& s = S();
    s.keyboard.Reset();
    s.pointers.Reset();
    s.touches.Clear();
    s.pads.Reset();
    s.dragThreshold = kDefaultDragThreshold;
}

void Input::HandleSdlEvent(const SDL_Event& e, const Letterbox& box, Scene& scene) {
    InputState& s = S(scene);
    if (s.pads.Handle(e)) return;
    switch (e.type) {
        case SDL_KEYDOWN:
            // SDL keeps sending key-down events while a key is held; only the first one is a
            // press.
            if (!e.key.repeat) s.keyboard.Press(KeyFromScancode(e.key.keysym.scancode));
            break;
        case SDL_KEYUP:
            s.keyboard.Release(KeyFromScancode(e.key.keysym.scancode));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events SDL makes up from touches: the touches are handled as such.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Vec2 p = MouseToCanvas(e.button.windowID, e.button.x, e.button.y, box);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                s.pointers.Down(scene, kMousePointerId, p);
            else
                s.pointers.Up(scene, kMousePointerId, p, s.dragThreshold);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            s.pointers.Move(scene, kMousePointerId,
                            MouseToCanvas(e.motion.windowID, e.motion.x, e.motion.y, box),
                            s.dragThreshold);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped scrolling SDL reports the opposite sign, so a preciseY of 1 becomes -1
            // here and both settings give the same direction.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Vec2 p = MouseToCanvas(e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY, box);
            s.pointers.Scroll(scene, p, {e.wheel.preciseX * sign, e.wheel.preciseY * sign});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger, box, scene);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases of whatever is held now go to another window: release it all
                // here, or a key would steer on and a button stay pressed.
                s.keyboard.ReleaseAll();
                s.pointers.CancelAll();
                s.touches.Clear();
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                // Only the mouse can leave the window this way; fingers are left as they are.
                s.pointers.Leave(kMousePointerId);
            }
            break;
        default:
            break;
    }
    // Runs after the switch, so listeners told of a lost focus find the keys, pointers and touches
    // already released. Events with no app meaning stop here.
    AppEvent app;
    if (AppEvents::FromSdl(e, app)) AppEvents::Of(scene).Invoke(app);
}

bool Input::GetKey(KeyCode key) {
    return S().keyboard.Held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keyboard.Down(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return S().keyboard.Up(key);
}

Vec2 Input::GetPadStick() {
    return S().pads.Stick();
}
bool Input::GetPadButtonDown(PadButton b) {
    return S().pads.Down(b);
}
void Input::InjectPadStick(Vec2 stick) {
    S().pads.InjectStick(stick);
}
void Input::InjectPadButton(PadButton b, bool down) {
    S().pads.InjectButton(b, down);
}
void Input::UnplugInjectedPad() {
    // This is the id the injected controller has in game_pads.cpp; the two must stay equal, or the
    // pad would remain plugged in.
    S().pads.Unplug(-1);
}

bool Input::IsPointerDown(int32_t pointerId) {
    return S().pointers.IsDown(pointerId);
}

std::optional<Vec2> Input::GetPointerPosition(int32_t pointerId) {
    return S().pointers.Position(pointerId);
}

// Injected positions are canvas coordinates already: no letterbox is applied, and the check that
// drops a finger landing on a bar is not made.
void Input::InjectPointerDown(int32_t pointerId, Vec2 p) {
    Scene& scene = Scene::Current();
    S(scene).pointers.Down(scene, pointerId, p);
}

void Input::InjectPointerMove(int32_t pointerId, Vec2 p) {
    Scene& scene = Scene::Current();
    InputState& s = S(scene);
    s.pointers.Move(scene, pointerId, p, s.dragThreshold);
}

void Input::InjectPointerUp(int32_t pointerId, Vec2 p) {
    Scene& scene = Scene::Current();
    InputState& s = S(scene);
    s.pointers.Up(scene, pointerId, p, s.dragThreshold);
}

// Both halves run in one call with no frame between them, so code that polls IsPointerDown once
// per frame does not see the press.
void Input::InjectClick(int32_t pointerId, Vec2 p) {
    InjectPointerDown(pointerId, p);
    InjectPointerUp(pointerId, p);
}

void Input::InjectDrag(int32_t pointerId, Vec2 from, Vec2 to, int32_t steps) {
    // At least one move is made, which also keeps the division below from being by zero. From (0,
    // 0) to (100, 0) in 4 steps the moves go to x = 25, 50, 75 and 100, so the pointer is already
    // at the end when it is released.
    steps = std::max(steps, 1);
    InjectPointerDown(pointerId, from);
    for (int32_t i = 1; i <= steps; ++i)
        InjectPointerMove(pointerId, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    InjectPointerUp(pointerId, to);
}

// Goes straight to the keyboard, past the filter for repeated key-downs in HandleSdlEvent.
void Input::InjectKey(KeyCode key, bool down) {
    if (down)
        S().keyboard.Press(key);
    else
        S().keyboard.Release(key);
}

// The delta is passed on as given, with no correction for flipped scrolling.
void Input::InjectScroll(Vec2 p, Vec2 delta) {
    Scene& scene = Scene::Current();
    S(scene).pointers.Scroll(scene, p, delta);
}

}  // namespace engine
