#pragma once
// Actions that run after their own delays (the basic attack's delayed strikes).
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "kit/anim/base_animation.h"

class ActionWithDelayTime {
  public:
    bool bCalled = false;
    std::function<void()> action;
    float delayTime = 0;
    // The object the action works on, when it has one: once that is destroyed the action is
    // skipped and dropped, so a lambda holding it never runs against a dead object.
    engine::Ref<engine::Object> owner;

    ActionWithDelayTime() = default;
    ActionWithDelayTime(std::function<void()> a, float delay, engine::Ref<engine::Object> o = {})
        : action(std::move(a)), delayTime(delay), owner(std::move(o)) {}
    // True once the action is done with: it has run (now or before), or its owner is gone. An
    // entry without an action stays pending.
    bool TryExecuteAction(float deltaTime);
    bool ownerGone() const { return owner.Token() && !owner; }
};

class DelayExecute : public BaseAnimation {
    INKBLADE_COMPONENT(DelayExecute)
  public:
    std::vector<ActionWithDelayTime> actions;

    DelayExecute() = default;
    // A clone starts with nothing queued: the actions were bound for the original.
    DelayExecute(const DelayExecute& o) : BaseAnimation(o) {}

    void AddAction(ActionWithDelayTime action) { actions.push_back(std::move(action)); }

  protected:
    void Update(float dt) override;
};
