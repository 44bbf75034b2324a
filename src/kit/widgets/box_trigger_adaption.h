#pragma once
// Fits the node's box trigger to the node's rectangle when enabled, whatever the pivot.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "kit/tools/base_node.h"

class BoxTriggerAdaption : public BaseNode {
    INKBLADE_COMPONENT(BoxTriggerAdaption)
  public:
    enum class BoxTrigger_Adaption_Mode : int32_t { Simple = 0 };

    BoxTrigger_Adaption_Mode mode = BoxTrigger_Adaption_Mode::Simple;
    engine::Ref<engine::BoxCollider2D> bc2d;

  protected:
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};
