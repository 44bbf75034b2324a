/*
 * Starts and steps an elastic scale of the node. The Play overloads only store values and set the
 * state; the node itself is first touched when StepPhase reaches the Play phase, which puts it at
 * originalScale and returns the whole dt as time still to be used. Delay and Scale then run on the
 * phase clock, and Stop reports through callback.
 */
#include "kit/anim/general_scale.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void GeneralScale::Play(std::function<void()> cb) {
    callback = std::move(cb);
    state = State::Play;
}

void GeneralScale::Play(engine::Vec3 original, engine::Vec3 target, float duration) {
    originalScale = original;
    targetScale = target;
    scaleDuration = duration;
    state = State::Play;
}

void GeneralScale::Play(engine::Vec3 target, float duration) {
    Play(node()->localScale, target, duration);
}

float GeneralScale::StepPhase(float dt) {
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            targetScale = AnimParams::Limit2DBoard2Zero(targetScale);
            node()->localScale = originalScale;
            EnterPhase(State::Delay);
            return dt;
        case State::Delay:
            return WaitPhase(dt, delayDuration, State::Scale);
        case State::Scale:
            // Eased by smoothstep over the clock, not the plain progress.
            return TimedPhase(dt, scaleDuration, State::Stop, [this](float) {
                node()->localScale = AnimParams::ElasticTransform(
                    originalScale, targetScale, SmoothStep(0, scaleDuration, timeCount), ratio,
                    elasticMode, true);
            });
        case State::Stop:
            // At rest before the callback runs, so a Play made from inside it is not overwritten
            // by Static afterwards.
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            return 0;
    }
    return 0;
}
