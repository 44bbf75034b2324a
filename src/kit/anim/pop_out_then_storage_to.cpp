/*
 * Runs a collect effect as a chain of phases: Play, Delay, PopOut, Stay, MoveAndScale, FadeOut,
 * Stop. Play() picks the start point and sets the first scale at once, and StepPhase then handles
 * one phase per call, posing the node from timeCount before WaitPhase decides whether to go on.
 * Each phase begins from the value the one before it ended on, so the scale and position fields
 * must be changed together to avoid a jump.
 */
#include "kit/anim/pop_out_then_storage_to.h"

#include "engine/core/random.h"
#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

using Mode = AnimParams::Elastic_Mode;

void PopOutThenStorageTo::Play() {
    // The offset is a half-width per axis: {60, 60} places the start up to 60 units to either side
    // of the node's current position. The result is written back to the node, so another Play()
    // scatters around wherever the node is by then.
    engine::Vec2 o = moveStartPositionOffset;
    moveStartPosition = node()->anchoredPosition + engine::Vec2{engine::Random::Range(-o.x, o.x),
                                                                engine::Random::Range(-o.y, o.y)};
    node()->anchoredPosition = moveStartPosition;
    node()->localScale = originalScale;
    // Read at each Play(), so FadeOut starts from the alpha the node has now.
    originalAlpha = Alpha();
    state = State::Play;
}

void PopOutThenStorageTo::StepPhase(float) {
    switch (state) {
        case State::Play:
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            if (WaitPhase(delayDuration, State::PopOut)) kit::anim::InvokeOnce(callbackWhenPlay);
            break;
        case State::PopOut:
            node()->localScale = AnimParams::ElasticTransform(
                originalScale, popOutScale, kit::anim::Progress(timeCount, popOutDuration), 0.08f,
                Mode::Both, true);
            WaitPhase(popOutDuration, State::Stay);
            break;
        case State::Stay:
            WaitPhase(stayDuration, State::MoveAndScale);
            break;
        case State::MoveAndScale: {
            float p = kit::anim::Progress(timeCount, moveDuration);
            node()->anchoredPosition = AnimParams::ElasticTransform(
                moveStartPosition, moveEndPosition, p, 0.08f, Mode::Start, false);
            // Starts from popOutScale, where PopOut was heading, so the scale carries on without a
            // jump.
            node()->localScale = kit::anim::SmoothLerp(popOutScale, moveTargetScale, p);
            if (WaitPhase(moveDuration, State::FadeOut))
                kit::anim::InvokeOnce(callbackWhenStopMove);
            break;
        }
        case State::FadeOut:
            SetAlphaRecursive(kit::anim::SmoothLerp(
                originalAlpha, 0.f, kit::anim::Progress(timeCount, fadeOutDuration)));
            WaitPhase(fadeOutDuration, State::Stop);
            break;
        case State::Stop:
            Finish(bDestroyWhenFinish, kit::anim::DestroyNow);
            break;
        case State::Static:
            break;
    }
}
