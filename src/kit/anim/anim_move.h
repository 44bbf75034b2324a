#pragma once
// Moves the node's anchored position (z ignored) from `start` to `end`, on one of three curves.
#include "kit/anim/anim_msr.h"
#include "kit/anim/anim_params.h"

class AnimMove : public AnimMSR {
  public:
    using AnimMSR::Run;
    engine::Vec3 start{0, 0, 0};
    engine::Vec3 end{0, 0, 0};

    void SetPosition(engine::Vec3 position);
    engine::Vec3 GetPosition() const;

    void ResetTransform() override;
    void SwapStartEnd() override { std::swap(start, end); }

    virtual void SetOffset(engine::Vec3 offset, Action callback, bool interruptCurrent);
    virtual void SetRoute(engine::Vec3 start, engine::Vec3 end, Action callback);
    virtual void SetRoute(engine::Vec3 start, engine::Vec3 end, float delayTime, Action callback);
    virtual void SetTarget(engine::Vec3 end, Action callback, bool interruptCurrent);
    // The interrupting form starts at once and does not store the delay.
    virtual void SetTarget(engine::Vec3 end, float delayTime, Action callback,
                           bool interruptCurrent);
    void ForceToEnd();
};

class MoveLinear : public AnimMove {
    INKBLADE_COMPONENT(MoveLinear)
  public:
    void Transforming(float progression) override;
};

class MoveSmooth : public AnimMove {
    INKBLADE_COMPONENT(MoveSmooth)
  public:
    void Transforming(float progression) override;
};

// Not clamped at zero: positions may swing to either side.
class MoveElastic : public AnimMove {
    INKBLADE_COMPONENT(MoveElastic)
  public:
    AnimParams::Elastic_Mode elasticMode = AnimParams::Elastic_Mode::No;
    AnimParams::Elastic_Size_Mode elasticSizeMode = AnimParams::Elastic_Size_Mode::Ratio;
    float ratio = 0.08f;      // with Ratio: a fraction of the distance
    float elasticValue = 10;  // with Value: a length
    void Transforming(float progression) override;
};
