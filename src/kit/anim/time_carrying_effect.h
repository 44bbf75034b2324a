#pragma once
// The frame plumbing of the time-carrying effect components. Each frame a pending test play
// starts the effect, then the frame's time is carried through the phases: a long frame finishes
// a phase and spends the rest in the next one, and the stepping stops once the component is
// destroyed. `Derived` has a `float StepPhase(float dt)` that returns the time left over once
// its phase completes, else 0.
#include <utility>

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
    struct Nothing {
        void operator()() const {}
    };

    void Update(float) override {
        if (this->bTestPlay) {
            this->bTestPlay = false;
            this->self().TestPlay();
        }
        UpdateExternally();
    }

    // A phase of `duration`: the frame's time goes onto the phase clock, then `apply(progress)`
    // runs with the progress in [0, 1] (the clock still holds the time spent, for effects that
    // read it). Once `duration` is reached the effect enters `next` and `then()` runs, so a
    // callback there sees the new phase and may play the effect again. Returns the time left over.
    template <class State, class Apply, class Then = Nothing>
    float TimedPhase(float dt, float duration, State next, Apply&& apply, Then&& then = {}) {
        bool done = false;
        float rest = Consume(this->timeCount, dt, duration, done);
        apply(Progress(this->timeCount, duration));
        if (done) {
            this->EnterPhase(next);
            then();
        }
        return rest;
    }

    // A phase that only waits out `duration`; the same otherwise.
    template <class State, class Then = Nothing>
    float WaitPhase(float dt, float duration, State next, Then&& then = {}) {
        return TimedPhase(
            dt, duration, next, [](float) {}, std::forward<Then>(then));
    }
};

}  // namespace kit::anim
