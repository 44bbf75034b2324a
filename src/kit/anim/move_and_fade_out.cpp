/*
 * Flies a node along a straight line and fades it near the end. Every Play overload that has its
 * nodes ends in the plain Play, which places and turns the node at once; alpha is read one step
 * later, in the Play phase, and the flight then runs on the phase clock.
 */
#include "kit/anim/move_and_fade_out.h"

#include <cmath>

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void MoveAndFadeOut::Play() {
    node()->anchoredPosition = start;
    engine::Vec2 d = Delta();
    node()->localEulerAngles.z = std::atan2(d.y, d.x) * engine::kRad2Deg;
    state = State::Play;
}

void MoveAndFadeOut::Play(engine::Vec2 s, engine::Vec2 e) {
    start = s;
    end = e;
    Play();
}

void MoveAndFadeOut::Play(const engine::Node* startObj, const engine::Node* endObj,
                          float startOffset, float endOffset) {
    if (!startObj || !endObj) {
        Log("MoveAndFadeOut: a start or end node is missing on " + node()->name());
        return;
    }
    engine::Vec2 a = startObj->anchoredPosition, b = endObj->anchoredPosition;
    engine::Vec2 u = (b - a).Normalized();  // zero when the two nearly coincide
    // The offsets count along the direction from a to b: for a = (0, 0), b = (100, 0) and offsets
    // 10 and -20 the flight runs from (10, 0) to (80, 0).
    Play(a + u * startOffset, b + u * endOffset);
}

void MoveAndFadeOut::Play(const engine::Node* startObj, const engine::Node* endObj) {
    Play(startObj, endObj, startOffsetDistance, endOffsetDistance);
}

void MoveAndFadeOut::StepPhase(float) {
    switch (state) {
        case State::Play:
            originalScale = node()->localScale;
            originalAlpha = Alpha();
            EnterPhase(State::Transform);
            break;
        case State::Transform: {
            float t = timeCount;
            node()->anchoredPosition =
                kit::anim::SmoothLerp(start, end, kit::anim::Progress(t, moveDuration));
            // Time since the fade began, negative before that. With the defaults it starts at 0.3
            // seconds, so at 0.4 the fade is half through.
            float fadeAt = t - (moveDuration - fadeOutDuration);
            SetAlphaRecursive(kit::anim::SmoothLerp(originalAlpha, 0.f,
                                                    kit::anim::Progress(fadeAt, fadeOutDuration)));
            WaitPhase(moveDuration, State::Stop);
            break;
        }
        case State::Stop:
            Finish(callback, bDestroyWhenFinished, kit::anim::DestroyNow);
            break;
        case State::Static:
            break;
    }
}
