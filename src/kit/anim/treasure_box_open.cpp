#include "kit/anim/treasure_box_open.h"

#include <cmath>

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void TreasureBoxOpen::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

float TreasureBoxOpen::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            node()->localScale = originalScale;
            node()->localEulerAngles.z = 0;
            originalAlpha = Alpha();
            EnterPhase(State::Delay);
            return dt;
        case State::Delay:
            rest = kit::anim::Consume(timeCount, dt, delayDuration, done);
            if (done) {
                EnterPhase(State::Shake);
                if (shakeEffect) shakeEffect();
            }
            return rest;
        case State::Shake: {
            rest = kit::anim::Consume(timeCount, dt, shakeDuration, done);
            float p = kit::anim::Progress(timeCount, shakeDuration);
            float swing = std::sin(p * static_cast<float>(shakeSwings) * 2 * engine::kPi);
            node()->localEulerAngles.z = done ? 0 : shakeOffsetAngle * swing * (1 - p);
            if (done) EnterPhase(State::HoldAfterShake);
            return rest;
        }
        case State::HoldAfterShake:
            rest = kit::anim::Consume(timeCount, dt, holdDuration, done);
            if (done) {
                EnterPhase(State::ScaleAndFadeOut);
                if (openEffect) openEffect();
            }
            return rest;
        case State::ScaleAndFadeOut: {
            rest = kit::anim::Consume(timeCount, dt, scaleDuration, done);
            float p = kit::anim::Progress(timeCount, scaleDuration);
            node()->localScale = kit::anim::SmoothLerp(originalScale, targetScale, p);
            float fadeAt = timeCount - (scaleDuration - fadeDuration);
            SetAlphaRecursive(kit::anim::SmoothLerp(originalAlpha, 0.f,
                                                    kit::anim::Progress(fadeAt, fadeDuration)));
            if (done) EnterPhase(State::Stop);
            return rest;
        }
        case State::Stop:
            EnterPhase(State::Static);
            kit::anim::InvokeOnce(callback);
            if (bDestroyWhenFinished) kit::anim::DestroyAtFrameEnd(node());
            return 0;
    }
    return 0;
}
