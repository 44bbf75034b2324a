#pragma once
// A hop along an arc from the previous target to a new one, over a top point halfway across and
// offsetHeight above the higher end. The time is split between rise and fall by their heights.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/frame_stepped_effect.h"

class MoveUpAndDown : public kit::anim::FrameSteppedEffect<MoveUpAndDown> {
    INKBLADE_COMPONENT(MoveUpAndDown)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Up = 2, Down = 3, Stop = 4 };

    State state = State::Static;
    float duration = 0.5f;
    float offsetHeight = 100;
    engine::Callback<void()> callback;  // once, on landing
    // The hop now playing; the first hop leaves from where the node stands.
    engine::Vec2 fromPosition, topPosition, targetPosition;
    bool bHasTarget = false;

    void Run(engine::Vec2 targetPos);
    float RiseDuration() const;
    float FallDuration() const { return duration - RiseDuration(); }

  private:
    void StepPhase(float dt);
    void TestPlay();
};
