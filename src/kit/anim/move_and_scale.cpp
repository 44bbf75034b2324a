#include "kit/anim/move_and_scale.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void MoveAndScale::Play(engine::Vec2 from, engine::Vec2 to, std::function<void()> cb) {
    start = from;
    end = to;
    if (cb) callback = std::move(cb);
    Play();
}

void MoveAndScale::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    timeCount += DeltaTime();
    switch (state) {
        case State::Play:
            node()->anchoredPosition = start;
            node()->localScale = startScale;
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
            float p = kit::anim::Progress(timeCount, moveDuration);
            node()->anchoredPosition = kit::anim::SmoothLerp(start, end, p);
            node()->localScale = kit::anim::SmoothLerp(startScale, endScale, p);
            if (timeCount >= moveDuration) {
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
