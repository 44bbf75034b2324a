#pragma once
// The browser build's side of the SDL platform: the canvas the page sizes, the first touch or
// key (audio may start only after one), the preferences copied to the page's lasting storage,
// and the pictures painted between frames (there are no threads). Web build only.
#ifdef __EMSCRIPTEN__
#include <functional>

union SDL_Event;
struct SDL_Window;

namespace engine::web {

// Before SDL's video starts: points SDL at the page's canvas, copies preferences to the
// browser's storage after each write.
void Prepare();
// The canvas's size in CSS pixels as the page laid it out; false when there is none.
bool CanvasSize(int& width, int& height);
// Before a frame's events: the window follows the canvas, and a page hidden since the last
// frame is heard as lost focus.
void BeforeEvents(SDL_Window* window);
// Follows the page: the window takes the canvas's size when the page resized it.
void FollowCanvas(SDL_Window* window);
// Runs `hook` once, on the first touch, click or key.
void SetFirstGestureHook(std::function<void()> hook);
void NoteEvent(const SDL_Event& event);
// After a frame is shown: paints pictures queued ahead for a few milliseconds.
void AfterPresent();

}  // namespace engine::web
#endif
