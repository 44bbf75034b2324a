#include "kit/anim/move_surround.h"

#include <cmath>

void MoveSurround::Start() {
    if (bPlayAwake) Play();
}

void MoveSurround::Place() {
    float r = angle * engine::kDeg2Rad;
    node()->anchoredPosition = center + engine::Vec2{std::cos(r), std::sin(r)} * radius;
}

void MoveSurround::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    float dt = DeltaTime();
    timeCount += dt;
    switch (state) {
        case State::Play:
            angle = originalAngle;
            Place();
            state = State::Delay;
            timeCount = 0;
            break;
        case State::Delay:
            if (timeCount >= delayDuration) {
                state = State::Move;
                timeCount = 0;
            }
            break;
        case State::Move:
            // Kept within one turn so a long run does not lose precision.
            angle = std::fmod(angle + angleSpeed * dt, 360.f);
            Place();
            break;
        case State::Stop:
            state = State::Static;
            break;
        case State::Static:
            break;
    }
}
