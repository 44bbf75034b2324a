#pragma once
// The keys the game can ask about, by physical position (a French keyboard steers with the keys
// where W, A, S and D sit on a US one).
#include <cstdint>

namespace engine {

// clang-format off
enum class KeyCode : int32_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M,
    N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Enter, Escape, Tab, Backspace,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the size of key tables
};
// clang-format on

// The key at an SDL scancode; None for keys the game does not know.
KeyCode KeyFromScancode(int32_t scancode);

}  // namespace engine
