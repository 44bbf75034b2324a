#pragma once
// A time-carrying animation of one value with a four-state machine.
#include <cstdint>

#include "kit/anim/base_animation.h"

class SimpleAnim : public BaseAnimation {
  public:
    enum class State : int32_t { Static = 0, Prepare = 1, Transforming = 2, Stop = 3 };

    bool bTestPlay = false;
    State state = State::Static;
    float timeCount = 0;

    bool isPlaying() const { return state != State::Static; }
    virtual void Run() = 0;
    // The same stepping, for an owner that ticks this component itself.
    void UpdateExternally();

  protected:
    void Update(float dt) override;
    // One phase step: returns the time left over once the phase completes, else 0.
    virtual float StepPhase(float dt) = 0;
};
