#pragma once
// Clips drawing and pointer hits of the node's descendants to the node's rectangle
// (axis-aligned in world space: used for scroll viewports).
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {
    INKBLADE_COMPONENT(RectMask)
  public:
  protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
