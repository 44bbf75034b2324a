#pragma once
// The frame plumbing of the frame-stepped effect components. Each frame a pending test play
// starts the effect; at rest nothing happens; otherwise the frame's time goes onto the phase
// clock and the current phase takes one step. A phase that completes moves on with its clock at
// 0, so the rest of that frame's time is not carried over (TimeCarryingEffect does that).
// `Derived` has a `void StepPhase(float dt)` that runs one step of the phase it is in.
#include <functional>

#include "kit/anim/effect_common.h"
#include "kit/anim/phased_effect.h"

namespace kit::anim {

template <class Derived>
class FrameSteppedEffect : public PhasedEffect<Derived> {
  protected:
    using Removal = void (*)(engine::Node*);

    void Update(float) override {
        if (this->bTestPlay) {
            this->bTestPlay = false;
            this->self().TestPlay();
        }
        if (this->AtRest()) return;
        float dt = this->DeltaTime();
        this->timeCount += dt;
        this->self().StepPhase(dt);
    }

    // Moves on to `next` once the phase has lasted `duration`; says whether it did.
    template <class State>
    bool WaitPhase(float duration, State next) {
        if (this->timeCount < duration) return false;
        this->EnterPhase(next);
        return true;
    }

    // The common end: at rest with the clock at 0, then the node removed by `removal` when
    // `destroy` holds.
    void Finish(bool destroy = false, Removal removal = DestroyNow) {
        this->EnterPhase(this->RestState());
        if (destroy && removal) removal(this->node());
    }
    // The same, with `callback` run once between the two. It may play the effect again or change
    // `destroy`, which is read after it.
    void Finish(std::function<void()>& callback, const bool& destroy = false,
                Removal removal = DestroyNow) {
        this->EnterPhase(this->RestState());
        InvokeOnce(callback);
        if (destroy && removal) removal(this->node());
    }
};

}  // namespace kit::anim
