#include "kit/anim/delay_execute.h"

bool ActionWithDelayTime::TryExecuteAction(float deltaTime) {
    if (delayTime > 0) delayTime -= deltaTime;
    if (bCalled || ownerGone()) return true;
    if (delayTime <= 0 && action) {
        bCalled = true;
        action();
        return true;
    }
    return false;
}

void DelayExecute::Update(float) {
    if (actions.empty()) return;
    float dt = DeltaTime();
    // Actions may add actions (or destroy this node); walk a list of our own and keep what
    // they add after the entries still pending.
    auto current = std::move(actions);
    actions.clear();
    std::vector<ActionWithDelayTime> pending;
    for (auto& entry : current) {
        if (!entry.TryExecuteAction(dt)) pending.push_back(std::move(entry));
        if (IsDestroyed()) return;
    }
    for (auto& added : actions)
        pending.push_back(std::move(added));
    actions = std::move(pending);
    for (const auto& entry : actions)
        WakeAfter(entry.delayTime);
}
