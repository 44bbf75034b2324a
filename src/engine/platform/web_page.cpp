#ifdef __EMSCRIPTEN__
#include "engine/platform/web_page.h"

#include <SDL2/SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/render/sprite_registry.h"

namespace engine::web {

namespace {
constexpr const char* kCanvas = "#canvas";
// Between frames, at 60 frames a second, a few milliseconds are free for painting ahead.
constexpr double kPaintBudgetSeconds = 0.004;

struct Page {
    std::function<void()> firstGesture;
    int width = 0, height = 0;
    double ratio = 0;
    bool focusLost = false;
    int timesHidden = 0;
};
Page& P() {
    static Page page;
    return page;
}

// How often the page was hidden (shell.js counts): the frames stop while it is, so the count
// tells afterwards what SDL's own "hidden", which it also says while it sets the window up,
// cannot.
int TimesHidden() {
    return EM_ASM_INT({ return Module.inkbladeTimesHidden | 0; });
}

void SyncPrefsToStorage() {
    // The page copies the preference folder to IndexedDB, one sync at a time (shell.js).
    EM_ASM({
        if (Module.inkbladeSyncPrefs) Module.inkbladeSyncPrefs();
    });
}
}  // namespace

void Prepare() {
    Prefs::SetWrittenHook(SyncPrefsToStorage);
}

bool CanvasSize(int& width, int& height) {
    double w = 0, h = 0;
    if (emscripten_get_element_css_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 ||
        h < 1)
        return false;
    width = static_cast<int>(std::lround(w));
    height = static_cast<int>(std::lround(h));
    return true;
}

void BeforeEvents(SDL_Window* window) {
    Page& p = P();
    if (const int n = TimesHidden(); n != p.timesHidden) {
        p.timesHidden = n;
        if (!p.focusLost && window) {
            // A phone hides the page without taking its focus first: the game hears it as a
            // loss of focus all the same (and pauses a battle).
            Log::Debug("page hidden: heard as lost focus");
            SDL_Event lost{};
            lost.type = SDL_WINDOWEVENT;
            lost.window.windowID = SDL_GetWindowID(window);
            lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&lost);
            p.focusLost = true;
        }
    }
    FollowCanvas(window);
}

void FollowCanvas(SDL_Window* window) {
    if (!window) return;
    int w = 0, h = 0;
    if (!CanvasSize(w, h)) return;
    const double ratio = emscripten_get_device_pixel_ratio();
    Page& p = P();
    if (w == p.width && h == p.height && ratio == p.ratio) return;
    p.width = w;
    p.height = h;
    p.ratio = ratio;
    // SDL gives the canvas w x h CSS pixels backed by as many device pixels as the screen has,
    // so the picture stays sharp on a high-density screen.
    SDL_SetWindowSize(window, w, h);
}

void SetFirstGestureHook(std::function<void()> hook) {
    P().firstGesture = std::move(hook);
}

void NoteEvent(const SDL_Event& e) {
    Page& p = P();
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_KEYDOWN:
            // The browser lets sound start only after the page had a touch or a key.
            if (p.firstGesture) std::exchange(p.firstGesture, nullptr)();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) p.focusLost = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) p.focusLost = false;
            break;
        default:
            break;
    }
}

void AfterPresent() {
    SpriteRegistry::PaintQueued(kPaintBudgetSeconds);
}

}  // namespace engine::web
#endif
