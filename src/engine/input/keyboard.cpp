/*
 * Keeps held, down and up flags per key; presses and releases set them, and BeginFrame clears the
 * last two.
 */
#include "engine/input/keyboard.h"

namespace engine {

void Keyboard::Press(KeyCode key) {
    if (!Valid(key) || held_[Index(key)]) return;  // auto-repeat is not a new press
    held_[Index(key)] = true;
    down_[Index(key)] = true;
}

void Keyboard::Release(KeyCode key) {
    // A key-up that follows ReleaseAll finds nothing held and raises no second up flag.
    if (!Valid(key) || !held_[Index(key)]) return;
    held_[Index(key)] = false;
    up_[Index(key)] = true;
}

void Keyboard::ReleaseAll() {
    for (std::size_t i = 1; i < kCount; ++i)
        Release(static_cast<KeyCode>(i));
}

void Keyboard::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
}

void Keyboard::Reset() {
    held_.fill(false);
    BeginFrame();
}

}  // namespace engine
