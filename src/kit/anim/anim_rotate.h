#pragma once
// Rotation tweens over the local Euler angles, in degrees.
#include "kit/anim/anim_locus.h"
#include "kit/anim/anim_params.h"

class AnimRotate : public AnimLocus<&engine::Node::localEulerAngles> {
  public:
    using AnimMSR::Run;
    AnimRotate() : AnimLocus({0, 0, 0}, {1, 1, 1}) {}

    // Sets the angles to `start`; when the node reports them in another form (normalised), `end`
    // moves by the same amount so the turn keeps its size and direction.
    void ResetTransform() override;
};

class RotateElastic : public AnimRotate {
    INKBLADE_COMPONENT(RotateElastic)
  public:
    AnimParams::Elastic_Mode elasticMode = AnimParams::Elastic_Mode::No;
    float ratio = 0.2f;
    void Transforming(float progression) override;
};
