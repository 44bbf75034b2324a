#pragma once
// Two small movers of a phantom: smoothly from a start to a fixed point, or to a node that may
// move on meanwhile. In relative mode (the default) the mover's position is an offset from its
// start, so it is meant to sit in a container whose origin is the start. Each calls its callback
// once on arrival and then removes its node.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/anim/base_animation.h"

class SmoothMove_To_Position : public BaseAnimation {
    INKBLADE_COMPONENT(SmoothMove_To_Position)
  public:
    bool bRelativePosition = true;
    bool bDestroyWhenFinished = true;
    engine::Vec2 startPoint;
    engine::Ref<engine::Node> startObj;
    engine::Vec2 targetPosition;
    float moveDuration = 0;
    std::function<void()> moveCallback;  // once

    void Play(engine::Vec2 start, engine::Node* startNode, engine::Vec2 targetPos, float duration,
              std::function<void()> callback);
    bool isPlaying() const { return playing_; }

  protected:
    void Update(float dt) override;

  private:
    float time_ = 0;
    bool playing_ = false;
};

class SmoothMove_To_Target : public BaseAnimation {
    INKBLADE_COMPONENT(SmoothMove_To_Target)
  public:
    bool bRelativePosition = true;
    bool bDestroyWhenFinished = true;
    engine::Vec2 startPoint;
    engine::Ref<engine::Node> startObj;
    engine::Ref<engine::Node> targetObj;
    float moveDuration = 0;
    std::function<void()> moveCallback;  // once

    void Play(engine::Vec2 start, engine::Node* startNode, engine::Node* target, float duration,
              std::function<void()> callback);
    bool isPlaying() const { return playing_; }

  protected:
    void Update(float dt) override;

  private:
    float time_ = 0;
    bool playing_ = false;
};
