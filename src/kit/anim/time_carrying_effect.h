#pragma once
// The frame plumbing of the time-carrying effect components. Each frame a pending test play
// starts the effect, then the frame's time is carried through the phases: a long frame finishes
// a phase and spends the rest in the next one, and the stepping stops once the component is
// destroyed. `Derived` has a `float StepPhase(float dt)` that returns the time left over once
// its phase completes, else 0.
#include "kit/anim/anim_math.h"
#include "kit/anim/phased_effect.h"

namespace kit::anim {

template <class Derived>
class TimeCarryingEffect : public PhasedEffect<Derived> {
  public:
    // The same stepping, for an owner that ticks this component itself.
    void UpdateExternally() {
        CarryTime(this->DeltaTime(), [this](float dt) {
            return this->IsDestroyed() ? 0 : this->self().StepPhase(dt);
        });
    }

  protected:
    void Update(float) override {
        if (this->bTestPlay) {
            this->bTestPlay = false;
            this->self().TestPlay();
        }
        UpdateExternally();
    }

    // A phase that only waits out `duration` before `next`; returns the time left over.
    template <class State>
    float WaitPhase(float dt, float duration, State next) {
        bool done = false;
        float rest = Consume(this->timeCount, dt, duration, done);
        if (done) this->EnterPhase(next);
        return rest;
    }
};

}  // namespace kit::anim
