/*
 * Circles a node by advancing an angle and deriving the position from it each time, so errors in
 * position do not add up. The Move phase has no end of its own; Stop() leaves the node where it
 * is.
 */
#include "kit/anim/move_surround.h"

#include <cmath>

void MoveSurround::Start() {
    if (bPlayAwake) Play();
}

void MoveSurround::Place() {
    float r = angle * engine::kDeg2Rad;
    // An angle of 90 with radius 256 gives the offset (0, 256) from center.
    node()->anchoredPosition = center + engine::Vec2{std::cos(r), std::sin(r)} * radius;
}

void MoveSurround::StepPhase(float dt) {
    switch (state) {
        case State::Play:
            angle = originalAngle;
            Place();
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::Move);
            break;
        case State::Move:
            // Kept within one turn so a long run does not lose precision.
            angle = std::fmod(angle + angleSpeed * dt, 360.f);
            Place();
            break;
        case State::Stop:
            Finish();
            break;
        case State::Static:
            break;
    }
}
