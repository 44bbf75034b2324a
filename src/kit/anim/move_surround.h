#pragma once
// Circles a centre at a radius, at angleSpeed degrees per second (negative: clockwise).
#include <cstdint>

#include "kit/anim/base_animation.h"

class MoveSurround : public BaseAnimation {
    INKBLADE_COMPONENT(MoveSurround)
  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Move = 3, Stop = 4 };

    bool bTestPlay = false;
    State state = State::Static;
    float timeCount = 0;
    float delayDuration = 0;
    float radius = 256;
    float originalAngle = 90;  // degrees, 0 along +x
    float angleSpeed = -10;
    engine::Vec2 center{0, 0};
    bool bPlayAwake = true;
    float angle = 90;  // where it is now

    void Play() { state = State::Play; }
    void Stop() { state = State::Static; }
    bool isPlaying() const { return state != State::Static; }

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    void Place();
};
