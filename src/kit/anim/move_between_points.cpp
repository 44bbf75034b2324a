/*
 * Steps two movers that differ in what ends a leg. MoveFromOnePointToAnother advances by speed and
 * ends a leg on reaching the target; MoveGoAndBack computes its position from the phase clock and
 * ends a leg when its duration is over. The second has no stop phase, so it cycles until Stop is
 * called.
 */
#include "kit/anim/move_between_points.h"

#include "kit/anim/anim_math.h"

// ---------------------------------------------------------------- MoveFromOnePointToAnother

void MoveFromOnePointToAnother::Start() {
    if (bPlayAwake) Play();
}

void MoveFromOnePointToAnother::StepPhase(float dt) {
    switch (state) {
        case State::Play:
            node()->anchoredPosition = pointA;
            towardsB_ = true;
            legsDone = 0;
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::Move);
            break;
        case State::Move: {
            engine::Vec2 target = towardsB_ ? pointB : pointA;
            engine::Vec2 d = target - node()->anchoredPosition;
            float step = moveSpeed * dt;
            // A step that would reach or pass the target lands exactly on it and the excess is
            // dropped: at speed 10 and dt 0.1 the step is 1, so with 0.6 left the node snaps to
            // the point. Two equal points use up one leg per frame.
            if (d.Length() > step) {
                node()->anchoredPosition += d.Normalized() * step;
                break;
            }
            node()->anchoredPosition = target;
            towardsB_ = !towardsB_;
            ++legsDone;
            // With moveTimes 3 the legs are A to B, B to A and A to B, so the node ends at pointB.
            if (moveTimes > 0 && legsDone >= moveTimes) EnterPhase(State::Stop);
            break;
        }
        case State::Stop:
            Finish(callback);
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

void MoveGoAndBack::StepPhase(float) {
    switch (state) {
        case State::Prepare:
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::Play);
            break;
        case State::Play:
            node()->anchoredPosition = backToPosition;
            EnterPhase(State::Go);
            break;
        case State::Go:
            // Placed before WaitPhase, which sets the clock to 0; the other way round the
            // finishing frame would be computed from the start of the leg.
            Leg(backToPosition, goToPosition, goDuration);
            WaitPhase(goDuration, State::GoStay);
            break;
        case State::GoStay:
            WaitPhase(goStayDuration, State::Back);
            break;
        case State::Back:
            Leg(goToPosition, backToPosition, backDuration);
            WaitPhase(backDuration, State::BackStay);
            break;
        case State::BackStay:
            // Back to Go rather than Delay, so the delay is spent once per Play.
            WaitPhase(backStayDuratoin, State::Go);
            break;
        case State::Static:
            break;
    }
}
