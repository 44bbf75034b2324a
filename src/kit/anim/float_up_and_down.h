#pragma once
// Floats between a top and a bottom position around where it started, resting at each end;
// once round or looping.
#include <cstdint>

#include "kit/anim/frame_stepped_effect.h"

class FloatUpAndDown : public kit::anim::FrameSteppedEffect<FloatUpAndDown> {
    INKBLADE_COMPONENT(FloatUpAndDown)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        Up = 3,
        StayTop = 4,
        Down = 5,
        StayBottom = 6,
        Stop = 7
    };

    State state = State::Static;
    bool bPlayAwake = false;
    bool bMoveUpFirst = true;
    bool bLoop = true;
    float delayDuration = 0;
    engine::Vec2 upOffset{0, 10};
    engine::Vec2 downOffset{0, -10};
    float upDuration = 1;
    float stayTopDuration = 0;
    float downDuration = 1;
    float stayBottomDuration = 0;
    engine::Vec2 originalPosition;  // captured by Play

    void Play();
    void Stop() { state = State::Static; }

  protected:
    void Start() override;

  private:
    void StepPhase(float dt);
    void Enter(State s);
    engine::Vec2 legFrom_;
};
