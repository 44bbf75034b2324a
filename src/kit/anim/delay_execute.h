#pragma once
// Actions that run after their own delays (the basic attack's delayed strikes).
#include <functional>
#include <vector>

#include "kit/anim/base_animation.h"

class ActionWithDelayTime {
  public:
    bool bCalled = false;
    std::function<void()> action;
    float delayTime = 0;

    ActionWithDelayTime() = default;
    ActionWithDelayTime(std::function<void()> a, float delay)
        : action(std::move(a)), delayTime(delay) {}
    // True once the action has run (now or before); an entry without an action stays pending.
    bool TryExecuteAction(float deltaTime);
};

class DelayExecute : public BaseAnimation {
    INKBLADE_COMPONENT(DelayExecute)
  public:
    std::vector<ActionWithDelayTime> actions;

    void AddAction(ActionWithDelayTime action) { actions.push_back(std::move(action)); }

  protected:
    void Update(float dt) override;
};
