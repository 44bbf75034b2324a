/*
 * Holds a circle's radius, clamped to zero or more, and describes it at the node's scale.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::radius(float value) {
    value = std::max(0.f, value);
    if (value == radius_) return;
    radius_ = value;
    MarkShapeDirty();
}

Collider2D::ShapeDesc CircleCollider2D::Shape(Vec2 scale) const {
    ShapeDesc s;
    s.kind = ShapeKind::Circle;
    s.center = offset() * scale;
    // The larger axis wins: radius 50 at scale (1, -2) gives 100.
    s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

}  // namespace engine
