#pragma once
// A circle of `radius` around the node's pivot moved by `offset`.
#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    INKBLADE_COMPONENT(CircleCollider2D)
  public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    void radius(float value);

  protected:
    ShapeDesc Shape(Vec2 scale) const override;

  private:
    float radius_ = 50;
};

}  // namespace engine
