/*
 * Pulses the node's scale between smallestScale and largestScale, both taken as multiples of
 * originalScale. Play passes through Delay into Larger or Smaller, and the phases then loop
 * through the two stays until Stop() is called, or end after one pair with bPlayOnce. StepPhase
 * returns the time a phase did not use, so that the next phase can spend it.
 */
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

void ScaleLargerAndSmaller::ApplyFactor(float from, float to, float progress) {
    node()->localScale = originalScale * kit::anim::SmoothLerp(from, to, progress);
}

float ScaleLargerAndSmaller::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            // With a fixed original the scale is reset to it; otherwise the current scale becomes
            // the base, so a replay in the middle of a pulse takes the swollen scale as its new
            // base.
            if (bFixedOriginalScale)
                node()->localScale = originalScale;
            else
                originalScale = node()->localScale;
            EnterPhase(State::Delay);
            return dt;
        case State::Delay: {
            rest = Consume(timeCount, dt, delayDuration, done);
            if (!done) return 0;
            // Turns startScale into a point on the first phase's clock. With scales 1 to 1.1 and
            // startScale 1.05, `at` is 0.5: Larger starts 0.375 s into its 0.75 s, Smaller 0.5 s
            // into its 1 s. The span test avoids dividing by zero when both scales are equal.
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
            // A single run ends on whichever phase comes second: here if it shrank first, in
            // Smaller if it grew first.
            return TimedPhase(
                dt, largerDuration,
                bPlayOnce && !bScaleLargerFirst ? State::Stop : State::StayLarge,
                [this](float p) { ApplyFactor(smallestScale, largestScale, p); },
                [this] { kit::anim::InvokeOnce(callbackWhenLargest); });
        case State::StayLarge:
            return WaitPhase(dt, stayLargeDuration, State::Smaller);
        case State::Smaller:
            return TimedPhase(dt, SmallerDuration,
                              bPlayOnce && bScaleLargerFirst ? State::Stop : State::StaySmall,
                              [this](float p) { ApplyFactor(largestScale, smallestScale, p); });
        case State::Stop:
            // Goes to Static before the call, so a callback that calls Play() is not overwritten.
            // Unlike callbackWhenLargest, this callback is not used up and fires after each single
            // run.
            EnterPhase(State::Static);
            if (callback) callback();
            return 0;
    }
    return 0;
}
