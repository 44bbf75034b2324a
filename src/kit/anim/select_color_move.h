#pragma once
// A highlight that runs along a list of nodes, slows onto a chosen one, holds, then reports it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "kit/anim/base_animation.h"

class SelectColorMove : public BaseAnimation {
    INKBLADE_COMPONENT(SelectColorMove)
  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Transforming = 2,
        HoldUp = 3,
        PublishResult = 4,
        Stop = 5
    };

    bool bTestPlay = false;
    State state = State::Static;
    float timeCount = 0;
    std::vector<engine::Ref<engine::Node>> nodeList;
    engine::Color dormantColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color activeColor{1, 1, 1, 1};
    float gap = 0.24f;  // seconds per step
    float holdUpTime = 0.36f;
    int32_t rounds = 1;  // full laps before it may stop
    int32_t resultIndex = 0;
    int32_t currentIndex = 0;
    std::function<void(int32_t)> resultCallback;  // once

    void Play(int32_t result, std::function<void(int32_t)> callback);
    bool isPlaying() const { return state != State::Static; }

  protected:
    void Update(float dt) override;

  private:
    void Highlight(int32_t index);
    int32_t stepsLeft_ = 0;
};
