/*
 * Moves the node's anchoredPosition out along the hit and back again, spending oneWayCost on each
 * leg. Play() stores the start and the direction that both legs use.
 */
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
    // Rebuilt from the stored fields on each step, so both legs share one far point: from (10, 5)
    // with direction (1, 0) and distance 40 it is (50, 5).
    engine::Vec2 away = originalPosition + direction * moveDistance;
    switch (state) {
        case S::Static:
            return 0;
        case S::Play:
            EnterPhase(S::UnderAttack);
            return dt;
        case S::UnderAttack:
            return TimedPhase(dt, oneWayCost, S::Recover, [&](float p) {
                node()->anchoredPosition = AnimParams::LinearTransform(originalPosition, away, p);
            });
        case S::Recover:
            return TimedPhase(dt, oneWayCost, S::Stop, [&](float p) {
                node()->anchoredPosition = AnimParams::LinearTransform(away, originalPosition, p);
            });
        case S::Stop:
            state = S::Static;
            return 0;
    }
    return 0;
}
