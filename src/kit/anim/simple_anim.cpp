/*
 * Feeds each frame's time to the derived StepPhase through CarryTime, with bTestPlay as a one-shot
 * trigger for Run().
 */
#include "kit/anim/simple_anim.h"

#include "kit/anim/anim_math.h"

void SimpleAnim::Update(float) {
    if (bTestPlay) {
        bTestPlay = false;
        Run();
    }
    UpdateExternally();
}

void SimpleAnim::UpdateExternally() {
    // A step may destroy this object through a callback, so each step checks first.
    kit::anim::CarryTime(DeltaTime(),
                         [this](float dt) { return IsDestroyed() ? 0 : StepPhase(dt); });
}
