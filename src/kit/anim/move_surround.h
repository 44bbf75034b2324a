#pragma once
// Circles a centre at a radius, at angleSpeed degrees per second (negative: clockwise).
#include <cstdint>

#include "kit/anim/frame_stepped_effect.h"

class MoveSurround : public kit::anim::FrameSteppedEffect<MoveSurround> {
    INKBLADE_COMPONENT(MoveSurround)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Move = 3, Stop = 4 };

    State state = State::Static;
    float delayDuration = 0;
    float radius = 256;
    float originalAngle = 90;  // degrees, 0 along +x
    float angleSpeed = -10;
    engine::Vec2 center{0, 0};
    bool bPlayAwake = true;
    float angle = 90;  // where it is now

    void Play() { state = State::Play; }
    void Stop() { state = State::Static; }

  protected:
    void Start() override;

  private:
    void StepPhase(float dt);
    void Place();
};
