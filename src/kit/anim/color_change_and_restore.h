#pragma once
// A colour flash of the node's image: blends to changeToColor, then on to restoreColor.
#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "kit/anim/frame_stepped_effect.h"

class ColorChangeAndRestore : public kit::anim::FrameSteppedEffect<ColorChangeAndRestore> {
    INKBLADE_COMPONENT(ColorChangeAndRestore)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        ChangeTo = 4,
        Restore = 5,
        Stop = 6
    };

    State state = State::Static;
    engine::Color32 originalColor{255, 255, 255, 255};
    engine::Color32 changeToColor{255, 0, 0, 255};
    engine::Color32 restoreColor{255, 255, 255, 255};
    float delayDuration = 0;
    float changeToDuration = 0.2f;
    float restoreDuration = 0.2f;
    bool loop = false;
    bool bPlayAwake = false;
    // Once, when a play that does not loop has ended.
    engine::Callback<void()> stopCallback;

    void Play() { state = State::Play; }
    void Play(engine::Color32 origin, engine::Color32 changeTo, engine::Color32 restore);
    // Each channel a + (b - a) * t, truncated to a whole 8-bit value.
    static engine::Color32 Blend(engine::Color32 a, engine::Color32 b, float t);

  protected:
    void Awake() override;

  private:
    void StepPhase(float dt);
    void Apply(engine::Color32 c);
};
