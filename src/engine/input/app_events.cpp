/*
 * Translates SDL's application and window events into AppEvent values and keeps one listener list
 * per scene. FromSdl only translates; the caller passes the result on to the list that Of returns,
 * while Inject goes straight to the current scene's listeners.
 */
#include "engine/input/app_events.h"

#include <SDL2/SDL_events.h>

#include "engine/core/scene.h"

namespace engine {

namespace {
// The struct's type is the key of its slot in Scene::State, so it needs a type that no other
// subsystem uses.
struct AppEventState {
    Event<AppEvent> event;
};
}  // namespace

Event<AppEvent>& AppEvents::Of(Scene& scene) {
    return scene.State<AppEventState>().event;
}

void AppEvents::Inject(AppEvent e) {
    Of(Scene::Current()).Invoke(e);
}

bool AppEvents::FromSdl(const SDL_Event& e, AppEvent& out) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            out = AppEvent::EnteringBackground;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            out = AppEvent::EnteredForeground;
            return true;
        case SDL_WINDOWEVENT:
            // Window events share one type; their kind is in a second field, switched on below.
            break;
        default:
            return false;
    }
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out = AppEvent::FocusLost;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out = AppEvent::FocusGained;
            return true;
#ifndef __EMSCRIPTEN__
        // In a browser SDL says hidden while it sets the canvas up; the page reports a real
        // hiding as a loss of focus instead.
        case SDL_WINDOWEVENT_HIDDEN:
            out = AppEvent::Hidden;
            return true;
        case SDL_WINDOWEVENT_SHOWN:
            out = AppEvent::Shown;
            return true;
#endif
        case SDL_WINDOWEVENT_MINIMIZED:
            out = AppEvent::Minimised;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            out = AppEvent::Restored;
            return true;
        default:
            return false;
    }
}

}  // namespace engine
