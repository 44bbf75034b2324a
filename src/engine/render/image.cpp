/*
 * Reads a sprite's pixel size from the registry and can resize the owning node to match it.
 */
#include "engine/render/image.h"

#include "engine/core/node.h"
#include "engine/render/sprite_registry.h"

namespace engine {

Vec2 Image::NaturalSize() const {
    if (sprite.empty()) return {};
    const PictureSize s = SpriteRegistry::Size(sprite);
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Image::SetNativeSize() {
    Vec2 s = NaturalSize();
    // With no sprite size or no node, the rectangle stays as it was.
    if (s.x <= 0 || !node()) return;
    node()->SetSizeWithCurrentAnchors(Node::Axis::Horizontal, s.x);
    node()->SetSizeWithCurrentAnchors(Node::Axis::Vertical, s.y);
}

}  // namespace engine
