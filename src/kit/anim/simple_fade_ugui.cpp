#include "kit/anim/simple_fade_ugui.h"

#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"

void SimpleFadeUGUI::ApplyAlpha(float a) {
    if (bRecurse)
        SetAlphaRecursive(a);
    else
        Alpha(a);
}

void SimpleFadeUGUI::Begin(float from, float to) {
    EnterPhase(State::Prepare);
    realStart = from;
    realEnd = to;
    ApplyAlpha(from);
    node()->SetActive(true);
}

void SimpleFadeUGUI::Run() {
    Begin(start, end);
}

void SimpleFadeUGUI::Play(std::function<void()> cb) {
    callback = std::move(cb);
    Run();
}

void SimpleFadeUGUI::Reverse(std::function<void()> cb) {
    callback = std::move(cb);
    Begin(end, start);
}

void SimpleFadeUGUI::Interrupt() {
    ApplyAlpha(start);
    state = State::Static;
}

void SimpleFadeUGUI::Start() {
    if (bRunAwake) Run();
}

float SimpleFadeUGUI::StepPhase(float dt) {
    bool done = false;
    float rest = 0;
    switch (state) {
        case State::Static:
            return 0;
        case State::Prepare:
            rest = kit::anim::Consume(timeCount, dt, delayTime, done);
            if (!done) return 0;
            EnterPhase(State::Transforming);
            kit::anim::InvokeOnce(precedeAction);
            return rest;
        case State::Transforming:
            timeCount += dt;
            ApplyAlpha(kit::anim::SmoothLerp(realStart, realEnd,
                                             kit::anim::Progress(timeCount, duration)));
            if (timeCount > duration || duration <= 0) {
                rest = timeCount - duration;
                EnterPhase(State::Stop);
                return rest > 0 ? rest : 0;
            }
            return 0;
        case State::Stop:
            state = State::Static;
            kit::anim::InvokeOnce(callback);
            if (bDestroyWhenStop) kit::anim::DestroyNow(node());
            return 0;
    }
    return 0;
}
