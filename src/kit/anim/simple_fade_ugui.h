#pragma once
// A fade of the node's alpha (its subtree with bRecurse) from `start` to `end`, or back.
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/simple_anim.h"

class SimpleFadeUGUI : public SimpleAnim {
    INKBLADE_COMPONENT(SimpleFadeUGUI)
  public:
    bool bRunAwake = false;
    float start = 1;
    float end = 0;
    float delayTime = 0;
    float duration = 0.5f;
    bool bRecurse = true;
    bool bDestroyWhenStop = false;
    engine::Callback<void()> precedeAction;  // once, when the fade begins after the delay
    engine::Callback<void()> callback;       // once, when it ends
    float realStart = 1, realEnd = 0;        // this run's direction

    void Run() override;
    void Play() { Run(); }
    void Play(std::function<void()> cb);
    void Reverse(std::function<void()> cb);
    void SetRoute(float fromPoint, float toPoint) {
        start = fromPoint;
        end = toPoint;
    }
    void Interrupt();

  protected:
    void Start() override;
    float StepPhase(float dt) override;

  private:
    void Begin(float from, float to);
    void ApplyAlpha(float a);
};
