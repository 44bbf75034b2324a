#pragma once
// Move, scale, rotate: drives one node property from `start` to `end` over `duration` after
// `delayTime`, through a small state machine, and runs completion callbacks. Requests that
// arrive while busy queue up and play one after another. Subclasses pick the property and curve.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "kit/anim/base_animation.h"

class AnimMSR : public BaseAnimation {
  public:
    using Action = std::function<void()>;
    enum class State : int32_t { Static = 0, Prepare = 1, Play = 2, Transforming = 3, Stop = 4 };

    bool bTestPlay = false;
    // The preparation action of each queued step, and its completion callbacks in parallel.
    // Bound for this component: a clone keeps the steps but none of their actions (see
    // engine/core/callback.h).
    std::vector<engine::Callback<void()>> animSequence;
    std::vector<std::vector<engine::Callback<void()>>> animCallbackSequence;
    // Completion callbacks of the step running now.
    std::vector<engine::Callback<void()>> callbackSequence;
    bool playWhileEnable = false;
    float delayTime = 0;  // persists: every later run waits the last delay set
    float duration = 0.1f;
    float durationJustOneTime = -1;  // > 0: the length of the next transform phase only
    State state = State::Static;
    float timeCount = 0;

    virtual void Reset();
    virtual void InvokeCallback();
    // Runs every queued step's preparation and callbacks without playing it, then empties the
    // queue.
    virtual void FastClearAnimSequence();
    virtual void Initialize();
    virtual void Play();
    virtual void ForceInterrupt();
    virtual void Run(Action precede, Action callback, bool interruptCurrent);
    virtual void Transforming(float progression) = 0;
    virtual void SwapStartEnd() = 0;
    virtual void ResetTransform();
    virtual void Run(Action callback);
    virtual void Run(float delayTime, Action callback);
    virtual void RunNew(Action callback);
    // Plays from end back to start; start and end are restored when it completes.
    virtual void Reverse(Action callback);
    virtual void Stop();

    void AddAnim(Action precede, Action callback);
    void AddCallback(Action callback);
    void SetDurationOneTime(float djo) { durationJustOneTime = djo; }
    bool isWorking() const { return state != State::Static; }
    bool isPlaying() const { return state != State::Static; }

  protected:
    void OnEnable() override;
    void Update(float dt) override;
    void Step();
};
