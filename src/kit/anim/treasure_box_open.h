#pragma once
// A chest opening: it rocks from side to side, holds, then swells and fades out.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/time_carrying_effect.h"

class TreasureBoxOpen : public kit::anim::TimeCarryingEffect<TreasureBoxOpen> {
    INKBLADE_COMPONENT(TreasureBoxOpen)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        Shake = 3,
        HoldAfterShake = 4,
        ScaleAndFadeOut = 5,
        Stop = 6
    };

    State state = State::Static;
    float delayDuration = 0;
    engine::Vec3 originalScale{1, 1, 1};
    engine::Vec3 targetScale{1.6f, 1.6f, 1};
    float shakeOffsetAngle = 16;  // degrees either side
    float shakeDuration = 0.32f;
    int32_t shakeSwings = 4;  // full left-right swings, dying away
    float holdDuration = 0.2f;
    float scaleDuration = 0.2f;
    float fadeDuration = 0.1f;  // the last part of the scale
    bool bDestroyWhenFinished = true;
    engine::Callback<void()> shakeEffect;  // when the shaking starts
    engine::Callback<void()> openEffect;   // when it opens
    engine::Callback<void()> callback;     // once
    float originalAlpha = 1;

    void Play(std::function<void()> cb = nullptr);

  private:
    float StepPhase(float dt);
};
