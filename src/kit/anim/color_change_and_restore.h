#pragma once
// A colour flash of the node's image: blends to changeToColor, then on to restoreColor.
#include <cstdint>

#include "kit/anim/base_animation.h"

class ColorChangeAndRestore : public BaseAnimation {
    INKBLADE_COMPONENT(ColorChangeAndRestore)
  public:
    enum class State : int32_t {
        Static = 0,
        Play = 1,
        Delay = 2,
        ChangeTo = 4,
        Restore = 5,
        Stop = 6
    };

    bool bTestPlay = false;
    State state = State::Static;
    float timeCount = 0;
    engine::Color32 originalColor{255, 255, 255, 255};
    engine::Color32 changeToColor{255, 0, 0, 255};
    engine::Color32 restoreColor{255, 255, 255, 255};
    float delayDuration = 0;
    float changeToDuration = 0.2f;
    float restoreDuration = 0.2f;
    bool loop = false;
    bool bPlayAwake = false;

    void Play() { state = State::Play; }
    void Play(engine::Color32 origin, engine::Color32 changeTo, engine::Color32 restore);
    bool isPlaying() const { return state != State::Static; }
    // Each channel a + (b - a) * t, truncated to a whole 8-bit value.
    static engine::Color32 Blend(engine::Color32 a, engine::Color32 b, float t);

  protected:
    void Awake() override;
    void Update(float dt) override;

  private:
    void Apply(engine::Color32 c);
};
