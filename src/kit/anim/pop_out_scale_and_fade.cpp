#include "kit/anim/pop_out_scale_and_fade.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void PopOutScaleAndFade::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

void PopOutScaleAndFade::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    timeCount += DeltaTime();
    switch (state) {
        case State::Play:
            originalAlpha = Alpha();
            originalScale = bUseFixedStartScale ? startScale : node()->localScale;
            state = State::Delay;
            timeCount = 0;
            break;
        case State::Delay:
            if (timeCount >= delayTime) {
                state = State::Transform;
                timeCount = 0;
            }
            break;
        case State::Transform: {
            float t = timeCount;
            node()->localScale = kit::anim::SmoothLerp(originalScale, targetScale,
                                                       kit::anim::Progress(t, scaleDuration));
            float fadeAt = t - delayTime_FadeOut - (scaleDuration - fadeDuration);
            float a = kit::anim::SmoothLerp(originalAlpha, 0.f,
                                            kit::anim::Progress(fadeAt, fadeDuration));
            if (bSetAlphaRecursive)
                SetAlphaRecursive(a);
            else
                Alpha(a);
            if (t >= scaleDuration + delayTime_FadeOut) {
                state = State::Stop;
                timeCount = 0;
            }
            break;
        }
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            if (bDestroyWhenFinish) kit::anim::DestroyAtFrameEnd(node());
            break;
        case State::Static:
            break;
    }
}
