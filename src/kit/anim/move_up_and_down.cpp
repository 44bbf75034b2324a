/*
 * Plays a hop as two half arcs that meet at topPosition. Run fixes the three points of the hop,
 * and StepPhase then derives the position from them and the phase clock, with RiseDuration and
 * FallDuration dividing the total time between the halves.
 */
#include "kit/anim/move_up_and_down.h"

#include <algorithm>

#include "kit/anim/anim_math.h"

void MoveUpAndDown::Run(engine::Vec2 targetPos) {
    // Must be read before targetPosition is replaced below. A Run made in mid-hop therefore starts
    // from the earlier target, not from where the node is.
    fromPosition = bHasTarget ? targetPosition : node()->anchoredPosition;
    targetPosition = targetPos;
    bHasTarget = true;
    topPosition = {(fromPosition.x + targetPos.x) / 2,
                   std::max(fromPosition.y, targetPos.y) + offsetHeight};
    state = State::Play;
}

float MoveUpAndDown::RiseDuration() const {
    float rise = topPosition.y - fromPosition.y, fall = topPosition.y - targetPosition.y;
    float sum = rise + fall;
    // From y 0 to y 50 with offsetHeight 100 the top is at 150, so rise 150 and fall 100 split 0.5
    // seconds into 0.3 and 0.2. A flat hop has no heights to divide by and is halved.
    return sum > 0.000001f ? duration * rise / sum : duration / 2;
}

// A hop from the last target to where the node stands.
void MoveUpAndDown::TestPlay() {
    Run(node()->anchoredPosition);
}

void MoveUpAndDown::StepPhase(float) {
    switch (state) {
        case State::Play:
            EnterPhase(State::Up);
            break;
        case State::Up: {
            // Slowing as it rises, x steady across the whole hop.
            float rise = RiseDuration();
            float p = kit::anim::Progress(timeCount, rise);
            // Halfway through the rise, q is already 0.75.
            float q = 1 - (1 - p) * (1 - p);
            node()->anchoredPosition = {fromPosition.x + (topPosition.x - fromPosition.x) * p,
                                        fromPosition.y + (topPosition.y - fromPosition.y) * q};
            WaitPhase(rise, State::Down);
            break;
        }
        case State::Down: {
            float fall = FallDuration();
            float p = kit::anim::Progress(timeCount, fall);
            node()->anchoredPosition = {topPosition.x + (targetPosition.x - topPosition.x) * p,
                                        topPosition.y + (targetPosition.y - topPosition.y) * p * p};
            WaitPhase(fall, State::Stop);
            break;
        }
        case State::Stop:
            Finish(callback);
            break;
        case State::Static:
            break;
    }
}
