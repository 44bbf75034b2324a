#pragma once
// Keyboard state of the frame: which keys are held, and which went down or up since the frame
// began (a key tapped between two frames reads both down and up, and not held).
#include <array>
#include <cstddef>

#include "engine/input/key_code.h"

namespace engine {

class Keyboard {
  public:
    void Press(KeyCode key);
    void Release(KeyCode key);
    // Every held key is released now (the window lost focus: its key-up events go elsewhere).
    void ReleaseAll();
    // Forgets the "this frame" flags.
    void BeginFrame();
    void Reset();

    bool Held(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
    bool Down(KeyCode key) const { return Valid(key) && down_[Index(key)]; }
    bool Up(KeyCode key) const { return Valid(key) && up_[Index(key)]; }

  private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(KeyCode::Count);
    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    std::array<bool, kCount> held_{}, down_{}, up_{};
};

}  // namespace engine
