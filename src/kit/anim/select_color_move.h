#pragma once
// A highlight that runs along a list of nodes, slows onto a chosen one, holds, then reports it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "kit/anim/frame_stepped_effect.h"

class SelectColorMove : public kit::anim::FrameSteppedEffect<SelectColorMove> {
    INKBLADE_COMPONENT(SelectColorMove)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Transforming = 2,
        HoldUp = 3,
        PublishResult = 4,
        Stop = 5
    };

    State state = State::Static;
    std::vector<engine::Ref<engine::Node>> nodeList;
    engine::Color dormantColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color activeColor{1, 1, 1, 1};
    float gap = 0.24f;  // seconds per step
    float holdUpTime = 0.36f;
    int32_t rounds = 1;  // full laps before it may stop
    int32_t resultIndex = 0;
    int32_t currentIndex = 0;
    engine::Callback<void(int32_t)> resultCallback;  // once

    void Play(int32_t result, std::function<void(int32_t)> callback);

  private:
    void StepPhase(float dt);
    void TestPlay() { Play(resultIndex, resultCallback); }  // the last result again
    void Highlight(int32_t index);
    int32_t stepsLeft_ = 0;
};
