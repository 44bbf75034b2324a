/*
 * Drives the chest through its phases, one switch case per state. Play() only stores the callback
 * and sets the state; the base class then calls StepPhase, whose return value is the time left for
 * the next phase.
 */
#include "kit/anim/treasure_box_open.h"

#include <cmath>

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void TreasureBoxOpen::Play(std::function<void()> cb) {
    // Calling without a callback keeps the one stored earlier instead of clearing it.
    if (cb) callback = std::move(cb);
    state = State::Play;
}

float TreasureBoxOpen::StepPhase(float dt) {
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            node()->localScale = originalScale;
            node()->localEulerAngles.z = 0;
            originalAlpha = Alpha();
            EnterPhase(State::Delay);
            // Setup takes no time, so the whole dt passes on to the delay.
            return dt;
        case State::Delay:
            return WaitPhase(dt, delayDuration, State::Shake, [this] {
                if (shakeEffect) shakeEffect();
            });
        case State::Shake:
            return TimedPhase(
                dt, shakeDuration, State::HoldAfterShake,
                [this](float p) {
                    float swing = std::sin(p * static_cast<float>(shakeSwings) * 2 * engine::kPi);
                    // The factor (1 - p) shrinks the swing to nothing. With 4 swings and 16
                    // degrees, p = 1/16 gives a sine of 1 and an angle of 15.
                    node()->localEulerAngles.z = shakeOffsetAngle * swing * (1 - p);
                },
                [this] { node()->localEulerAngles.z = 0; });  // upright, whatever the last swing
        case State::HoldAfterShake:
            return WaitPhase(dt, holdDuration, State::ScaleAndFadeOut, [this] {
                if (openEffect) openEffect();
            });
        case State::ScaleAndFadeOut:
            return TimedPhase(dt, scaleDuration, State::Stop, [this](float p) {
                node()->localScale = kit::anim::SmoothLerp(originalScale, targetScale, p);
                // The fade takes the last fadeDuration of the scale.
                float fadeAt = timeCount - (scaleDuration - fadeDuration);
                // With the default durations, a clock of 0.15 gives fadeAt 0.05 and so half
                // progress; before 0.1 it is negative and the alpha holds.
                SetAlphaRecursive(kit::anim::SmoothLerp(originalAlpha, 0.f,
                                                        kit::anim::Progress(fadeAt, fadeDuration)));
            });
        case State::Stop:
            // Static is entered before the callback runs, so a Play() made inside it is not
            // overwritten.
            EnterPhase(State::Static);
            kit::anim::InvokeOnce(callback);
            if (bDestroyWhenFinished) kit::anim::DestroyAtFrameEnd(node());
            return 0;
    }
    return 0;
}
