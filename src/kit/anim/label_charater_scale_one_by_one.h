#pragma once
// A wave of enlarged characters running through a text, then the plain text again.
#include <cstdint>
#include <string>

#include "kit/anim/frame_stepped_effect.h"

class LabelCharaterScaleOneByOne
    : public kit::anim::FrameSteppedEffect<LabelCharaterScaleOneByOne> {
    INKBLADE_COMPONENT(LabelCharaterScaleOneByOne)
    friend FrameSteppedEffect;

  public:
    enum class State : int32_t { Static = 0, Play = 1, Delay = 2, Transform = 3, Stop = 4 };

    State state = State::Static;
    int32_t transformDuration_perCharacter_threshold = 6;
    float transformDuration_perCharacter_lessThan_threshold = 0.08f;
    float transformDuration_perCharacter_moreThan_threshold = 0.06f;
    float scaleRate_1 = 1.06f;
    float scaleRate_2 = 1.18f;
    float scaleRate_3 = 1.44f;
    float delayDuration = 0;
    std::string text;  // the plain text being animated

    void Play(const std::string& text);
    float TransformDuration() const;
    // The text with the wave's head at `head` (characters head-4 .. head enlarged).
    std::string WaveText(int32_t head) const;

  private:
    void StepPhase(float dt);
    void TestPlay() { Play(text); }  // the text it has
    void Show(const std::string& s);
};
