#pragma once
// The plainest movers: SimpleMove drifts at a constant velocity; SimpleScale scales linearly
// from `start` to `end` once, after a delay.
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/base_animation.h"

class SimpleMove : public BaseAnimation {
    INKBLADE_COMPONENT(SimpleMove)
  public:
    float speed = 0;
    engine::Vec2 direction{0, 1};

  protected:
    void Update(float dt) override;
};

class SimpleScale : public BaseAnimation {
    INKBLADE_COMPONENT(SimpleScale)
  public:
    bool bPlayAwake = true;
    float delayTime = 0;
    engine::Vec3 start{0, 0, 0};
    engine::Vec3 end{1, 1, 1};
    float duration = 1;
    engine::Callback<void()> callback;  // once
    float timeCount = 0;
    bool bRun = false;

    void Play(std::function<void()> cb = nullptr);
    bool isPlaying() const { return bRun; }

  protected:
    void Start() override;
    void Update(float dt) override;
};
