#include "kit/anim/scale_larger_and_smaller.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

using kit::anim::Consume;

void ScaleLargerAndSmaller::PlayRoleAttackScale(std::function<void()> whenLargest) {
    callbackWhenLargest = std::move(whenLargest);
    Play();
}

void ScaleLargerAndSmaller::Start() {
    if (bPlayAwake) Play();
}

void ScaleLargerAndSmaller::ApplyFactor(float from, float to, float duration) {
    float f = kit::anim::SmoothLerp(from, to, kit::anim::Progress(timeCount, duration));
    node()->localScale = originalScale * f;
}

float ScaleLargerAndSmaller::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            timeCount = 0;
            if (bFixedOriginalScale)
                node()->localScale = originalScale;
            else
                originalScale = node()->localScale;
            EnterPhase(State::Delay);
            return dt;
        case State::Delay: {
            rest = Consume(timeCount, dt, delayDuration, done);
            if (!done) return 0;
            float span = largestScale - smallestScale;
            float s = engine::Clamp(startScale, smallestScale, largestScale);
            float at = span > 0.000001f ? (s - smallestScale) / span : 0.f;
            if (bScaleLargerFirst)
                EnterPhase(State::Larger, largerDuration * at);
            else
                EnterPhase(State::Smaller, SmallerDuration * (1 - at));
            return rest;
        }
        case State::StaySmall:
            return WaitPhase(dt, staySmallDuration, State::Larger);
        case State::Larger:
            rest = Consume(timeCount, dt, largerDuration, done);
            ApplyFactor(smallestScale, largestScale, largerDuration);
            if (done) {
                EnterPhase(bPlayOnce && !bScaleLargerFirst ? State::Stop : State::StayLarge);
                kit::anim::InvokeOnce(callbackWhenLargest);
            }
            return rest;
        case State::StayLarge:
            return WaitPhase(dt, stayLargeDuration, State::Smaller);
        case State::Smaller:
            rest = Consume(timeCount, dt, SmallerDuration, done);
            ApplyFactor(largestScale, smallestScale, SmallerDuration);
            if (done) EnterPhase(bPlayOnce && bScaleLargerFirst ? State::Stop : State::StaySmall);
            return rest;
        case State::Stop:
            EnterPhase(State::Static);
            if (callback) callback();
            return 0;
    }
    return 0;
}
