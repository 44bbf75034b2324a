#pragma once
// What happens to the app as a whole: the window loses or regains focus, is hidden or shown,
// minimised or restored, or a phone sends the app to the background and back. The platform
// forwards these from SDL (Input::HandleSdlEvent); each scene has its own listeners, and tests
// inject them:
//     AppEvents::Of(scene).Add([](AppEvent e) { ... });
//     AppEvents::Inject(AppEvent::FocusLost);
#include <cstdint>

#include "engine/core/event.h"

union SDL_Event;

namespace engine {

class Scene;

enum class AppEvent : int32_t {
    FocusLost,
    FocusGained,
    Hidden,
    Shown,
    Minimised,
    Restored,
    EnteringBackground,
    EnteredForeground,
};

class AppEvents {
  public:
    static Event<AppEvent>& Of(Scene& scene);
    // To the current scene's listeners.
    static void Inject(AppEvent e);
    // The app event an SDL event stands for, if any.
    static bool FromSdl(const SDL_Event& e, AppEvent& out);
    // Whether the player has gone away (as opposed to having come back).
    static bool IsLeaving(AppEvent e) {
        return e == AppEvent::FocusLost || e == AppEvent::Hidden || e == AppEvent::Minimised ||
               e == AppEvent::EnteringBackground;
    }
};

}  // namespace engine
