#pragma once
// Directions of vectors in degrees.
#include "engine/core/math.h"

class AngleTransform {
  public:
    // Degrees in [0, 360), counter-clockwise from +x; -1 for a vector too short to point.
    static float VectorAngle(engine::Vec2 vec);
};
