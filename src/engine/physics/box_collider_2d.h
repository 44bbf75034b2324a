#pragma once
// An axis-aligned (in the node's space) box of `size` centred on the node's pivot moved by
// `offset`.
#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    INKBLADE_COMPONENT(BoxCollider2D)
  public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vec2 size() const { return size_; }
    void size(Vec2 value);

  protected:
    ShapeDesc Shape(Vec2 scale) const override;

  private:
    Vec2 size_{100, 100};
};

}  // namespace engine
