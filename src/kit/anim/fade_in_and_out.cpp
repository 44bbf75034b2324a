#include "kit/anim/fade_in_and_out.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void FadeInAndOut::SetAlpha(float alpha) {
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

float FadeInAndOut::MinAlpha() const {
    return engine::Clamp01(fadeRange.x);
}
float FadeInAndOut::MaxAlpha() const {
    return engine::Clamp01(fadeRange.y);
}

void FadeInAndOut::Start() {
    if (bRunAwake) Play();
}

void FadeInAndOut::Update(float) {
    if (workingScript) {
        SetAlpha(workingScript->currentNodeAlpha);
        return;
    }
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    timeCount += DeltaTime();
    const float lo = MinAlpha(), hi = MaxAlpha();
    auto next = [this](State s, float t = 0) {
        state = s;
        timeCount = t;
    };
    switch (state) {
        case State::Play:
            next(State::Delay);
            break;
        case State::Delay:
            if (timeCount >= delayDuration) {
                // Resume from where the current alpha lies in the range (an alpha outside it
                // starts the fade from its end).
                float a = Alpha();
                float span = hi - lo;
                float in = span > 0.000001f ? engine::Clamp01((a - lo) / span) : 0.f;
                if (bFadeInFirst)
                    next(State::FadeIn, fadeInDuration * in);
                else
                    next(State::FadeOut, fadeOutDuration * (1 - in));
            }
            break;
        case State::FadeIn:
            SetAlpha(kit::anim::SmoothLerp(lo, hi, kit::anim::Progress(timeCount, fadeInDuration)));
            if (timeCount >= fadeInDuration) {
                next(State::StayIn);
                kit::anim::InvokeOnce(fadeInEndCallback_Once);
            }
            break;
        case State::StayIn:
            if (timeCount >= stayInDuration) next(State::FadeOut);
            break;
        case State::FadeOut:
            SetAlpha(
                kit::anim::SmoothLerp(hi, lo, kit::anim::Progress(timeCount, fadeOutDuration)));
            if (timeCount >= fadeOutDuration) next(State::StayOut);
            break;
        case State::StayOut:
            if (timeCount >= stayOutDuration) next(State::Stop);
            break;
        case State::Stop:
            if (bJustPlayOnce) {
                next(State::Static);
                if (bDestoryWhenFinished) kit::anim::DestroyAtFrameEnd(node());
            } else {
                next(State::FadeIn);  // the loop skips the delay
            }
            break;
        case State::Static:
            break;
    }
}
