/*
 * Pops a node up in scale, holds it, then moves it away while it fades. Play captures position and
 * alpha at the call itself, so both must be set before it; the last phase computes from these
 * captures. One callback runs after the pop and another at the end.
 */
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

void PopOutThenMoveUpFadeOut::StepPhase(float) {
    switch (state) {
        case State::Play:
            EnterPhase(delayDuration < 0.00001f ? State::PopOut : State::Delay);
            break;
        case State::Delay:
            if (timeCount > delayDuration) {
                EnterPhase(State::PopOut);
                // The delay is used up here, so a later Play skips it unless delayDuration is set
                // again.
                delayDuration = 0;
            }
            break;
        case State::PopOut: {
            float p = kit::anim::Progress(timeCount, popOutDuration);
            node()->localScale = AnimParams::ElasticTransform(originalScale, targetScale, p, 0.08f,
                                                              AnimParams::Elastic_Mode::End, false);
            // The state is already Stay when the callback runs, so a Play made from inside it is
            // kept.
            if (WaitPhase(popOutDuration, State::Stay)) kit::anim::InvokeOnce(callbackWhenPopOut);
            break;
        }
        case State::Stay:
            WaitPhase(stayDuration, State::MoveUpAndFadeOut);
            break;
        case State::MoveUpAndFadeOut: {
            float p = kit::anim::Progress(timeCount, moveAndFadeDuration);
            engine::Vec3 to = engine::Vec3(originalPosition + moveOffset);
            node()->anchoredPosition = AnimParams::SmoothTransform(originalPosition, to, p);
            SetAlphaRecursive(kit::anim::SmoothLerp(originalAlpha, 0.f, p));
            WaitPhase(moveAndFadeDuration, State::Stop);
            break;
        }
        case State::Stop:
            // The flag is read after the callback, which can still clear it to keep the node.
            Finish(callbackWhenStop, bDestroyWhenFinish, kit::anim::DestroyAtFrameEnd);
            break;
        case State::Static:
            break;
    }
}
