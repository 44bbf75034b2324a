#pragma once
// Scale and rotation tweens, and the interface that lets callers retarget either kind.
#include "kit/anim/anim_msr.h"
#include "kit/anim/anim_params.h"

class IAnimSetLocus {
  public:
    virtual ~IAnimSetLocus() = default;
    virtual void SetLocus(engine::Vec3 start, engine::Vec3 end, std::function<void()> callback) = 0;
    virtual void SetTarget(engine::Vec3 end, std::function<void()> callback) = 0;
};

class AnimScale : public AnimMSR, public IAnimSetLocus {
  public:
    engine::Vec3 start{0, 0, 1};
    engine::Vec3 end{1, 1, 1};

    void ResetTransform() override;
    void SwapStartEnd() override { std::swap(start, end); }
    void SetLocus(engine::Vec3 start, engine::Vec3 end, Action callback) override;
    void SetTarget(engine::Vec3 end, Action callback) override;
    void ForceToEnd();
    using AnimMSR::Run;
    // Jumps to `start` at once, then runs (or queues).
    void Run(Action callback) override;
};

class ScaleLinear : public AnimScale {
    INKBLADE_COMPONENT(ScaleLinear)
  public:
    void Transforming(float progression) override;
};

class ScaleSmooth : public AnimScale {
    INKBLADE_COMPONENT(ScaleSmooth)
  public:
    void Transforming(float progression) override;
};

// x and y never swing below zero (a negative scale would mirror the node).
class ScaleElastic : public AnimScale {
    INKBLADE_COMPONENT(ScaleElastic)
  public:
    AnimParams::Elastic_Mode elasticMode = AnimParams::Elastic_Mode::No;
    float ratio = 0.08f;
    void Transforming(float progression) override;
};
