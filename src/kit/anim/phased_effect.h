#pragma once
// What every phased effect component has, however it steps its phases: a test-play switch, the
// clock of the current phase, and a `state` of its own enum whose `Static` value means at rest.
// `Derived` keeps that `state` (its enum is part of its interface); the stepping bases
// (FrameSteppedEffect, TimeCarryingEffect) build on this one.
#include "kit/anim/base_animation.h"

namespace kit::anim {

template <class Derived>
class PhasedEffect : public BaseAnimation {
  public:
    bool bTestPlay = false;  // plays on the next frame
    float timeCount = 0;     // time spent in the current phase

    bool isPlaying() const { return !AtRest(); }

  protected:
    // What a test play starts; a component whose test play is not a plain Play() hides this.
    void TestPlay() { self().Play(); }

    // Moves on to phase `next`, its clock at `at`.
    template <class State>
    void EnterPhase(State next, float at = 0) {
        self().state = next;
        timeCount = at;
    }

    static constexpr auto RestState() { return decltype(Derived::state)::Static; }
    bool AtRest() const { return self().state == RestState(); }
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace kit::anim
