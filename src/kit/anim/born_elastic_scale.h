/*
 * Holds the settings and the state of an elastic scale-in, which are read while it runs, so a
 * change to them in mid-play affects the steps that follow.
 */
#pragma once
// A springy appearance: after a delay the scale goes from startScale to endScale elastically.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/time_carrying_effect.h"

class BornElasticScale : public kit::anim::TimeCarryingEffect<BornElasticScale> {
    INKBLADE_COMPONENT(BornElasticScale)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Scale = 3, Stop = 4 };

    State state = State::Static;
    float delayDuration = 0;
    // Both scales have a z of 1, so by default just x and y grow.
    engine::Vec3 startScale{0, 0, 1};
    engine::Vec3 endScale{1, 1, 1};
    float duration = 0.1f;
    AnimParams::Elastic_Mode elasticMode = AnimParams::Elastic_Mode::End;
    AnimParams::Elastic_Size_Mode elasticSizeMode = AnimParams::Elastic_Size_Mode::Ratio;
    float scaleRatioOrValue = 0.08f;
    engine::Callback<void()> callback;  // once

    // An empty cb leaves a callback assigned earlier in place.
    void Play(std::function<void()> cb = nullptr);

  private:
    float StepPhase(float dt);
};
