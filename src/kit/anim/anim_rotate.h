#pragma once
// Rotation tweens over the local Euler angles, in degrees.
#include "kit/anim/anim_scale.h"

class AnimRotate : public AnimMSR, public IAnimSetLocus {
  public:
    using AnimMSR::Run;
    engine::Vec3 start{0, 0, 0};
    engine::Vec3 end{1, 1, 1};

    // Sets the angles to `start`; when the node reports them in another form (normalised), `end`
    // moves by the same amount so the turn keeps its size and direction.
    void ResetTransform() override;
    void SwapStartEnd() override { std::swap(start, end); }
    void SetLocus(engine::Vec3 start, engine::Vec3 end, Action callback) override;
    void SetTarget(engine::Vec3 end, Action callback) override;
};

class RotateElastic : public AnimRotate {
    INKBLADE_COMPONENT(RotateElastic)
  public:
    AnimParams::Elastic_Mode elasticMode = AnimParams::Elastic_Mode::No;
    float ratio = 0.2f;
    void Transforming(float progression) override;
};
