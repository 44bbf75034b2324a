#pragma once
// Dodge afterimages: copies of the main body flash in at offsets around it, one after another,
// while the body itself fades out and back.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "kit/anim/time_carrying_effect.h"

class DodgeBlink : public kit::anim::TimeCarryingEffect<DodgeBlink> {
    INKBLADE_COMPONENT(DodgeBlink)
    friend TimeCarryingEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Blink = 2, Stop = 3 };

    State state = State::Static;
    float duration = 0.2f;
    int32_t blinkTimes = 2;
    float blinkOffsetLowerLimit = 20;
    float blinkOffsetUpperLimit = 30;
    engine::Ref<engine::Node> mainBody;
    std::vector<engine::Ref<engine::Node>> shadows;  // the copies of the running blink
    engine::Callback<void()> callback;               // once

    void Play(std::function<void()> cb = nullptr);

  protected:
    void OnDestroy() override { ClearShadows(); }

  private:
    float StepPhase(float dt);
    void MakeShadows();
    void ClearShadows();
    void ApplyAlphas();
};
