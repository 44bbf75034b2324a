#pragma once
// A rising bubble: fades in, drifts up with random pushes that reverse a few times, fades out.
#include <cstdint>
#include <vector>

#include "kit/anim/frame_stepped_effect.h"

class BubbleRise : public kit::anim::FrameSteppedEffect<BubbleRise> {
    INKBLADE_COMPONENT(BubbleRise)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        FadeIn = 3,
        Move = 4,
        FadeOut = 5,
        Stop = 6
    };

    State state = State::Static;
    float delayDuration = 0;
    int32_t floatingTimes = 3;                           // reversals during the move
    engine::Vec2 floatPointCutRateRange{0.95f, 1.05f};   // jitter of each stretch's length
    engine::Vec2 riseAndFallCutRateRange{0.68f, 0.72f};  // share of a stretch spent pushing up
    float fadeInDuration = 0.36f;
    float fadeOutDuration = 0.36f;
    engine::Vec2 moveDurationRange{20, 30};
    engine::Vec2 accelerationRange_up{20, 40};
    engine::Vec2 accelerationRange_down{-40, -60};
    engine::Vec2 speedLimit{-40, 60};  // slowest (downwards) and fastest
    float normalAlpha = 1;
    bool bRise = true;  // false: the same motion downwards
    bool bDestroyWhenFinished = true;

    void Play() { state = State::Play; }
    float speed() const { return speed_; }
    float moveDuration() const { return moveDuration_; }

  private:
    void StepPhase(float dt);
    void PlanMove();
    void MoveStep(float dt, bool accelerate);

    struct Stretch {
        float end;          // time within the move when this stretch ends
        float pushUpUntil;  // time within the move when the push turns downwards
        float up, down;     // accelerations
    };
    std::vector<Stretch> stretches_;
    float moveDuration_ = 0;
    float speed_ = 0;
};
