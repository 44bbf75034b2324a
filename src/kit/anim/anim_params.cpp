#include "kit/anim/anim_params.h"

#include <algorithm>

using engine::Vec3;

namespace {
float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
}  // namespace

Vec3 AnimParams::LinearTransform(Vec3 start, Vec3 end, float progression) {
    float p = engine::Clamp01(progression);
    return start + (end - start) * p;
}

Vec3 AnimParams::SmoothTransform(Vec3 start, Vec3 end, float progression) {
    float p = engine::Clamp01(progression);
    float q = engine::Clamp01(1 - (1 - p) * (1 - p));
    return start + (end - start) * q;
}

Vec3 AnimParams::ElasticTransform(Vec3 start, Vec3 end, float progression, float ratioOrValue,
                                  Elastic_Mode mode, bool bLimit2DBoard2Zero,
                                  Elastic_Size_Mode sizeMode) {
    float p = engine::Clamp01(progression);
    // The ends are exact: the folds below would leave rounding error on a settled value.
    if (p <= 0) return start;
    if (p >= 1) return end;
    Vec3 v = end - start;
    if (sizeMode == Elastic_Size_Mode::Value) {
        float len = v.Length();
        v = len > 0.00001f ? v * (1 / len) : Vec3{};
    }
    Vec3 d = v * (ratioOrValue * 2);
    Vec3 s2 = (mode == Elastic_Mode::Start || mode == Elastic_Mode::Both) ? start - d : start;
    Vec3 e2 = (mode == Elastic_Mode::End || mode == Elastic_Mode::Both) ? end + d : end;
    if (bLimit2DBoard2Zero) {
        s2 = Limit2DBoard2Zero(s2);
        e2 = Limit2DBoard2Zero(e2);
    }
    Vec3 u = s2 + (e2 - s2) * p;
    // Before the start: fold the draw-back about its midpoint so the path leaves `start` at p = 0.
    Vec3 m1 = (start + s2) * 0.5f;
    if (Distance(u, end) > Distance(m1, end)) u = m1 * 2 - u;
    // Past the end: fold the overshoot about its midpoint so the path returns to `end` at p = 1.
    Vec3 m2 = (end + e2) * 0.5f;
    if (Distance(start, u) > Distance(start, m2)) return m2 * 2 - u;
    return u;
}

Vec3 AnimParams::Limit2DBoard2Zero(Vec3 vector) {
    return {std::max(vector.x, 0.f), std::max(vector.y, 0.f), vector.z};
}
