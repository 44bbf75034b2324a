#pragma once
// Two timers: one that removes its node after a while, one that runs a single action.
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/base_animation.h"

// Counts to `duration`, then runs `callback` and removes the node at the end of the frame.
class DestroyTimer : public BaseAnimation {
    INKBLADE_COMPONENT(DestroyTimer)
  public:
    bool bRunAwake = false;
    bool bRun = false;
    float duration = 1;
    float timeCount = 0;
    engine::Callback<void()> callback;

    void Play(float delayTime, std::function<void()> cb);
    void Run() {
        timeCount = 0;
        bRun = true;
    }
    void Stop() { bRun = false; }

  protected:
    void Start() override;
    void Update(float dt) override;
};

// Runs `action` once its count reaches waitTime. The count is not reset by Run: a new wait
// continues from where earlier runs left it.
class SingleEventTimer : public BaseAnimation {
    INKBLADE_COMPONENT(SingleEventTimer)
  public:
    bool bRun = false;
    float waitTime = 0;
    float timeCount = 0;
    engine::Callback<void()> action;

    void Run(float wTime, std::function<void()> a);
    void Cancel() {
        action = nullptr;
        bRun = false;
    }

  protected:
    void Update(float dt) override;
};
