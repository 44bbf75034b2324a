/*
 * Blends an image's colour in two timed legs, from the original colour to the changed one and from
 * there to the restore colour. The image keeps its own colour through the delay, since the first
 * write comes with the first leg.
 */
#include "kit/anim/color_change_and_restore.h"

#include "engine/render/image.h"
#include "kit/anim/anim_math.h"

namespace {
uint8_t Channel(uint8_t a, uint8_t b, float t) {
    // Going from 255 to 0 at t = 0.5 gives 127.5, which is stored as 127.
    float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return static_cast<uint8_t>(engine::Clamp(v, 0, 255));
}
}  // namespace

engine::Color32 ColorChangeAndRestore::Blend(engine::Color32 a, engine::Color32 b, float t) {
    t = engine::Clamp01(t);
    return {Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t), Channel(a.a, b.a, t)};
}

void ColorChangeAndRestore::Play(engine::Color32 origin, engine::Color32 changeTo,
                                 engine::Color32 restore) {
    // The colours stay in the fields, so a later Play without arguments uses them again.
    originalColor = origin;
    changeToColor = changeTo;
    restoreColor = restore;
    Play();
}

void ColorChangeAndRestore::Awake() {
    if (bPlayAwake) Play();
}

void ColorChangeAndRestore::Apply(engine::Color32 c) {
    // On a node without an Image the phases still run and nothing is painted.
    if (auto* image = node()->GetComponent<engine::Image>()) image->color = c.ToColor();
}

void ColorChangeAndRestore::StepPhase(float) {
    switch (state) {
        case State::Play:
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::ChangeTo);
            break;
        case State::ChangeTo:
            Apply(Blend(originalColor, changeToColor,
                        kit::anim::Progress(timeCount, changeToDuration)));
            WaitPhase(changeToDuration, State::Restore);
            break;
        case State::Restore:
            Apply(Blend(changeToColor, restoreColor,
                        kit::anim::Progress(timeCount, restoreDuration)));
            WaitPhase(restoreDuration, State::Stop);
            break;
        case State::Stop:
            // A loop goes back through Play and so waits out the delay again. The next round
            // starts from originalColor, so a seamless loop needs restoreColor to equal it.
            if (loop)
                EnterPhase(State::Play);
            else
                Finish(stopCallback);
            break;
        case State::Static:
            break;
    }
}
