#pragma once
// A lunge: winds up and strikes towards a target, then springs back to where it started.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/time_carrying_effect.h"

class AttackShake : public kit::anim::TimeCarryingEffect<AttackShake> {
    INKBLADE_COMPONENT(AttackShake)
    friend TimeCarryingEffect;

  public:
    enum class Attack_Shake_State : int32_t {
        Static = 0,
        Play = 1,
        Attack = 2,
        Back = 3,
        Stop = 4
    };
    enum class Route_Mode : int32_t {
        TargetPosition = 0,      // end = the given position
        TargetNode = 1,          // end = the target node's anchored position
        EdgeOfTargetNode = 2,    // stop short of the target by both half sizes minus edgeOffset
        StartAndEndPosition = 3  // both ends given
    };

    Attack_Shake_State state = Attack_Shake_State::Static;
    Route_Mode routeMode = Route_Mode::EdgeOfTargetNode;
    float oneWayCost = 0.08f;  // per leg
    float elasticRatio = 0.08f;
    bool bSetAsLastSibling = true;
    float edgeOffset = 0;
    engine::Vec2 startPosition, endPosition;
    engine::Ref<engine::Node> targetNode;
    engine::Callback<void()> attackCallback;  // once, at the end of the lunge
    engine::Callback<void()> backCallback;    // once, at the end of the return

    void Play() { state = Attack_Shake_State::Play; }
    void Play(engine::Vec2 targetPosition);
    void Play(engine::Node* target);
    void Play(engine::Vec2 start, engine::Vec2 end);

  private:
    float StepPhase(float dt);
    // One way of the lunge, `atEnd` run once when it is over.
    float Leg(float dt, engine::Vec2 from, engine::Vec2 to, AnimParams::Elastic_Mode mode,
              Attack_Shake_State next, std::function<void()>& atEnd);
    void ComputeRoute();
};
