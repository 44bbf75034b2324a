#pragma once
// Scale tweens of the node's local scale, on three curves.
#include "kit/anim/anim_locus.h"
#include "kit/anim/anim_params.h"

class AnimScale : public AnimLocus<&engine::Node::localScale> {
  public:
    AnimScale() : AnimLocus({0, 0, 1}, {1, 1, 1}) {}

    void ResetTransform() override;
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
