/*
 * Both timers add DeltaTime() to a count while bRun is set, pass the missing time to WakeAfter,
 * and clear bRun before running their action.
 */
#include "kit/anim/timers.h"

#include "kit/anim/effect_common.h"

void DestroyTimer::Play(float delayTime, std::function<void()> cb) {
    duration = delayTime;
    callback = std::move(cb);
    Run();
}

void DestroyTimer::Start() {
    if (bRunAwake) Run();
}

void DestroyTimer::Update(float) {
    if (!bRun) return;
    timeCount += DeltaTime();
    if (timeCount < duration) {
        WakeAfter(duration - timeCount);
        return;
    }
    // Cleared before the callback, so a callback that calls Run() sets it again, yet the node
    // removal below still follows.
    bRun = false;
    kit::anim::InvokeOnce(callback);
    kit::anim::DestroyAtFrameEnd(node());
}

void SingleEventTimer::Run(float wTime, std::function<void()> a) {
    waitTime = wTime;
    action = std::move(a);
    bRun = true;
}

void SingleEventTimer::Update(float) {
    if (!bRun) return;
    timeCount += DeltaTime();
    if (timeCount < waitTime) {
        WakeAfter(waitTime - timeCount);
        return;
    }
    bRun = false;
    kit::anim::InvokeOnce(action);
}
