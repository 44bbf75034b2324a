#pragma once
// Alpha over a subtree, and whether the subtree takes pointer events.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
    INKBLADE_COMPONENT(CanvasGroup)
  public:
    float alpha = 1;             // multiplies the alpha of everything drawn below this node
    bool blocksRaycasts = true;  // false: nothing in the subtree takes pointer events
    bool interactable = true;

  protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
