#pragma once
// A collect effect: pops out near where it appears, stays, flies into its store while shrinking,
// then fades out.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/frame_stepped_effect.h"

class PopOutThenStorageTo : public kit::anim::FrameSteppedEffect<PopOutThenStorageTo> {
    INKBLADE_COMPONENT(PopOutThenStorageTo)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        PopOut = 3,
        Stay = 4,
        MoveAndScale = 5,
        FadeOut = 6,
        Stop = 7
    };

    State state = State::Static;
    float delayDuration = 0;
    float popOutDuration = 0.1f;
    engine::Vec3 originalScale{0, 0, 0};
    engine::Vec3 popOutScale{1, 1, 1};
    float stayDuration = 0.36f;
    float moveDuration = 0.36f;
    engine::Vec3 moveTargetScale{0.36f, 0.36f, 0.36f};
    engine::Vec2 moveStartPositionOffset{60, 60};
    engine::Vec2 moveEndPosition;
    float fadeOutDuration = 0.2f;
    bool bDestroyWhenFinish = true;
    engine::Callback<void()> callbackWhenPlay;      // once, when the delay is over
    engine::Callback<void()> callbackWhenStopMove;  // once, on arrival
    engine::Vec2 moveStartPosition;
    float originalAlpha = 1;

    void Play();
    void Play(engine::Vec2 endPosition) {
        moveEndPosition = endPosition;
        Play();
    }

  private:
    void StepPhase(float dt);
};
