#pragma once
// A streak that flies from start to end, turned along its path, fading over the last part of
// the flight; destroyed at once when it lands by default.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/frame_stepped_effect.h"

class MoveAndFadeOut : public kit::anim::FrameSteppedEffect<MoveAndFadeOut> {
    INKBLADE_COMPONENT(MoveAndFadeOut)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Transform = 2, Stop = 3 };

    State state = State::Static;
    engine::Vec2 start, end;
    float startOffsetDistance = 0;
    float endOffsetDistance = 0;
    float moveDuration = 0.5f;
    float fadeOutDuration = 0.2f;
    bool bDestroyWhenFinished = true;
    engine::Callback<void()> callback;  // once
    engine::Vec3 originalScale{1, 1, 1};
    float originalAlpha = 1;

    void Play();
    void Play(engine::Vec2 start, engine::Vec2 end);
    // From one node to another, each end pushed along the line between them by its offset.
    void Play(const engine::Node* startObj, const engine::Node* endObj, float startOffset,
              float endOffset);
    void Play(const engine::Node* startObj, const engine::Node* endObj);
    engine::Vec2 Delta() const { return end - start; }

  private:
    void StepPhase(float dt);
};
