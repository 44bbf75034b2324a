/*
 * Declares a mover whose settings are plain public fields, read again on each step, so a change to
 * end or endScale during the move takes effect at once. Play() uses the fields as they stand,
 * while the other overload replaces start and end first.
 */
#pragma once
// Moves from start to end while scaling from startScale to endScale.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/frame_stepped_effect.h"

class MoveAndScale : public kit::anim::FrameSteppedEffect<MoveAndScale> {
    INKBLADE_COMPONENT(MoveAndScale)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Move = 3, Stop = 4 };

    State state = State::Static;
    float delayDuration = 0;
    float moveDuration = 0.2f;
    engine::Vec2 start, end;
    engine::Vec3 startScale{1, 1, 1};
    engine::Vec3 endScale{1, 1, 1};
    engine::Callback<void()> callback;  // once

    void Play() { state = State::Play; }
    void Play(engine::Vec2 from, engine::Vec2 to, std::function<void()> cb = nullptr);

  private:
    void StepPhase(float dt);
};
