#pragma once
// The elastic scale effect of a role: after a delay, scales the node from one scale to another
// with a small overshoot, then reports the end. It ticks itself, so it runs on while the map is
// paused, as the other effect components do. Disabled when idle, so an idle role costs nothing.
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "kit/tools/base_node.h"

class RoleScaleTween : public BaseNode {
    INKBLADE_COMPONENT(RoleScaleTween)
  public:
    float duration = 0.35f;
    float delay = 0;

    // Starts at `from` (held through the delay) and ends exactly at `to`; `onEnd` runs once.
    void Play(engine::Vec3 from, engine::Vec3 to, std::function<void()> onEnd);
    bool isPlaying() const { return playing_; }

  protected:
    void Update(float dt) override;

  private:
    engine::Vec3 from_, to_;
    float time_ = 0;
    bool playing_ = false;
    engine::Callback<void()> onEnd_;
};
