#pragma once
// Antialiased filled shapes as coverage masks: polygons (exact area coverage, non-zero-ish
// winding, so a reversed inner ring cuts a hole), ellipses and rounded rectangles.
#include <vector>

#include "art/canvas.h"

namespace art {

using Polygon = std::vector<Vec2>;

Mask FillPolygons(const std::vector<Polygon>& polys);
inline Mask FillPolygon(const Polygon& poly) {
    return FillPolygons({poly});
}

// Solid ellipse; `soft` widens the edge ramp beyond one pixel.
Mask Ellipse(Vec2 c, float rx, float ry, float soft = 1.f);
// Rounded rectangle of centre c, half sizes (hx, hy), corner radius r.
Mask RoundRect(Vec2 c, float hx, float hy, float r, float soft = 1.f);

// Points of an ellipse (clockwise on screen), n of them; optional start angle in radians.
Polygon EllipsePoints(Vec2 c, float rx, float ry, int n, float start = 0);
// A closed polygon made smooth: Catmull-Rom through the points, `steps` samples a side.
Polygon SmoothClosed(const Polygon& pts, int steps);

}  // namespace art
