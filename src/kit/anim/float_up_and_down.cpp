/*
 * Bobs a node between two offsets from the position it had when Play was called, with a rest at
 * either end. Every change of phase goes through Enter, which also notes where the next leg
 * starts. The delay runs once per play, as a loop goes straight from the last rest to the opposite
 * leg.
 */
#include "kit/anim/float_up_and_down.h"

#include "kit/anim/anim_math.h"

void FloatUpAndDown::Play() {
    // Calling Play in mid-float makes the current position the new centre.
    originalPosition = node()->anchoredPosition;
    state = State::Play;
}

void FloatUpAndDown::Start() {
    if (bPlayAwake) Play();
}

void FloatUpAndDown::Enter(State s) {
    EnterPhase(s);
    legFrom_ = node()->anchoredPosition;  // each leg eases on from wherever the last one ended
}

void FloatUpAndDown::StepPhase(float) {
    const engine::Vec2 top = originalPosition + upOffset, bottom = originalPosition + downOffset;
    // The round ends after the rest that follows its second leg.
    const State last = bMoveUpFirst ? State::StayBottom : State::StayTop;
    auto after = [&](State s, State following) {
        // Moving up first, the round runs Up, StayTop, Down, StayBottom, and the check applies at
        // StayBottom. Without a loop the node therefore ends at the bottom, not at its original
        // position.
        Enter(s == last && !bLoop ? State::Stop : following);
    };
    switch (state) {
        case State::Play:
            Enter(State::Delay);
            break;
        case State::Delay:
            if (timeCount >= delayDuration) Enter(bMoveUpFirst ? State::Up : State::Down);
            break;
        case State::Up:
            node()->anchoredPosition =
                kit::anim::SmoothLerp(legFrom_, top, kit::anim::Progress(timeCount, upDuration));
            if (timeCount >= upDuration) Enter(State::StayTop);
            break;
        case State::StayTop:
            if (timeCount >= stayTopDuration) after(State::StayTop, State::Down);
            break;
        case State::Down:
            node()->anchoredPosition = kit::anim::SmoothLerp(
                legFrom_, bottom, kit::anim::Progress(timeCount, downDuration));
            if (timeCount >= downDuration) Enter(State::StayBottom);
            break;
        case State::StayBottom:
            if (timeCount >= stayBottomDuration) after(State::StayBottom, State::Up);
            break;
        case State::Stop:
            Finish();
            break;
        case State::Static:
            break;
    }
}
