/*
 * Moves a node by integrating a randomly planned acceleration, with a fade at either end. Each
 * play draws a fresh plan of stretches, and the move then looks up the current stretch by time and
 * adds its push to a speed that carries over from frame to frame. The fade-out reuses that speed.
 */
#include "kit/anim/bubble_rise.h"

#include <algorithm>

#include "engine/core/random.h"
#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

namespace {
// Sorting the ends lets a range be written either way round, as the default downward acceleration
// of -40 to -60 is.
float Draw(engine::Vec2 range) {
    return engine::Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}
}  // namespace

void BubbleRise::PlanMove() {
    moveDuration_ = Draw(moveDurationRange);
    stretches_.clear();
    // Three reversals need four stretches. A negative count is taken as 0, so there is at least
    // one.
    int32_t n = std::max(floatingTimes, 0) + 1;
    std::vector<float> lengths;
    float sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        lengths.push_back(Draw(floatPointCutRateRange));
        sum += lengths.back();
    }
    float at = 0;
    for (float len : lengths) {
        // Dividing by the sum makes the spans add up to the move's duration. Four equal lengths in
        // a 20 second move give 5 seconds each, and a share of 0.7 pushes up for the first 3.5.
        float span = moveDuration_ * len / sum;
        stretches_.push_back({at + span, at + span * Draw(riseAndFallCutRateRange),
                              Draw(accelerationRange_up), Draw(accelerationRange_down)});
        at += span;
    }
    speed_ = 0;
}

void BubbleRise::MoveStep(float dt, bool accelerate) {
    // During the fade-out timeCount measures the fade, not the move, so the plan is looked up at
    // the move's end instead.
    float t = accelerate ? timeCount : moveDuration_;
    auto it = std::find_if(stretches_.begin(), stretches_.end(),
                           [t](const Stretch& s) { return t < s.end; });
    if (it != stretches_.end()) speed_ += (t < it->pushUpUntil ? it->up : it->down) * dt;
    speed_ = engine::Clamp(speed_, std::min(speedLimit.x, speedLimit.y),
                           std::max(speedLimit.x, speedLimit.y));
    node()->anchoredPosition.y += (bRise ? speed_ : -speed_) * dt;
}

void BubbleRise::StepPhase(float dt) {
    switch (state) {
        case State::Play:
            SetAlphaRecursive(0);
            PlanMove();
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::FadeIn);
            break;
        case State::FadeIn:
            SetAlphaRecursive(kit::anim::SmoothLerp(
                0.f, normalAlpha, kit::anim::Progress(timeCount, fadeInDuration)));
            WaitPhase(fadeInDuration, State::Move);
            break;
        case State::Move:
            MoveStep(dt, true);
            WaitPhase(moveDuration_, State::FadeOut);
            break;
        case State::FadeOut:
            MoveStep(dt, false);  // drifts on at its last speed
            SetAlphaRecursive(kit::anim::SmoothLerp(
                normalAlpha, 0.f, kit::anim::Progress(timeCount, fadeOutDuration)));
            WaitPhase(fadeOutDuration, State::Stop);
            break;
        case State::Stop:
            Finish(bDestroyWhenFinished, kit::anim::DestroyAtFrameEnd);
            break;
        case State::Static:
            break;
    }
}
