#pragma once
// Segments: bounding-box rejection, parallel and collinear tests, intersection (touching counts)
// and the crossing point.
#include <algorithm>

#include "engine/core/math.h"

class Line {
  public:
    engine::Vec2 start, end;
    Line() = default;
    Line(engine::Vec2 s, engine::Vec2 e) : start(s), end(e) {}
    Line(float x1, float y1, float x2, float y2) : start(x1, y1), end(x2, y2) {}

    engine::Vec2 Segment() const { return end - start; }
    float Length() const { return Segment().Length(); }
    float Left() const { return std::min(start.x, end.x); }
    float Right() const { return std::max(start.x, end.x); }
    float Bottom() const { return std::min(start.y, end.y); }
    float Top() const { return std::max(start.y, end.y); }
};

class VectorTools {
  public:
    static float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
    static bool isApproximately(engine::Vec2 a, engine::Vec2 b) {
        return engine::Approximately(a.x, b.x) && engine::Approximately(a.y, b.y);
    }
    static engine::Vec2 Abs(engine::Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
};

class LineTools {
  public:
    // The bounding boxes miss each other on x or on y (touching boxes overlap).
    static bool IsFarAway(const Line& la, const Line& lb);
    static bool IsParellel(const Line& la, const Line& lb);
    static bool IsCollinear(const Line& la, const Line& lb);
    static bool IsParellelNotCollinear(const Line& la, const Line& lb);
    static bool isIntersect(const Line& la, const Line& lb);
    // Where the segments cross; (0, 0) when they do not. Overlapping collinear segments give
    // the first end point of either that lies on the other.
    static engine::Vec2 GetCrossPoint(const Line& la, const Line& lb);
};
