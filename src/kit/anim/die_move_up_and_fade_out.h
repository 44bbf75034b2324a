#pragma once
// A death float: the node rises by `offset`, swells a little and its subtree fades away.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/time_carrying_effect.h"

class DieMoveUpAndFadeOut : public kit::anim::TimeCarryingEffect<DieMoveUpAndFadeOut> {
    INKBLADE_COMPONENT(DieMoveUpAndFadeOut)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Transform = 2, Stop = 3 };

    State state = State::Static;
    bool bAutoGetOriginalAlpha = true;
    float originalAlpha = 1;
    engine::Vec3 originalScale{1, 1, 1};
    float targetScale = 1.1f;  // a multiple of originalScale
    engine::Vec2 offset{0, 60};
    float duration = 0.2f;
    bool destroyWhenFinish = true;
    engine::Callback<void()> callback;  // once
    engine::Vec2 startPosition;

    void Play(std::function<void()> cb = nullptr);

  private:
    float StepPhase(float dt);
};
