#pragma once
// Retargeting for the tweens that drive one Vec3 member of the node (scale, rotation): the two
// ends, swapping them, and setting a new route or target from the current pose.
#include <functional>
#include <utility>

#include "engine/core/node.h"
#include "kit/anim/anim_msr.h"

class IAnimSetLocus {
  public:
    virtual ~IAnimSetLocus() = default;
    virtual void SetLocus(engine::Vec3 start, engine::Vec3 end, std::function<void()> callback) = 0;
    virtual void SetTarget(engine::Vec3 end, std::function<void()> callback) = 0;
};

template <engine::Vec3 engine::Node::*Driven>
class AnimLocus : public AnimMSR, public IAnimSetLocus {
  public:
    engine::Vec3 start;
    engine::Vec3 end;

    void SwapStartEnd() override { std::swap(start, end); }
    // Puts the node at `s` first, then heads for `e` from there.
    void SetLocus(engine::Vec3 s, engine::Vec3 e, Action callback) override {
        if (node()) node()->*Driven = s;
        SetTarget(e, std::move(callback));
    }
    void SetTarget(engine::Vec3 e, Action callback) override {
        if (node()) start = node()->*Driven;
        end = e;
        Run(std::move(callback));
    }

  protected:
    AnimLocus(engine::Vec3 s, engine::Vec3 e) : start(s), end(e) {}
};
