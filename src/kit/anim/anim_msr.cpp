/*
 * Advances a small state machine on each update, from Prepare through the delay and the transform
 * to Stop, where the next queued step is started. A request made while busy is stored as a
 * preparation and a list of completion callbacks in two parallel queues, which must grow and
 * shrink together. The running step's callbacks live in a separate list. Interrupting runs the
 * pending actions at once, without the motion.
 */
#include "kit/anim/anim_msr.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace {
const AnimMSR::Action& NoAction() {
    static const AnimMSR::Action none = [] {};
    return none;
}
void InvokeAll(const std::vector<engine::Callback<void()>>& actions) {
    for (const auto& a : actions)
        if (a) a();
}
}  // namespace

// Drops the queue and the pending callbacks without running them, unlike ForceInterrupt; the delay
// and durations keep their values.
void AnimMSR::Reset() {
    state = State::Static;
    animSequence.clear();
    animCallbackSequence.clear();
    callbackSequence.clear();
}

void AnimMSR::InvokeCallback() {
    // Swapped out first: a callback may start the next run, which adds callbacks of its own.
    auto old = std::exchange(callbackSequence, {});
    InvokeAll(old);
}

void AnimMSR::FastClearAnimSequence() {
    // Steps queued by these callbacks stay queued; flushing them too could never end when a
    // callback re-queues itself.
    auto precedes = std::exchange(animSequence, {});
    auto callbacks = std::exchange(animCallbackSequence, {});
    for (size_t i = 0; i < precedes.size(); ++i) {
        if (precedes[i]) precedes[i]();
        if (i < callbacks.size()) InvokeAll(callbacks[i]);
    }
}

void AnimMSR::Initialize() {
    state = State::Static;
    timeCount = 0;
}

void AnimMSR::Play() {
    state = State::Prepare;
}

void AnimMSR::ForceInterrupt() {
    InvokeCallback();
    FastClearAnimSequence();
    Initialize();
    durationJustOneTime = -1;
}

void AnimMSR::Run(Action precede, Action callback, bool interruptCurrent) {
    if (interruptCurrent) {
        ForceInterrupt();
    } else if (state != State::Static) {
        AddAnim(std::move(precede), std::move(callback));
        return;
    }
    if (precede) precede();
    AddCallback(std::move(callback));
    Play();
}

void AnimMSR::ResetTransform() {
    if (node()) node()->SetActive(true);
}

void AnimMSR::Run(Action callback) {
    Run([this] { ResetTransform(); }, std::move(callback), false);
}

void AnimMSR::Run(float delay, Action callback) {
    // Takes effect at once even if the run itself is queued, so a step still waiting out its delay
    // uses the new value too.
    delayTime = delay;
    Run(std::move(callback));
}

void AnimMSR::RunNew(Action callback) {
    Run([this] { ResetTransform(); }, std::move(callback), true);
}

void AnimMSR::Reverse(Action callback) {
    Run(
        [this] {
            // Swapping inside the preparation puts it off until this step starts, so a queued
            // reverse does not turn round the step running before it.
            SwapStartEnd();
            ResetTransform();
        },
        [this, callback = std::move(callback)] {
            // The ends are restored before the caller's callback, which therefore sees the
            // original `start` and `end`.
            SwapStartEnd();
            if (callback) callback();
        },
        false);
}

// Freezes the node where it is; pending callbacks and queued steps are kept but not run.
void AnimMSR::Stop() {
    state = State::Static;
}

void AnimMSR::AddAnim(Action precede, Action callback) {
    if (!precede) return;
    animSequence.push_back(std::move(precede));
    AddCallback(std::move(callback));
}

void AnimMSR::AddCallback(Action callback) {
    // A step without a callback still needs an entry, or the two queues would no longer line up.
    if (!callback) callback = NoAction();
    // With no queued step the callback belongs to the running one. With two steps and one list (n
    // = 2, m = 1) it opens the second step's list; a further one finds n = m = 2 and joins that
    // list.
    size_t n = animSequence.size(), m = animCallbackSequence.size();
    if (n == 0) {
        callbackSequence.push_back(std::move(callback));
    } else if (n == m + 1) {
        animCallbackSequence.push_back({std::move(callback)});
    } else if (n == m) {
        animCallbackSequence.back().push_back(std::move(callback));
    } else {
        engine::Log::Debug("Error : animCallbackSequence.Count > animSequence.Count + 1");
    }
}

void AnimMSR::OnEnable() {
    if (playWhileEnable) Play();
}

void AnimMSR::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Run(Action{});
    }
    Step();
}

void AnimMSR::Step() {
    switch (state) {
        case State::Prepare:
            state = State::Play;
            timeCount = 0;
            break;
        case State::Play:
            timeCount += DeltaTime();
            if (timeCount >= delayTime) {
                state = State::Transforming;
                // The excess is dropped: with a delay of 0.25 and frames of 0.1, the transform
                // starts from zero at 0.3.
                timeCount = 0;
            }
            break;
        case State::Transforming: {
            timeCount += DeltaTime();
            float d = durationJustOneTime > 0 ? durationJustOneTime : duration;
            if (timeCount >= d) {
                state = State::Stop;
                if (durationJustOneTime > 0) durationJustOneTime = -1;
            }
            // A phase of no length applies its end at once instead of dividing by zero.
            Transforming(d > 0 ? std::min(timeCount / d, 1.f) : 1.f);
            break;
        }
        case State::Stop:
            // Idle before the callbacks, so a Run made by one of them starts at once instead of
            // queueing.
            state = State::Static;
            InvokeCallback();
            // A callback may have destroyed this component, and then no queued step may start.
            if (IsDestroyed()) return;
            if (!animSequence.empty()) {
                callbackSequence = animCallbackSequence.empty()
                                       ? std::vector<engine::Callback<void()>>{}
                                       : animCallbackSequence.front();
                Action precede = std::move(animSequence.front());
                animSequence.erase(animSequence.begin());
                if (!animCallbackSequence.empty())
                    animCallbackSequence.erase(animCallbackSequence.begin());
                if (precede) precede();
                Play();
            }
            break;
        case State::Static:
            break;
    }
}
