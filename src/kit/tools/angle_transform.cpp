/*
 * Turns a vector into degrees with atan2, after handling near-axis cases directly; negative
 * results gain 360, so (1, -1) gives 315.
 */
#include "kit/tools/angle_transform.h"

#include <cmath>

float AngleTransform::VectorAngle(engine::Vec2 vec) {
    if (vec.Length() < 0.0001f) return -1;
    if (std::fabs(vec.x) < 0.01f) return vec.y > 0 ? 90.f : (vec.y < 0 ? 270.f : 0.f);
    if (std::fabs(vec.y) < 0.01f) return vec.x > 0 ? 0.f : 180.f;
    float deg = std::atan2(vec.y, vec.x) * engine::kRad2Deg;
    if (deg < 0) deg += 360.f;
    return deg >= 360.f ? deg - 360.f : deg;
}
