/*
 * Moves a node between two anchored positions while changing its scale, in two variants that share
 * the same pattern. Play() only sets the state; the next step puts the node at its start pose,
 * waits out the delay, runs the timed phases and then reports the end. Each step returns its
 * unused time, so a short trip can pass through several phases in one long frame.
 */
#include "kit/anim/scale_when_move.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

// ---------------------------------------------------------------- ScaleWhenMove

float ScaleWhenMove::StepPhase(float dt) {
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            // The start pose is applied before the delay, so the node waits at moveStart with
            // originalScale rather than where it was last left.
            node()->anchoredPosition = moveStart;
            node()->localScale = originalScale;
            EnterPhase(State::Delay);
            // Setting up takes no time, so the whole frame goes to the delay.
            return dt;
        case State::Delay:
            return WaitPhase(dt, delayDuration, State::MoveAndScale,
                             [this] { kit::anim::InvokeOnce(callbackWhenMoveBegin); });
        case State::MoveAndScale:
            return TimedPhase(dt, moveDuration, State::Stop, [this](float p) {
                // The move eases by smoothstep over the clock; the scale springs on the progress.
                node()->anchoredPosition =
                    engine::Vec2::Lerp(moveStart, moveEnd, SmoothStep(0, moveDuration, timeCount));
                node()->localScale = AnimParams::ElasticTransform(
                    originalScale, targetScale, p, 0.08f, AnimParams::Elastic_Mode::Both, true);
            });
        case State::Stop:
            // The state is cleared before the callback runs, so a callback that calls Play()
            // starts a new trip instead of having it cancelled.
            state = State::Static;
            kit::anim::InvokeOnce(callbackWhenMoveEnd);
            return 0;
    }
    return 0;
}

// ---------------------------------------------------------------- ScaleToAndScaleBackWhenMove

float ScaleToAndScaleBackWhenMove::StepPhase(float dt) {
    // These are worked out afresh on each step, so changing the fields during a trip bends the
    // rest of it. For a trip from x 0 to x 100 with duration 0.05, originalScale 1 and targetScale
    // 1.2, the node reaches x 50 at scale 1.2 after 0.025 s, then x 100 at scale 1 after 0.05 s.
    const float half = duration / 2;
    const engine::Vec2 mid = (start + end) * 0.5f;
    const engine::Vec3 swollen = originalScale * targetScale;
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            node()->anchoredPosition = start;
            node()->localScale = originalScale;
            EnterPhase(State::Delay);
            return dt;
        case State::Delay:
            return WaitPhase(dt, delayDuration, State::Scale);
        case State::Scale:
            // The lambda captures `mid` and `swollen` by reference, so it must not be kept beyond
            // this call.
            return TimedPhase(dt, half, State::ScaleBack, [&](float p) {
                node()->anchoredPosition = engine::Vec2::Lerp(start, mid, p);
                node()->localScale = kit::anim::SmoothLerp(originalScale, swollen, p);
            });
        case State::ScaleBack:
            // Starts from `mid` and `swollen`, the exact end values of the first half, which keeps
            // the two halves joined.
            return TimedPhase(dt, half, State::Stop, [&](float p) {
                node()->anchoredPosition = engine::Vec2::Lerp(mid, end, p);
                node()->localScale = kit::anim::SmoothLerp(swollen, originalScale, p);
            });
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            return 0;
    }
    return 0;
}
