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
    bool done = false;
    float rest = 0;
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
            rest = kit::anim::Consume(timeCount, dt, scaleDuration, done);
            node()->localScale = AnimParams::ElasticTransform(
                originalScale, targetScale, SmoothStep(0, scaleDuration, timeCount), ratio,
                elasticMode, true);
            if (done) EnterPhase(State::Stop);
            return rest;
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            return 0;
    }
    return 0;
}
