/*
 * Cycles a subtree's alpha between two limits, with a rest after each fade, or copies the alpha of
 * another instance. Every alpha goes through SetAlpha, which records it in currentNodeAlpha, and
 * that field is what a mirroring instance reads. The first round may begin part way through a
 * fade, while later rounds begin with a full fade-in.
 */
#include "kit/anim/fade_in_and_out.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void FadeInAndOut::SetAlpha(float alpha) {
    // Recorded even when nothing is applied, so a calculating instance can still feed its mirrors.
    currentNodeAlpha = alpha;
    if (!bCaculateOnly) SetAlphaRecursive(alpha);
}

void FadeInAndOut::Play() {
    SetAlpha(Alpha());
    state = State::Play;
}

void FadeInAndOut::CopyFrom(const FadeInAndOut& anim) {
    fadeRange = anim.fadeRange;
    delayDuration = anim.delayDuration;
    fadeInDuration = anim.fadeInDuration;
    stayInDuration = anim.stayInDuration;
    fadeOutDuration = anim.fadeOutDuration;
    stayOutDuration = anim.stayOutDuration;
    bRunAwake = anim.bRunAwake;
    bJustPlayOnce = anim.bJustPlayOnce;
    bFadeInFirst = anim.bFadeInFirst;
    bDestoryWhenFinished = anim.bDestoryWhenFinished;
    // Taking over the state and the clock makes this fade continue at the same point as the other.
    // The callback, the working script and bCaculateOnly keep their own values.
    state = anim.state;
    timeCount = anim.timeCount;
}

void FadeInAndOut::FadeRange(float min, float max) {
    fadeRange = {engine::Clamp01(min), engine::Clamp01(max)};
}

void FadeInAndOut::SetFadeDuration(float delay, float fadeIn, float stayIn, float fadeOut,
                                   float stayOut) {
    delayDuration = delay;
    fadeInDuration = fadeIn;
    stayInDuration = stayIn;
    fadeOutDuration = fadeOut;
    stayOutDuration = stayOut;
}

// Clamped again on reading because fadeRange is public and can be set without going through
// FadeRange.
float FadeInAndOut::MinAlpha() const {
    return engine::Clamp01(fadeRange.x);
}
float FadeInAndOut::MaxAlpha() const {
    return engine::Clamp01(fadeRange.y);
}

void FadeInAndOut::Start() {
    if (bRunAwake) Play();
}

void FadeInAndOut::Update(float dt) {
    // While a working script is set, this instance's own state and clock stand still.
    if (workingScript) {
        SetAlpha(workingScript->currentNodeAlpha);
        return;
    }
    FrameSteppedEffect::Update(dt);
}

void FadeInAndOut::StepPhase(float) {
    const float lo = MinAlpha(), hi = MaxAlpha();
    switch (state) {
        case State::Play:
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            if (timeCount >= delayDuration) {
                // Resume from where the current alpha lies in the range (an alpha outside it
                // starts the fade from its end).
                float a = Alpha();
                float span = hi - lo;
                // In a range of 0 to 1, an alpha of 0.25 gives 0.25, so a 0.8 second fade-in
                // starts 0.2 in, and a 0.5 second fade-out starts 0.375 in. An empty or reversed
                // range gives 0, which avoids dividing by zero.
                float in = span > 0.000001f ? engine::Clamp01((a - lo) / span) : 0.f;
                if (bFadeInFirst)
                    EnterPhase(State::FadeIn, fadeInDuration * in);
                else
                    EnterPhase(State::FadeOut, fadeOutDuration * (1 - in));
            }
            break;
        case State::FadeIn:
            SetAlpha(kit::anim::SmoothLerp(lo, hi, kit::anim::Progress(timeCount, fadeInDuration)));
            if (WaitPhase(fadeInDuration, State::StayIn))
                kit::anim::InvokeOnce(fadeInEndCallback_Once);
            break;
        case State::StayIn:
            WaitPhase(stayInDuration, State::FadeOut);
            break;
        case State::FadeOut:
            SetAlpha(
                kit::anim::SmoothLerp(hi, lo, kit::anim::Progress(timeCount, fadeOutDuration)));
            WaitPhase(fadeOutDuration, State::StayOut);
            break;
        case State::StayOut:
            WaitPhase(stayOutDuration, State::Stop);
            break;
        case State::Stop:
            // A round that starts with the fade-out gets here without having faded in, so a single
            // play then just fades out and the fade-in callback is not run.
            if (bJustPlayOnce)
                Finish(bDestoryWhenFinished, kit::anim::DestroyAtFrameEnd);
            else
                EnterPhase(State::FadeIn);  // the loop skips the delay
            break;
        case State::Static:
            break;
    }
}
