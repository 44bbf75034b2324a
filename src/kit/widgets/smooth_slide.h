#pragma once
// Slides a node's anchored position from where it is to a target along the smoothstep curve, then
// calls back. The carousel and the page controller move their containers with it; it answers the
// same calls (SetOffset, SetRoute, ForceToEnd) as the animation kit's smooth move.
#include <functional>

#include "engine/core/math.h"
#include "kit/widgets/base_node.h"

class SmoothSlide : public BaseNode {
    INKBLADE_COMPONENT(SmoothSlide)
  public:
    float duration = 0.1f;  // seconds

    // Moves by `offset` from the current position. Interrupting stops a move in progress where
    // it is (its callback runs); otherwise a move in progress is retargeted.
    void SetOffset(engine::Vec3 offset, std::function<void()> callback, bool interruptCurrent);
    // Jumps to `start`, then moves to `end`.
    void SetRoute(engine::Vec3 start, engine::Vec3 end, std::function<void()> callback);
    // Puts the node at the end now and runs the callback.
    void ForceToEnd();
    bool isMoving() const { return moving_; }

  protected:
    void Update(float dt) override;

  private:
    void Begin(engine::Vec2 from, engine::Vec2 to, std::function<void()> callback);
    void Finish();
    void Interrupt();

    engine::Vec2 from_, to_;
    float time_ = 0;
    bool moving_ = false;
    std::function<void()> callback_;
};
