/*
 * Plays a one-time exit in which position, alpha and scale all follow the same progress value. The
 * starting position is taken when the play begins, so the rise is relative to where the node is
 * then.
 */
#include "kit/anim/die_move_up_and_fade_out.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

void DieMoveUpAndFadeOut::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

float DieMoveUpAndFadeOut::StepPhase(float dt) {
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            startPosition = node()->anchoredPosition;
            // Without this the fade starts from the originalAlpha set by the owner, whatever the
            // node shows.
            if (bAutoGetOriginalAlpha) originalAlpha = Alpha();
            EnterPhase(State::Transform);
            return dt;
        case State::Transform:
            return TimedPhase(dt, duration, State::Stop, [this](float p) {
                node()->anchoredPosition = AnimParams::SmoothTransform(
                    startPosition, engine::Vec3(startPosition + offset), p);
                SetAlphaRecursive(kit::anim::SmoothLerp(originalAlpha, 0.f, p));
                // The swell starts from the originalScale field, not from the node's current
                // scale: 1 grows to 1.1 by default.
                node()->localScale =
                    kit::anim::SmoothLerp(originalScale, originalScale * targetScale, p);
            });
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            // This comes after the callback, so the node is destroyed even when the callback has
            // started another play.
            if (destroyWhenFinish) kit::anim::DestroyAtFrameEnd(node());
            return 0;
    }
    return 0;
}
