/*
 * Declares two components with the same shape: public fields hold timings and scales, Play()
 * writes the state, and a private StepPhase receives the time. The friend line lets the
 * FrameSteppedEffect base reach that private method. StepPhase returns void here, so it has no
 * return value with which to hand back unused time.
 */
#pragma once
// Seal stamps: the node is pressed down to its size, stays, then fades out (StampThenFadeOut)
// or melts away through a melt material on its image (StampThenMelt).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/render/material.h"
#include "kit/anim/frame_stepped_effect.h"

class StampThenFadeOut : public kit::anim::FrameSteppedEffect<StampThenFadeOut> {
    INKBLADE_COMPONENT(StampThenFadeOut)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        Stamp = 3,
        Stay = 4,
        FadeOut = 5,
        Stop = 6
    };

    // This is plain public data, so code that writes it directly has the same effect as calling
    // Play().
    State state = State::Static;
    float delayDuration = 0;
    float stampDuration = 0.1f;
    engine::Vec3 originalScale{0, 0, 0};
    engine::Vec3 stampToScale{1, 1, 1};
    float originalAlpha = 1;
    float stayDuration = 0.6f;
    float fadeOutDuration = 1;
    bool bDestroyWhenFinished = true;
    engine::Callback<void()> stampCallback;  // once
    engine::Callback<void()> stopCallback;   // once

    // Only the state changes: a call in mid-effect overwrites the current phase and leaves the
    // durations, scales and callbacks as they were.
    void Play() { state = State::Play; }

  private:
    void StepPhase(float dt);
};

class StampThenMelt : public kit::anim::FrameSteppedEffect<StampThenMelt> {
    INKBLADE_COMPONENT(StampThenMelt)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        Stamp = 3,
        Stay = 4,
        Melt = 5,
        Stop = 6
    };

    State state = State::Static;
    float delayDuration = 0;
    float stampDuration = 0.1f;
    engine::Vec3 originalScale{4.8f, 4.8f, 4.8f};
    engine::Vec3 stampToScale{1, 1, 1};
    float stayDuration = 1;
    std::shared_ptr<engine::Material> meltMaterial;  // the template; each melt uses a copy
    float meltSpeed = 1;
    float meltDuration = 1;
    bool bDestroyWhenFinished = true;
    engine::Callback<void()> stampCallback;  // once
    engine::Callback<void()> stopCallback;   // once

    void Play() { state = State::Play; }
    void StartMelting();
    void CancelMelting();

  private:
    void StepPhase(float dt);
    // Held through shared_ptr, so this copy stays alive at least as long as the member refers to
    // it.
    std::shared_ptr<engine::Material> meltCopy_;
    // Holding a share here keeps the earlier material alive even if its other owners let go.
    std::shared_ptr<engine::Material> materialBefore_;
};
