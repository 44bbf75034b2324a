#pragma once
// An elastic scale from originalScale to targetScale after a delay, eased by smoothstep.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/time_carrying_effect.h"

class GeneralScale : public kit::anim::TimeCarryingEffect<GeneralScale> {
    INKBLADE_COMPONENT(GeneralScale)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Scale = 3, Stop = 4 };

    State state = State::Static;
    float ratio = 0.08f;
    AnimParams::Elastic_Mode elasticMode = AnimParams::Elastic_Mode::End;
    float delayDuration = 0;
    float scaleDuration = 0.2f;
    engine::Vec3 originalScale{1, 1, 1};
    engine::Vec3 targetScale{1.2f, 1.2f, 1};  // x and y kept at 0 or above
    engine::Callback<void()> callback;        // once

    void Play(std::function<void()> cb);
    void Play(engine::Vec3 original, engine::Vec3 target, float duration);
    // From the current scale.
    void Play(engine::Vec3 target, float duration);

  private:
    // A test play keeps the callback that is set.
    void TestPlay() { state = State::Play; }
    float StepPhase(float dt);
};
