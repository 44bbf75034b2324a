#include "kit/anim/move_between_points.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

// ---------------------------------------------------------------- MoveFromOnePointToAnother

void MoveFromOnePointToAnother::Start() {
    if (bPlayAwake) Play();
}

void MoveFromOnePointToAnother::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    float dt = DeltaTime();
    timeCount += dt;
    switch (state) {
        case State::Play:
            node()->anchoredPosition = pointA;
            towardsB_ = true;
            legsDone = 0;
            state = State::Delay;
            timeCount = 0;
            break;
        case State::Delay:
            if (timeCount >= delayDuration) {
                state = State::Move;
                timeCount = 0;
            }
            break;
        case State::Move: {
            engine::Vec2 target = towardsB_ ? pointB : pointA;
            engine::Vec2 d = target - node()->anchoredPosition;
            float step = moveSpeed * dt;
            if (d.Length() > step) {
                node()->anchoredPosition += d.Normalized() * step;
                break;
            }
            node()->anchoredPosition = target;
            towardsB_ = !towardsB_;
            ++legsDone;
            if (moveTimes > 0 && legsDone >= moveTimes) {
                state = State::Stop;
                timeCount = 0;
            }
            break;
        }
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            break;
        case State::Static:
            break;
    }
}

// ---------------------------------------------------------------- MoveGoAndBack

void MoveGoAndBack::Leg(engine::Vec2 from, engine::Vec2 to, float duration) {
    float p = kit::anim::Progress(timeCount, duration);
    node()->anchoredPosition =
        bSmoothMove ? AnimParams::SmoothTransform(from, to, p)
                    : AnimParams::ElasticTransform(from, to, p, elasticRatio, elasticMode, false);
}

void MoveGoAndBack::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    timeCount += DeltaTime();
    auto next = [this](State s) {
        state = s;
        timeCount = 0;
    };
    switch (state) {
        case State::Prepare:
            next(State::Delay);
            break;
        case State::Delay:
            if (timeCount >= delayDuration) next(State::Play);
            break;
        case State::Play:
            node()->anchoredPosition = backToPosition;
            next(State::Go);
            break;
        case State::Go:
            Leg(backToPosition, goToPosition, goDuration);
            if (timeCount >= goDuration) next(State::GoStay);
            break;
        case State::GoStay:
            if (timeCount >= goStayDuration) next(State::Back);
            break;
        case State::Back:
            Leg(goToPosition, backToPosition, backDuration);
            if (timeCount >= backDuration) next(State::BackStay);
            break;
        case State::BackStay:
            if (timeCount >= backStayDuratoin) next(State::Go);
            break;
        case State::Static:
            break;
    }
}
