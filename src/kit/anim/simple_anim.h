#pragma once
// A time-carrying animation of one value with a four-state machine.
#include <cstdint>

#include "kit/anim/time_carrying_effect.h"

class SimpleAnim : public kit::anim::TimeCarryingEffect<SimpleAnim> {
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t { Static = 0, Prepare = 1, Transforming = 2, Stop = 3 };

    State state = State::Static;
    virtual void Run() = 0;

  protected:
    // One phase step: returns the time left over once the phase completes, else 0.
    virtual float StepPhase(float dt) = 0;

  private:
    void TestPlay() { Run(); }
};
