#include "kit/anim/die_move_up_and_fade_out.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

void DieMoveUpAndFadeOut::Play(std::function<void()> cb) {
    if (cb) callback = std::move(cb);
    state = State::Play;
}

float DieMoveUpAndFadeOut::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    switch (state) {
        case State::Static:
            return 0;
        case State::Play:
            startPosition = node()->anchoredPosition;
            if (bAutoGetOriginalAlpha) originalAlpha = Alpha();
            EnterPhase(State::Transform);
            return dt;
        case State::Transform: {
            rest = kit::anim::Consume(timeCount, dt, duration, done);
            float p = kit::anim::Progress(timeCount, duration);
            node()->anchoredPosition =
                AnimParams::SmoothTransform(startPosition, engine::Vec3(startPosition + offset), p);
            SetAlphaRecursive(kit::anim::SmoothLerp(originalAlpha, 0.f, p));
            node()->localScale =
                kit::anim::SmoothLerp(originalScale, originalScale * targetScale, p);
            if (done) EnterPhase(State::Stop);
            return rest;
        }
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            if (destroyWhenFinish) kit::anim::DestroyAtFrameEnd(node());
            return 0;
    }
    return 0;
}
