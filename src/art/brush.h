#pragma once
// The brush: a stroke along a path whose width swells as the brush presses and tapers as it
// lifts, with ragged edges and dry streaks where the ink runs out at the tail.
#include <vector>

#include "art/canvas.h"
#include "art/noise.h"

namespace art {

struct Brush {
    float width = 8;       // full width in pixels at the belly of the stroke
    float press = 0.15f;   // share of the length over which the brush comes down
    float lift = 0.35f;    // share of the length over which it lifts to the tip
    float entry = 0.45f;   // width where the brush lands, relative to full
    float tip = 0.04f;     // width where it leaves, relative to full
    float rag = 0.12f;     // edge raggedness, relative to the half width
    float dry = 0.25f;     // share of the length at the tail broken into dry streaks
    float grain = 0.12f;   // ink density variation inside the stroke
    float wetEdge = 0.1f;  // ink gathering at the edges (the middle lighter by this much)
    bool smooth = true;    // pass a Catmull-Rom curve through the points
};

// Coverage of one stroke through `pts` (at least two). `widths`, when given, scales the
// width at each point (same count as `pts`).
Mask Stroke(const std::vector<Vec2>& pts, const Brush& brush, Rng& rng,
            const std::vector<float>& widths = {});

// Open Catmull-Rom through the points, about `spacing` pixels between samples.
std::vector<Vec2> SmoothOpen(const std::vector<Vec2>& pts, float spacing);

// Points of an arc of the ellipse (c, rx, ry) from angle a0 to a1 (radians), n + 1 points.
std::vector<Vec2> Arc(Vec2 c, float rx, float ry, float a0, float a1, int n);

}  // namespace art
