#pragma once
// The "fog" material: the image becomes a soft-edged wash in the material's "_Color".
#include "engine/render/sprite_registry.h"

namespace engine {

struct FogEffect {
    // A white square whose alpha fades to nothing towards every edge; drawn nine-sliced with
    // borders of half the rectangle's short side, so the falloff keeps its shape on long pieces.
    static const Picture& SoftSquare();
    // A white copy of `picture` keeping its alpha, faded towards its edges the same way.
    static Picture Soften(const Picture& picture);
};

}  // namespace engine
