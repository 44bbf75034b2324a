#pragma once
// Two moves that scale on the way: ScaleWhenMove grows elastically while it travels;
// ScaleToAndScaleBackWhenMove swells over the first half of the trip and settles over the second.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/time_carrying_effect.h"

class ScaleWhenMove : public kit::anim::TimeCarryingEffect<ScaleWhenMove> {
    INKBLADE_COMPONENT(ScaleWhenMove)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, MoveAndScale = 3, Stop = 4 };

    State state = State::Static;
    float delayDuration = 0;
    engine::Vec3 originalScale{0, 0, 1};
    engine::Vec3 targetScale{1, 1, 1};
    float moveDuration = 0.2f;
    engine::Vec2 moveStart, moveEnd;
    engine::Callback<void()> callbackWhenMoveBegin;  // once
    engine::Callback<void()> callbackWhenMoveEnd;    // once

    void Play() { state = State::Play; }
    void Play(engine::Vec2 start, engine::Vec2 end) {
        moveStart = start;
        moveEnd = end;
        Play();
    }

  private:
    float StepPhase(float dt);
};

class ScaleToAndScaleBackWhenMove
    : public kit::anim::TimeCarryingEffect<ScaleToAndScaleBackWhenMove> {
    INKBLADE_COMPONENT(ScaleToAndScaleBackWhenMove)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        Scale = 3,
        ScaleBack = 4,
        Stop = 5
    };

    State state = State::Static;
    float delayDuration = 0;
    float targetScale = 1.2f;  // a multiple of originalScale at the middle of the trip
    float duration = 0.05f;
    engine::Vec3 originalScale{1, 1, 1};
    engine::Vec2 start, end;
    engine::Callback<void()> callback;  // once

    void Play() { state = State::Play; }
    void Play(engine::Vec2 from, engine::Vec2 to) {
        start = from;
        end = to;
        Play();
    }

  private:
    float StepPhase(float dt);
};
