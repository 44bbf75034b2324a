/*
 * Stamps a node by easing its scale from originalScale to stampToScale, holds it, and then removes
 * it from view by a fade or by a melt material. Both classes step through their phases on
 * timeCount and fire stampCallback when the stamp lands. StampThenMelt also keeps its own material
 * copy and the image's earlier material, which must be set and cleared together.
 */
#include "kit/anim/stamp_then_fade_out.h"

#include "engine/render/image.h"
#include "kit/anim/anim_math.h"
#include "kit/anim/effect_common.h"
#include "kit/tools/time_tools.h"

// ---------------------------------------------------------------- StampThenFadeOut

void StampThenFadeOut::StepPhase(float) {
    switch (state) {
        case State::Play:
            // Scale and alpha are both reset, so a node that has already faded out can be played
            // again.
            node()->localScale = originalScale;
            SetAlphaRecursive(originalAlpha);
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::Stamp);
            break;
        case State::Stamp:
            node()->localScale = kit::anim::SmoothLerp(
                originalScale, stampToScale, kit::anim::Progress(timeCount, stampDuration));
            // Fires once, in the step that ends the stamp, after the scale for that step has been
            // written.
            if (WaitPhase(stampDuration, State::Stay)) kit::anim::InvokeOnce(stampCallback);
            break;
        case State::Stay:
            WaitPhase(stayDuration, State::FadeOut);
            break;
        case State::FadeOut:
            SetAlphaRecursive(kit::anim::SmoothLerp(
                originalAlpha, 0.f, kit::anim::Progress(timeCount, fadeOutDuration)));
            WaitPhase(fadeOutDuration, State::Stop);
            break;
        case State::Stop:
            Finish(stopCallback, bDestroyWhenFinished, kit::anim::DestroyNow);
            break;
        case State::Static:
            break;
    }
}

// ---------------------------------------------------------------- StampThenMelt

void StampThenMelt::StartMelting() {
    auto* image = node()->GetComponent<engine::Image>();
    // Without an image or a material only the look is lost: the Melt phase still runs its time and
    // stopCallback is still reached.
    if (!image || !meltMaterial) {
        Log("StampThenMelt: no image or melt material on '" + node()->name() + "'");
        return;
    }
    // While a melt copy is in place the image holds that copy, so the earlier material is saved
    // only when there is none. Otherwise a second call would save the copy, and cancelling would
    // bring the melt back.
    if (!meltCopy_) materialBefore_ = image->material;
    // Works on a copy, so the settings below do not change meltMaterial for others that share it.
    meltCopy_ = std::make_shared<engine::Material>(*meltMaterial);
    meltCopy_->SetFloat("_MeltSpeed", meltSpeed);
    // The start time is the moment of this call, so the copy has to be prepared when the melt
    // begins and not in advance.
    meltCopy_->SetFloat("_StartTime", TimeTools::TimeSinceLevelLoad());
    meltCopy_->SetInt("_UseMelt", 1);
    image->material = meltCopy_;
}

void StampThenMelt::CancelMelting() {
    if (!meltCopy_) return;
    auto* image = node()->GetComponent<engine::Image>();
    // Puts the old material back only if the image still uses our copy; a material assigned by
    // other code in the meantime is kept.
    if (image && image->material == meltCopy_) image->material = materialBefore_;
    meltCopy_.reset();
    materialBefore_.reset();
}

void StampThenMelt::StepPhase(float) {
    switch (state) {
        case State::Play:
            // A replay may find the image still melted from the last run, so the earlier material
            // is restored before the stamp is shown.
            CancelMelting();
            node()->localScale = originalScale;
            EnterPhase(State::Delay);
            break;
        case State::Delay:
            WaitPhase(delayDuration, State::Stamp);
            break;
        case State::Stamp:
            node()->localScale = kit::anim::SmoothLerp(
                originalScale, stampToScale, kit::anim::Progress(timeCount, stampDuration));
            if (WaitPhase(stampDuration, State::Stay)) kit::anim::InvokeOnce(stampCallback);
            break;
        case State::Stay:
            // Runs only in the step that ends the stay, so each run makes one copy.
            if (WaitPhase(stayDuration, State::Melt)) StartMelting();
            break;
        case State::Melt:
            // Nothing is updated here per frame; the phase just gives the material its time.
            WaitPhase(meltDuration, State::Stop);
            break;
        case State::Stop:
            // The melt copy is not removed at this point; a node that is kept holds it until
            // CancelMelting() or the next Play phase.
            Finish(stopCallback, bDestroyWhenFinished, kit::anim::DestroyNow);
            break;
        case State::Static:
            break;
    }
}
