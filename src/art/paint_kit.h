#pragma once
// Short-hands the picture painters share: laying a stroke or a wash straight onto a sheet.
#include <vector>

#include "art/brush.h"
#include "art/palette.h"
#include "art/pictures.h"
#include "art/raster.h"
#include "art/wash.h"

namespace art {

inline Brush MakeBrush(float width, float dry = 0.25f, float lift = 0.35f, float press = 0.15f) {
    Brush b;
    b.width = width;
    b.dry = dry;
    b.lift = lift;
    b.press = press;
    return b;
}

// A stroke of `c` at `opacity` through the points.
inline void Ink(Sheet& s, const std::vector<Vec2>& pts, const Brush& b, Color c = kInk,
                float opacity = 1.f, const std::vector<float>& widths = {}) {
    s.canvas.Paint(Stroke(pts, b, s.rng, widths), c, opacity);
}

// A ragged blob: a closed, smoothed polygon around `c` with radii jittered by `jitter`.
Polygon Blob(Rng& rng, Vec2 c, float rx, float ry, int points, float jitter, float start = 0);

// Points of a path transformed by scale `k` about the origin and moved to `at`.
std::vector<Vec2> Place(const std::vector<Vec2>& pts, Vec2 at, float k);

// The hanging scroll every card and the window frame share: rods top and bottom, mounting
// silk and the paper of the painting; returns the painting's box (x, y, w, h).
struct Box {
    float x, y, w, h;
};
Box PaintScroll(Sheet& s, float rodHeight, float margin);

// The hero figure: head centre at `at`, `k` times the portrait's scale; `full` paints the
// whole standing figure, otherwise the bust.
void PaintHeroFigure(Sheet& s, Vec2 at, float k, bool female, bool full);

}  // namespace art
