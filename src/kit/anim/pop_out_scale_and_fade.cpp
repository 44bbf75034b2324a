/*
 * Scales a node and fades it out, then by default has it destroyed. The Play phase captures the
 * starting alpha and scale before the delay, and Transform computes both values from those
 * captures and one clock, so changes made to the node during the delay are overwritten.
 */
#include "kit/anim/pop_out_scale_and_fade.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void PopOutScaleAndFade::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

void PopOutScaleAndFade::StepPhase(float) {
    switch (state) {
        case State::Play:
            originalAlpha = Alpha();
            originalScale = bUseFixedStartScale ? startScale : node()->localScale;
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayTime, State::Transform);
            break;
        case State::Transform: {
            float t = timeCount;
            node()->localScale = kit::anim::SmoothLerp(originalScale, targetScale,
                                                       kit::anim::Progress(t, scaleDuration));
            // Lines the end of the fade up with the end of the phase: with the defaults it runs
            // from 0.4 to 0.5 seconds, and with delayTime_FadeOut at 0.2 from 0.6 to 0.7.
            float fadeAt = t - delayTime_FadeOut - (scaleDuration - fadeDuration);
            float a = kit::anim::SmoothLerp(originalAlpha, 0.f,
                                            kit::anim::Progress(fadeAt, fadeDuration));
            if (bSetAlphaRecursive)
                SetAlphaRecursive(a);
            else
                Alpha(a);
            WaitPhase(scaleDuration + delayTime_FadeOut, State::Stop);
            break;
        }
        case State::Stop:
            Finish(callback, bDestroyWhenFinish, kit::anim::DestroyAtFrameEnd);
            break;
        case State::Static:
            break;
    }
}
