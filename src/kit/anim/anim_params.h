#pragma once
// The curves every tween of the kit is built on: linear, smooth (fast start, slow end) and
// elastic (drawing back before the start and/or overshooting the end, then settling).
#include <cstdint>

#include "engine/core/math.h"

class AnimParams {
  public:
    enum class Elastic_Mode : int32_t { No = 0, Start = 1, End = 2, Both = 3 };
    enum class Elastic_Size_Mode : int32_t { Ratio = 0, Value = 1 };

    static engine::Vec3 LinearTransform(engine::Vec3 start, engine::Vec3 end, float progression);
    static engine::Vec3 SmoothTransform(engine::Vec3 start, engine::Vec3 end, float progression);
    // With Ratio the swing is ratioOrValue times the distance, with Value a fixed length along
    // the direction of travel. p = 0 gives start and p = 1 gives end in every mode.
    static engine::Vec3 ElasticTransform(engine::Vec3 start, engine::Vec3 end, float progression,
                                         float ratioOrValue, Elastic_Mode mode,
                                         bool bLimit2DBoard2Zero,
                                         Elastic_Size_Mode sizeMode = Elastic_Size_Mode::Ratio);
    static engine::Vec3 Limit2DBoard2Zero(engine::Vec3 vector);
};
