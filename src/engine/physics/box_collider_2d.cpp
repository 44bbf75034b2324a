/*
 * Holds a box's size, clamped to zero or more, and scales it into the description the base class
 * builds from.
 */
#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::size(Vec2 value) {
    value = {std::max(0.f, value.x), std::max(0.f, value.y)};
    if (value == size_) return;
    size_ = value;
    MarkShapeDirty();
}

Collider2D::ShapeDesc BoxCollider2D::Shape(Vec2 scale) const {
    ShapeDesc s;
    s.kind = ShapeKind::Box;
    s.center = offset() * scale;
    // Size 100 at scale -2 gives 100.
    s.halfSize = {size_.x * std::fabs(scale.x) / 2, size_.y * std::fabs(scale.y) / 2};
    return s;
}

}  // namespace engine
