#include "kit/anim/born_elastic_scale.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void BornElasticScale::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

float BornElasticScale::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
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
            rest = kit::anim::Consume(timeCount, dt, duration, done);
            node()->localScale = AnimParams::ElasticTransform(
                startScale, endScale, kit::anim::Progress(timeCount, duration), scaleRatioOrValue,
                elasticMode, true, elasticSizeMode);
            if (done) EnterPhase(State::Stop);
            return rest;
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            return 0;
    }
    return 0;
}
