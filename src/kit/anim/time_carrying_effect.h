#pragma once
// The frame plumbing of the time-carrying effect components. Each frame a pending test play
// starts the effect, then the frame's time is carried through the phases: a long frame finishes
// a phase and spends the rest in the next one, and the stepping stops once the component is
// destroyed. `Derived` keeps its own `bTestPlay`, `state` and `timeCount` fields and a
// `float StepPhase(float dt)` that returns the time left over once its phase completes, else 0.
#include "kit/anim/anim_math.h"
#include "kit/anim/base_animation.h"

namespace kit::anim {

template <class Derived>
class TimeCarryingEffect : public BaseAnimation {
  public:
    // The same stepping, for an owner that ticks this component itself.
    void UpdateExternally() {
        CarryTime(DeltaTime(),
                  [this](float dt) { return IsDestroyed() ? 0 : self().StepPhase(dt); });
    }

  protected:
    void Update(float) override {
        if (self().bTestPlay) {
            self().bTestPlay = false;
            self().TestPlay();
        }
        UpdateExternally();
    }

    // What a test play starts; a component whose test play is not a plain Play() hides this.
    void TestPlay() { self().Play(); }

    // Moves on to phase `next`, its clock at `at`.
    template <class State>
    void EnterPhase(State next, float at = 0) {
        self().state = next;
        self().timeCount = at;
    }

    // A phase that only waits out `duration` before `next`; returns the time left over.
    template <class State>
    float WaitPhase(float dt, float duration, State next) {
        bool done = false;
        float rest = Consume(self().timeCount, dt, duration, done);
        if (done) EnterPhase(next);
        return rest;
    }

  private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace kit::anim
