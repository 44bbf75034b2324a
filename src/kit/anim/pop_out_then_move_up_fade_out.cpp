#include "kit/anim/pop_out_then_move_up_fade_out.h"

#include <algorithm>

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

void PopOutThenMoveUpFadeOut::Play() {
    node()->localScale = originalScale;
    originalPosition = node()->anchoredPosition;
    originalAlpha = Alpha();
    state = State::Play;
}

void PopOutThenMoveUpFadeOut::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    timeCount += DeltaTime();
    switch (state) {
        case State::Play:
            timeCount = 0;
            state = delayDuration < 0.00001f ? State::PopOut : State::Delay;
            break;
        case State::Delay:
            if (timeCount > delayDuration) {
                state = State::PopOut;
                timeCount = 0;
                delayDuration = 0;
            }
            break;
        case State::PopOut: {
            float p = kit::anim::Progress(timeCount, popOutDuration);
            node()->localScale = AnimParams::ElasticTransform(originalScale, targetScale, p, 0.08f,
                                                              AnimParams::Elastic_Mode::End, false);
            if (timeCount >= popOutDuration) {
                state = State::Stay;
                timeCount = 0;
                kit::anim::InvokeOnce(callbackWhenPopOut);
            }
            break;
        }
        case State::Stay:
            if (timeCount >= stayDuration) {
                state = State::MoveUpAndFadeOut;
                timeCount = 0;
            }
            break;
        case State::MoveUpAndFadeOut: {
            float p = kit::anim::Progress(timeCount, moveAndFadeDuration);
            engine::Vec3 to = engine::Vec3(originalPosition + moveOffset);
            node()->anchoredPosition = AnimParams::SmoothTransform(originalPosition, to, p);
            SetAlphaRecursive(kit::anim::SmoothLerp(originalAlpha, 0.f, p));
            if (timeCount >= moveAndFadeDuration) {
                state = State::Stop;
                timeCount = 0;
            }
            break;
        }
        case State::Stop:
            state = State::Static;
            timeCount = 0;
            kit::anim::InvokeOnce(callbackWhenStop);
            if (bDestroyWhenFinish) kit::anim::DestroyAtFrameEnd(node());
            break;
        case State::Static:
            break;
    }
}
