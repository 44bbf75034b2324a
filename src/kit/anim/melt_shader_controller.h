#pragma once
// Switches the ink melt on the image of its node: the image gets its own copy of the melt
// material, started now, so the picture dissolves into ink and is gone after 1 / meltSpeed
// seconds (a fallen enemy's afterimage melts away like this).
#include <memory>

#include "engine/render/material.h"
#include "kit/tools/base_node.h"

class MeltShaderController : public BaseNode {
    INKBLADE_COMPONENT(MeltShaderController)
  public:
    // Start melting as soon as the component is created (set it before it wakes).
    bool bPlayAwake = false;
    // Shared by every copy; each melt works on a copy of its own. Without one the platform's
    // plain melt material is used.
    std::shared_ptr<engine::Material> meltEffectAsset;
    float meltSpeed = 1;

    void StartMelting();
    // Back to the default drawing.
    void CancelMelting();

  protected:
    void Awake() override {
        if (bPlayAwake) StartMelting();
    }
    bool WantsUpdate() const override { return false; }
};
