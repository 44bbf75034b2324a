#pragma once
// Input of the frame: keyboard state (held, pressed this frame, released this frame) and pointer
// events routed to the topmost node that takes them.
#include <cstdint>

union SDL_Event;

namespace engine {

class Scene;

// How window pixels map onto the 1080 x 1920 design canvas (the letterbox).
struct Letterbox {
    float scale = 1;    // window pixels per canvas unit
    float offsetX = 0;  // window pixels left of the canvas
    float offsetY = 0;  // window pixels above the canvas
    float windowWidth = 1080, windowHeight = 1920;
};

class Input {
  public:
    // Called once per frame before the events of that frame.
    static void BeginFrame();
    // Feeds one SDL event (keys, mouse, touch); the platform calls it for every event.
    static void HandleSdlEvent(const SDL_Event& e, const Letterbox& box, Scene& scene);
};

}  // namespace engine
