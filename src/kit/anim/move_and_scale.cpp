/*
 * Moves and scales a node in step: both are computed from the same progress, so they arrive on the
 * same frame. Nothing is written to the node until the Play phase, which sets the starting pose
 * before the delay is counted.
 */
#include "kit/anim/move_and_scale.h"

#include "kit/anim/anim_math.h"

void MoveAndScale::Play(engine::Vec2 from, engine::Vec2 to, std::function<void()> cb) {
    start = from;
    end = to;
    // Without a cb, a callback set earlier stays and runs at the end.
    if (cb) callback = std::move(cb);
    Play();
}

void MoveAndScale::StepPhase(float) {
    switch (state) {
        case State::Play:
            node()->anchoredPosition = start;
            node()->localScale = startScale;
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::Move);
            break;
        case State::Move: {
            float p = kit::anim::Progress(timeCount, moveDuration);
            node()->anchoredPosition = kit::anim::SmoothLerp(start, end, p);
            node()->localScale = kit::anim::SmoothLerp(startScale, endScale, p);
            WaitPhase(moveDuration, State::Stop);
            break;
        }
        case State::Stop:
            Finish(callback);
            break;
        case State::Static:
            break;
    }
}
