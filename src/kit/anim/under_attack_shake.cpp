#include "kit/anim/under_attack_shake.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"

using S = UnderAttackShake::Under_Attack_Shake_State;

void UnderAttackShake::Play(engine::Vec2 attackDirection) {
    if (!isPlaying()) originalPosition = node()->anchoredPosition;
    direction = attackDirection.Normalized();
    state = S::Play;
}

float UnderAttackShake::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    engine::Vec2 away = originalPosition + direction * moveDistance;
    switch (state) {
        case S::Static:
            return 0;
        case S::Play:
            EnterPhase(S::UnderAttack);
            return dt;
        case S::UnderAttack:
            rest = kit::anim::Consume(timeCount, dt, oneWayCost, done);
            node()->anchoredPosition = AnimParams::LinearTransform(
                originalPosition, away, kit::anim::Progress(timeCount, oneWayCost));
            if (done) EnterPhase(S::Recover);
            return rest;
        case S::Recover:
            rest = kit::anim::Consume(timeCount, dt, oneWayCost, done);
            node()->anchoredPosition = AnimParams::LinearTransform(
                away, originalPosition, kit::anim::Progress(timeCount, oneWayCost));
            if (done) EnterPhase(S::Stop);
            return rest;
        case S::Stop:
            state = S::Static;
            return 0;
    }
    return 0;
}
