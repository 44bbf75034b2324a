/*
 * Fades alpha from one value to another through Prepare, Transforming and Stop. Run(), Play() and
 * Reverse() all go through Begin(), which fixes the direction for this run and shows the node;
 * StepPhase then waits, fades and reports.
 */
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
    // The direction is kept apart from `start` and `end`, so Reverse() leaves the configured route
    // as it was.
    realStart = from;
    realEnd = to;
    // The alpha is set before the node is activated, so it does not appear with its old alpha.
    ApplyAlpha(from);
    node()->SetActive(true);
}

void SimpleFadeUGUI::Run() {
    Begin(start, end);
}

void SimpleFadeUGUI::Play(std::function<void()> cb) {
    // Replaces the callback even when the argument is null, while Play() without arguments keeps
    // it.
    callback = std::move(cb);
    Run();
}

void SimpleFadeUGUI::Reverse(std::function<void()> cb) {
    callback = std::move(cb);
    Begin(end, start);
}

void SimpleFadeUGUI::Interrupt() {
    // Returns to `start` even in a reversed run, and calls neither callback.
    ApplyAlpha(start);
    state = State::Static;
}

void SimpleFadeUGUI::Start() {
    if (bRunAwake) Run();
}

float SimpleFadeUGUI::StepPhase(float dt) {
    switch (state) {
        case State::Static:
            return 0;
        case State::Prepare:
            return WaitPhase(dt, delayTime, State::Transforming,
                             [this] { kit::anim::InvokeOnce(precedeAction); });
        case State::Transforming:
            // Ends only once the clock is past the duration, not on reaching it as a TimedPhase
            // does: a fade that lands exactly on its end still counts as fading until the next
            // frame.
            timeCount += dt;
            ApplyAlpha(kit::anim::SmoothLerp(realStart, realEnd,
                                             kit::anim::Progress(timeCount, duration)));
            if (timeCount > duration || duration <= 0) {
                // With a duration of 0.5 and a clock at 0.52, 0.02 s is passed on, which lets Stop
                // run in the same frame.
                float rest = timeCount - duration;
                EnterPhase(State::Stop);
                return rest > 0 ? rest : 0;
            }
            return 0;
        case State::Stop:
            state = State::Static;
            // The callback runs before the node is destroyed, so it can still use it.
            kit::anim::InvokeOnce(callback);
            if (bDestroyWhenStop) kit::anim::DestroyNow(node());
            return 0;
    }
    return 0;
}
