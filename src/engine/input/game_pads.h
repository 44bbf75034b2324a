#pragma once
// Game controllers through SDL's controller mapping: the left stick (or the d-pad) as one vector
// and a few buttons, from whichever controller was used last. Controllers may come and go while
// the game runs; one unplugged mid-press lets go of its stick and buttons.
//
// The open devices are one per process (there is one set of devices); what they report is kept
// per scene beside the keys and pointers (Input's state).
#include <array>
#include <cstdint>
#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

enum class PadButton : int32_t { A, B, Start, Count };

class GamePads {
  public:
    // Below this length a resting stick reads (0, 0): worn sticks drift a little.
    static constexpr float kRestingDeadZone = 0.15f;

    void BeginFrame();
    // Device arrivals and removals, axes and buttons; false for any other event.
    bool Handle(const SDL_Event& e);
    // The stick of the controller used last, y up, length 0..1; the d-pad, while held, wins.
    Vec2 Stick() const;
    bool Down(PadButton b) const { return down_[Index(b)]; }
    bool Held(PadButton b) const;
    void Reset();

    // Tests and bots: a controller of its own (id -1) that reports this stick / button.
    void InjectStick(Vec2 stick);
    void InjectButton(PadButton b, bool down);
    void Unplug(int32_t id);

    // Closes every open device (before SDL's controller subsystem stops).
    static void CloseAllDevices();
    static int32_t openCount();

  private:
    static constexpr std::size_t kButtons = static_cast<std::size_t>(PadButton::Count);
    static std::size_t Index(PadButton b) { return static_cast<std::size_t>(b); }
    struct Pad {
        Vec2 stick;  // y up
        bool up = false, down = false, left = false, right = false;
        std::array<bool, kButtons> held{};
    };
    void Button(int32_t id, PadButton b, bool down);
    std::map<int32_t, Pad> pads_;
    int32_t active_ = 0;
    bool haveActive_ = false;
    std::array<bool, kButtons> down_{};
};

}  // namespace engine
