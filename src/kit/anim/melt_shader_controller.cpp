/*
 * Gives the node's image a newly built melt material, or clears it again. Both calls find the
 * image through ImageOf, which logs when there is none, and then leave everything as it was.
 */
#include "kit/anim/melt_shader_controller.h"

#include "engine/render/image.h"
#include "kit/tools/time_tools.h"

namespace {
engine::Image* ImageOf(const BaseNode& owner) {
    auto* image = owner.node()->GetComponent<engine::Image>();
    if (!image) BaseNode::Log("MeltShaderController: '" + owner.node()->name() + "' has no image");
    return image;
}
}  // namespace

void MeltShaderController::StartMelting() {
    engine::Image* image = ImageOf(*this);
    if (!image) return;
    auto melt = meltEffectAsset ? std::make_shared<engine::Material>(*meltEffectAsset)
                                : std::make_shared<engine::Material>("melt");
    melt->SetFloat("_MeltSpeed", meltSpeed);
    // Stamped on each call, so melting again counts from the new moment.
    melt->SetFloat("_StartTime", TimeTools::TimeSinceLevelLoad());
    melt->SetInt("_UseMelt", 1);
    image->material = std::move(melt);
}

void MeltShaderController::CancelMelting() {
    if (engine::Image* image = ImageOf(*this)) image->material = nullptr;
}
