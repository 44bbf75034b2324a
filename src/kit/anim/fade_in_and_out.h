#pragma once
// A breathing (looping) or one-shot fade of the node's subtree between two alphas, resuming from
// wherever the current alpha lies in the range. It can also mirror another FadeInAndOut.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "kit/anim/frame_stepped_effect.h"

class FadeInAndOut : public kit::anim::FrameSteppedEffect<FadeInAndOut> {
    INKBLADE_COMPONENT(FadeInAndOut)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        FadeIn = 3,
        StayIn = 4,
        FadeOut = 5,
        StayOut = 6,
        Stop = 7
    };

    State state = State::Static;
    // Computes the alpha without applying it (others mirror it through workingScript).
    bool bCaculateOnly = false;
    float currentNodeAlpha = 1;
    engine::Ref<FadeInAndOut> workingScript;
    engine::Vec2 fadeRange{0, 1};  // min, max
    float delayDuration = 0.2f;
    float fadeInDuration = 0.8f;
    float stayInDuration = 0.5f;
    float fadeOutDuration = 0.5f;
    float stayOutDuration = 0;
    bool bRunAwake = true;
    bool bJustPlayOnce = false;
    bool bFadeInFirst = false;
    bool bDestoryWhenFinished = false;
    engine::Callback<void()> fadeInEndCallback_Once;

    void SetAlpha(float alpha);
    void Play();
    void Stop() { state = State::Static; }

    void CopyFrom(const FadeInAndOut& anim);
    void FadeRange(float min, float max);
    void SetDelayDuration(float d) { delayDuration = d; }
    void SetFadeDuration(float delay, float fadeIn, float stayIn, float fadeOut, float stayOut);
    void SetStayInDuration(float d) { stayInDuration = d > 0 ? d : 0; }
    void RunWhenAwakeOrNot(bool b) { bRunAwake = b; }
    void JustPlayOnceOrNot(bool b) { bJustPlayOnce = b; }
    void FadeInFirstOrNot(bool b) { bFadeInFirst = b; }
    void SetFadeInEndCallback_Once(std::function<void()> cb) {
        fadeInEndCallback_Once = std::move(cb);
    }
    void SetWorkingScript(FadeInAndOut* script) { workingScript = script; }
    void ClearWorkingScript() { workingScript = nullptr; }
    float MinAlpha() const;
    float MaxAlpha() const;
    engine::Vec2 AlphaRange() const { return {MinAlpha(), MaxAlpha()}; }
    float CurrentNodeAlpha() const { return currentNodeAlpha; }

  protected:
    void Start() override;
    // A mirror follows its working script instead of stepping its own phases.
    void Update(float dt) override;

  private:
    void StepPhase(float dt);
};
