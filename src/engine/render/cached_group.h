#pragma once
// Marks a node's leading children as one picture: the software drawer composes them once into
// an offscreen copy and blends that, instead of blending each of their images in turn. Whatever
// the copy cannot hold exactly (a turned or stretched image, a material, a mask, text, a fade
// below opaque, a tint that changes every frame) is drawn layered as before, for that frame.
#include "engine/core/component.h"

namespace engine {

class CachedGroup : public Component {
    INKBLADE_COMPONENT(CachedGroup)
  public:
    int leadingChildren = -1;  // how many of the node's first children; negative: all of them

  protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
