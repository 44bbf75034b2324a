#include "engine/input/input.h"

namespace engine {

// Placeholder until the input module lands.
void Input::BeginFrame() {}
void Input::HandleSdlEvent(const SDL_Event&, const Letterbox&, Scene&) {}

}  // namespace engine
