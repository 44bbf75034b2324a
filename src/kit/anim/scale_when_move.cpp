#include "kit/anim/scale_when_move.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

// ---------------------------------------------------------------- ScaleWhenMove

float ScaleWhenMove::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            node()->anchoredPosition = moveStart;
            node()->localScale = originalScale;
            EnterPhase(State::Delay);
            return dt;
        case State::Delay:
            rest = kit::anim::Consume(timeCount, dt, delayDuration, done);
            if (done) {
                EnterPhase(State::MoveAndScale);
                kit::anim::InvokeOnce(callbackWhenMoveBegin);
            }
            return rest;
        case State::MoveAndScale:
            rest = kit::anim::Consume(timeCount, dt, moveDuration, done);
            node()->anchoredPosition =
                engine::Vec2::Lerp(moveStart, moveEnd, SmoothStep(0, moveDuration, timeCount));
            node()->localScale = AnimParams::ElasticTransform(
                originalScale, targetScale, kit::anim::Progress(timeCount, moveDuration), 0.08f,
                AnimParams::Elastic_Mode::Both, true);
            if (done) EnterPhase(State::Stop);
            return rest;
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callbackWhenMoveEnd);
            return 0;
    }
    return 0;
}

// ---------------------------------------------------------------- ScaleToAndScaleBackWhenMove

float ScaleToAndScaleBackWhenMove::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    const float half = duration / 2;
    const engine::Vec2 mid = (start + end) * 0.5f;
    const engine::Vec3 swollen = originalScale * targetScale;
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            node()->anchoredPosition = start;
            node()->localScale = originalScale;
            EnterPhase(State::Delay);
            return dt;
        case State::Delay:
            return WaitPhase(dt, delayDuration, State::Scale);
        case State::Scale: {
            rest = kit::anim::Consume(timeCount, dt, half, done);
            float p = kit::anim::Progress(timeCount, half);
            node()->anchoredPosition = engine::Vec2::Lerp(start, mid, p);
            node()->localScale = kit::anim::SmoothLerp(originalScale, swollen, p);
            if (done) EnterPhase(State::ScaleBack);
            return rest;
        }
        case State::ScaleBack: {
            rest = kit::anim::Consume(timeCount, dt, half, done);
            float p = kit::anim::Progress(timeCount, half);
            node()->anchoredPosition = engine::Vec2::Lerp(mid, end, p);
            node()->localScale = kit::anim::SmoothLerp(swollen, originalScale, p);
            if (done) EnterPhase(State::Stop);
            return rest;
        }
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            return 0;
    }
    return 0;
}
