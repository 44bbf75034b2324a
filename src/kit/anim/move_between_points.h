#pragma once
// Back-and-forth movers: MoveFromOnePointToAnother shuttles between two points at a speed for a
// number of legs; MoveGoAndBack goes out, rests, comes back, rests, for as long as it plays.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/anim_params.h"
#include "kit/anim/frame_stepped_effect.h"

class MoveFromOnePointToAnother : public kit::anim::FrameSteppedEffect<MoveFromOnePointToAnother> {
    INKBLADE_COMPONENT(MoveFromOnePointToAnother)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Move = 3, Stop = 4 };

    State state = State::Static;
    float delayDuration = 0;
    float moveSpeed = 10;  // units per second
    bool bPlayAwake = true;
    engine::Vec2 pointA, pointB;
    int32_t moveTimes = 0;              // legs to run; 0 or less: no end
    engine::Callback<void()> callback;  // once, after the last leg
    int32_t legsDone = 0;

    void Play() { state = State::Play; }
    void Stop() { state = State::Static; }

  protected:
    void Start() override;

  private:
    void StepPhase(float dt);
    bool towardsB_ = true;
};

class MoveGoAndBack : public kit::anim::FrameSteppedEffect<MoveGoAndBack> {
    INKBLADE_COMPONENT(MoveGoAndBack)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Prepare = 1,
        Delay = 2,
        Play = 3,
        Go = 4,
        GoStay = 5,
        Back = 6,
        BackStay = 7
    };

    State state = State::Static;
    float delayDuration = 0;
    bool bSmoothMove = true;  // else elastic
    engine::Vec2 goToPosition, backToPosition;
    float goDuration = 2;
    float goStayDuration = 0.2f;
    float backDuration = 2;
    float backStayDuratoin = 0.2f;
    AnimParams::Elastic_Mode elasticMode = AnimParams::Elastic_Mode::End;
    float elasticRatio = 0.08f;

    void Play() { state = State::Prepare; }
    void Stop() { state = State::Static; }

  private:
    void StepPhase(float dt);
    void Leg(engine::Vec2 from, engine::Vec2 to, float duration);
};
