#include "kit/anim/pop_out_then_storage_to.h"

#include "engine/core/random.h"
#include "kit/anim/anim_math.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/effect_common.h"

using Mode = AnimParams::Elastic_Mode;

void PopOutThenStorageTo::Play() {
    engine::Vec2 o = moveStartPositionOffset;
    moveStartPosition = node()->anchoredPosition + engine::Vec2{engine::Random::Range(-o.x, o.x),
                                                                engine::Random::Range(-o.y, o.y)};
    node()->anchoredPosition = moveStartPosition;
    node()->localScale = originalScale;
    originalAlpha = Alpha();
    state = State::Play;
}

void PopOutThenStorageTo::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Play();
    }
    if (state == State::Static) return;
    timeCount += DeltaTime();
    auto next = [this](State s) {
        state = s;
        timeCount = 0;
    };
    switch (state) {
        case State::Play:
            next(State::Delay);
            break;
        case State::Delay:
            if (timeCount >= delayDuration) {
                next(State::PopOut);
                kit::anim::InvokeOnce(callbackWhenPlay);
            }
            break;
        case State::PopOut:
            node()->localScale = AnimParams::ElasticTransform(
                originalScale, popOutScale, kit::anim::Progress(timeCount, popOutDuration), 0.08f,
                Mode::Both, true);
            if (timeCount >= popOutDuration) next(State::Stay);
            break;
        case State::Stay:
            if (timeCount >= stayDuration) next(State::MoveAndScale);
            break;
        case State::MoveAndScale: {
            float p = kit::anim::Progress(timeCount, moveDuration);
            node()->anchoredPosition = AnimParams::ElasticTransform(
                moveStartPosition, moveEndPosition, p, 0.08f, Mode::Start, false);
            node()->localScale = kit::anim::SmoothLerp(popOutScale, moveTargetScale, p);
            if (timeCount >= moveDuration) {
                next(State::FadeOut);
                kit::anim::InvokeOnce(callbackWhenStopMove);
            }
            break;
        }
        case State::FadeOut:
            SetAlphaRecursive(kit::anim::SmoothLerp(
                originalAlpha, 0.f, kit::anim::Progress(timeCount, fadeOutDuration)));
            if (timeCount >= fadeOutDuration) next(State::Stop);
            break;
        case State::Stop:
            next(State::Static);
            if (bDestroyWhenFinish) kit::anim::DestroyNow(node());
            break;
        case State::Static:
            break;
    }
}
