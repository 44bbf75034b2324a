#pragma once
// Moves from start to end while scaling from startScale to endScale.
#include <cstdint>
#include <functional>

#include "kit/anim/base_animation.h"

class MoveAndScale : public BaseAnimation {
    INKBLADE_COMPONENT(MoveAndScale)
  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Move = 3, Stop = 4 };

    bool bTestPlay = false;
    State state = State::Static;
    float timeCount = 0;
    float delayDuration = 0;
    float moveDuration = 0.2f;
    engine::Vec2 start, end;
    engine::Vec3 startScale{1, 1, 1};
    engine::Vec3 endScale{1, 1, 1};
    std::function<void()> callback;  // once

    void Play() { state = State::Play; }
    void Play(engine::Vec2 from, engine::Vec2 to, std::function<void()> cb = nullptr);
    bool isPlaying() const { return state != State::Static; }

  protected:
    void Update(float dt) override;
};
