#pragma once
// The frame plumbing of the frame-stepped effect components. Each frame a pending test play
// starts the effect; at rest (`Static`) nothing happens; otherwise the frame's time goes onto the
// phase clock and the current phase takes one step. A phase that completes moves on with its
// clock at 0, so the rest of that frame's time is not carried over (the time-carrying effects do
// that). `Derived` keeps its own `state`, of an enum that has a `Static` value, and a
// `void StepPhase(float dt)` that runs one step of the phase it is in.
#include <functional>

#include "kit/anim/base_animation.h"
#include "kit/anim/effect_common.h"

namespace kit::anim {

template <class Derived>
class FrameSteppedEffect : public BaseAnimation {
  public:
    using Removal = void (*)(engine::Node*);

    bool bTestPlay = false;  // plays on the next frame
    float timeCount = 0;     // time spent in the current phase

    bool isPlaying() const { return !AtRest(); }

  protected:
    void Update(float) override {
        if (bTestPlay) {
            bTestPlay = false;
            self().TestPlay();
        }
        if (AtRest()) return;
        float dt = DeltaTime();
        timeCount += dt;
        self().StepPhase(dt);
    }

    // What a test play starts; a component whose test play is not a plain Play() hides this.
    void TestPlay() { self().Play(); }

    // Moves on to phase `next`, its clock at `at`.
    template <class State>
    void EnterPhase(State next, float at = 0) {
        self().state = next;
        timeCount = at;
    }

    // Moves on to `next` once the phase has lasted `duration`; says whether it did.
    template <class State>
    bool WaitPhase(float duration, State next) {
        if (timeCount < duration) return false;
        EnterPhase(next);
        return true;
    }

    // The common end: at rest with the clock at 0, then the node removed by `removal` when
    // `destroy` holds.
    void Finish(bool destroy = false, Removal removal = DestroyNow) {
        EnterPhase(RestState());
        if (destroy && removal) removal(node());
    }
    // The same, with `callback` run once between the two (it may play the effect again).
    void Finish(std::function<void()>& callback, bool destroy = false,
                Removal removal = DestroyNow) {
        EnterPhase(RestState());
        InvokeOnce(callback);
        if (destroy && removal) removal(node());
    }

  private:
    static constexpr auto RestState() { return decltype(Derived::state)::Static; }
    bool AtRest() const { return self().state == RestState(); }
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace kit::anim
