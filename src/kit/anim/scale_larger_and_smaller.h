#pragma once
// A pulse of the local scale as a multiple of originalScale (the money label, attack pulses).
// Time-carrying: a long frame finishes a phase and spends the rest in the next one.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/time_carrying_effect.h"

class ScaleLargerAndSmaller : public kit::anim::TimeCarryingEffect<ScaleLargerAndSmaller> {
    INKBLADE_COMPONENT(ScaleLargerAndSmaller)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        StaySmall = 3,
        Larger = 4,
        StayLarge = 5,
        Smaller = 6,
        Stop = 7
    };

    State state = State::Static;
    float delayDuration = 0;
    float staySmallDuration = 0;
    float largerDuration = 0.75f;
    float stayLargeDuration = 0;
    float SmallerDuration = 1;
    bool bFixedOriginalScale = true;
    engine::Vec3 originalScale{1, 1, 1};
    float startScale = 1;  // where in the pulse the first phase begins
    float smallestScale = 1;
    float largestScale = 1.1f;
    bool bScaleLargerFirst = true;
    bool bPlayAwake = true;
    bool bPlayOnce = false;
    engine::Callback<void()> callback;
    engine::Callback<void()> callbackWhenLargest;  // once

    void Play() { state = State::Play; }
    void PlayRoleAttackScale(std::function<void()> whenLargest);
    void DelayDuration(float value) { delayDuration = value; }
    void Stop() { state = State::Static; }

  protected:
    void Start() override;

  private:
    float StepPhase(float dt);
    void ApplyFactor(float from, float to, float progress);
};
