#pragma once
// A banner that scales towards targetScale while fading out over the last part of the scale.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/frame_stepped_effect.h"

class PopOutScaleAndFade : public kit::anim::FrameSteppedEffect<PopOutScaleAndFade> {
    INKBLADE_COMPONENT(PopOutScaleAndFade)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Transform = 3, Stop = 4 };

    State state = State::Static;
    bool bUseFixedStartScale = false;
    engine::Vec3 startScale{1, 1, 1};
    engine::Vec3 targetScale{1.2f, 1.2f, 1};
    float delayTime = 0;
    float delayTime_FadeOut = 0;  // holds the fade back beyond the end of the scale
    float scaleDuration = 0.5f;
    float fadeDuration = 0.1f;
    bool bSetAlphaRecursive = true;
    bool bDestroyWhenFinish = true;
    engine::Callback<void()> callback;  // once
    // Captured when the effect starts.
    float originalAlpha = 1;
    engine::Vec3 originalScale{1, 1, 1};

    void Play(std::function<void()> cb = nullptr);

  private:
    void StepPhase(float dt);
};
