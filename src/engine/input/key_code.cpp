/*
 * Turns an SDL scancode into a KeyCode: letters, the digits 1 to 9 and the function keys by their
 * distance from the first of their run, the rest one by one.
 */
#include "engine/input/key_code.h"

#include <SDL2/SDL_scancode.h>

namespace engine {

namespace {
// Relies on both enums listing a run in the same order without gaps: SDL_SCANCODE_A + 2 gives
// KeyCode::A + 2, which is C. A value inserted inside such a run of KeyCode would shift the keys
// after it.
KeyCode Offset(KeyCode first, int32_t steps) {
    return static_cast<KeyCode>(static_cast<int32_t>(first) + steps);
}
}  // namespace

KeyCode KeyFromScancode(int32_t sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return Offset(KeyCode::A, sc - SDL_SCANCODE_A);
    // The digit row runs 1..9 then 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return Offset(KeyCode::F1, sc - SDL_SCANCODE_F1);
    switch (sc) {
        // KeyCode has Alpha0 before Alpha1, so the offset used above would give Alpha1 + 9, which
        // is Space.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Enter;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        // Keyboard ignores None, so an unmapped key changes no state there.
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
