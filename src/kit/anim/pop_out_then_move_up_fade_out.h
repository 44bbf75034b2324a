#pragma once
// The floating text of damage, money and buff pop-ups: pops out with a small overshoot, stays,
// then rises while its subtree fades out; destroyed at the end by default.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/frame_stepped_effect.h"

class PopOutThenMoveUpFadeOut : public kit::anim::FrameSteppedEffect<PopOutThenMoveUpFadeOut> {
    INKBLADE_COMPONENT(PopOutThenMoveUpFadeOut)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Delay = 1,
        Play = 2,
        PopOut = 3,
        Stay = 4,
        MoveUpAndFadeOut = 5,
        Stop = 6
    };

    State state = State::Static;
    float delayDuration = 0;  // used once, then 0
    engine::Vec3 originalScale{0, 0, 1};
    engine::Vec3 targetScale{1, 1, 1};
    float popOutDuration = 0.2f;
    float stayDuration = 0.2f;
    float moveAndFadeDuration = 0.5f;
    engine::Vec2 moveOffset{0, 30};
    bool bDestroyWhenFinish = true;
    engine::Callback<void()> callbackWhenPopOut;  // once
    engine::Callback<void()> callbackWhenStop;    // once
    // Captured by Play.
    engine::Vec2 originalPosition;
    float originalAlpha = 1;

    void Play();

  private:
    void StepPhase(float dt);
};
