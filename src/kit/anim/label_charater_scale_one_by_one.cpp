/*
 * Runs a wave of size tags over a label by rebuilding its string each frame. In the Transform
 * phase the clock becomes a head position, WaveText wraps the characters around it in tags and
 * Show writes the result to the Text component. The stored text is left untouched, so Stop can put
 * the plain string back.
 */
#include "kit/anim/label_charater_scale_one_by_one.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/text/text.h"
#include "kit/anim/anim_math.h"
#include "kit/tools/utf8.h"

namespace {
int32_t Length(const std::string& s) {
    return static_cast<int32_t>(kit::DecodeUtf8(s).size());
}
}  // namespace

void LabelCharaterScaleOneByOne::Play(const std::string& t) {
    text = t;
    Show(text);
    state = State::Play;
}

float LabelCharaterScaleOneByOne::TransformDuration() const {
    int32_t n = Length(text);
    // The rate is picked for the whole text, so with the defaults 5 characters take 0.4 seconds
    // but 6 take only 0.36.
    return static_cast<float>(n) * (n < transformDuration_perCharacter_threshold
                                        ? transformDuration_perCharacter_lessThan_threshold
                                        : transformDuration_perCharacter_moreThan_threshold);
}

std::string LabelCharaterScaleOneByOne::WaveText(int32_t head) const {
    const float rates[5] = {scaleRate_1, scaleRate_2, scaleRate_3, scaleRate_2, scaleRate_1};
    auto chars = kit::DecodeUtf8(text);
    std::string out;
    for (int32_t i = 0; i < static_cast<int32_t>(chars.size()); ++i) {
        // Place within the five-wide window; with head at 0 only the first character is inside, at
        // k = 4.
        int32_t k = i - (head - 4);
        std::string ch(chars[static_cast<size_t>(i)].bytes);
        if (k >= 0 && k < 5) {
            float percent = std::round(rates[k] * 10000.f) / 100.f;
            out += fmt::format("<size={0}%>{1}</size>", percent, ch);
        } else {
            out += ch;
        }
    }
    return out;
}

void LabelCharaterScaleOneByOne::Show(const std::string& s) {
    if (auto* t = node()->GetComponent<engine::Text>()) t->text = s;
}

void LabelCharaterScaleOneByOne::StepPhase(float) {
    switch (state) {
        case State::Play:
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::Transform);
            break;
        case State::Transform: {
            float d = TransformDuration();
            // Five extra positions let the wave leave the text: with 3 characters the last one is
            // still enlarged at head 6 and all are plain at 7.
            int32_t positions = Length(text) + 5;
            auto head = static_cast<int32_t>(kit::anim::Progress(timeCount, d) * positions);
            Show(head >= positions ? text : WaveText(head));
            WaitPhase(d, State::Stop);
            break;
        }
        case State::Stop:
            Show(text);
            Finish();
            break;
        case State::Static:
            break;
    }
}
