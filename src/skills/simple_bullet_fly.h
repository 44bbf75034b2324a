#pragma once
// A flying object: from a start point to a node that may move meanwhile, along a smooth curve;
// on arrival a callback, then it removes itself (or hands itself to a destroy function).
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class SimpleBulletFly : public BaseNode {
    INKBLADE_COMPONENT(SimpleBulletFly)
  public:
    float flyDuration = 1;
    float fly_accSpeed = 1;
    bool bDestroyWhenFlyToTarget = true;
    engine::Vec2 attackOccurPosition;
    engine::Ref<engine::Node> target;
    std::function<void()> callback;
    std::function<void()> destroyFunction;
    bool bPlaying = false;
    float timeCount = 0;

    void Play_For_Node(engine::Vec2 attackPosition, engine::Node* target,
                       std::function<void()> callback, std::function<void()> destroyFunc);
    // The same, with the flight as long as the node's first animation clip (at its speed).
    void Play_For_FrameAnimation(engine::Vec2 attackPosition, engine::Node* target,
                                 const std::string& animStateName, std::function<void()> callback);

  protected:
    void Update(float dt) override;

  private:
    void DestroySelf();
};
