/*
 * Drives a scale-in through one state machine: playing sets the start scale, waits out the delay,
 * scales elastically, then reports the end. Each step returns a time, and the Play step returns
 * its whole dt because setting up uses none of it.
 */
#include "kit/anim/born_elastic_scale.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void BornElasticScale::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

float BornElasticScale::StepPhase(float dt) {
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            node()->localScale = startScale;
            EnterPhase(State::Delay);
            return dt;
        case State::Delay:
            return WaitPhase(dt, delayDuration, State::Scale);
        case State::Scale:
            return TimedPhase(dt, duration, State::Stop, [this](float p) {
                node()->localScale = AnimParams::ElasticTransform(
                    startScale, endScale, p, scaleRatioOrValue, elasticMode, true, elasticSizeMode);
            });
        case State::Stop:
            // Going back to Static before the callback lets the callback call Play again without
            // its new state being overwritten.
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            return 0;
    }
    return 0;
}
