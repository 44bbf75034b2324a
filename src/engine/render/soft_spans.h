#pragma once
// The pixels a software quad covers, shared by the surface's pixel loops (internal to them).
#include <algorithm>
#include <cmath>

#include "engine/render/soft_blit.h"

namespace engine::soft {

// Which pixels of the target a quad covers: rows, then a run of columns per row, with s and t
// (the quad's own coordinates) as affine functions of the pixel centre.
class Spans {
  public:
    Spans(const SoftQuad& q, const PixelRect& clip, const SoftSurface& target) : q_(q) {
        PixelRect bounds = clip.Intersect({0, 0, target.width, target.height});
        const double det = double(q.edgeS.x) * q.edgeT.y - double(q.edgeT.x) * q.edgeS.y;
        if (bounds.empty() || !(std::fabs(det) > 1e-9) || !std::isfinite(det)) return;
        dsdx_ = q.edgeT.y / det;
        dsdy_ = -q.edgeT.x / det;
        dtdx_ = -q.edgeS.y / det;
        dtdy_ = q.edgeS.x / det;
        const Vec2 corners[4] = {q.origin, q.origin + q.edgeS, q.origin + q.edgeT,
                                 q.origin + q.edgeS + q.edgeT};
        double top = corners[0].y, bottom = top;
        for (const Vec2& c : corners) {
            top = std::min(top, double(c.y));
            bottom = std::max(bottom, double(c.y));
        }
        x0_ = bounds.x;
        x1_ = bounds.x + bounds.w;
        y0 = std::max(bounds.y, AtOrPast(top));
        y1 = std::min(bounds.y + bounds.h, Past(bottom));
    }

    int y0 = 0, y1 = 0;  // rows [y0, y1)

    // The columns [x0, x1) of row y inside the quad; false when there are none.
    bool Row(int y, int& x0, int& x1) const {
        const double yc = y + 0.5 - q_.origin.y;
        x0 = x0_;
        x1 = x1_;
        return Limit(dsdy_ * yc, dsdx_, x0, x1) && Limit(dtdy_ * yc, dtdx_, x0, x1);
    }

    // s and t at the centre of pixel (x, y).
    void At(int x, int y, double& s, double& t) const {
        const double dx = x + 0.5 - q_.origin.x, dy = y + 0.5 - q_.origin.y;
        s = dsdx_ * dx + dsdy_ * dy;
        t = dtdx_ * dx + dtdy_ * dy;
    }
    double dsdx() const { return dsdx_; }
    double dtdx() const { return dtdx_; }

  private:
    // The first pixel whose centre is at or past `v`, and the first whose centre is past it.
    static int AtOrPast(double v) {
        return static_cast<int>(std::ceil(std::clamp(v, -1e9, 1e9) - 0.5));
    }
    static int Past(double v) {
        return static_cast<int>(std::floor(std::clamp(v, -1e9, 1e9) - 0.5)) + 1;
    }
    // Narrows the columns [x0, x1) to those whose centre x keeps base + d * (x - origin) in
    // [0, 1).
    bool Limit(double base, double d, int& x0, int& x1) const {
        const double ox = q_.origin.x;
        if (d > 0) {
            x0 = std::max(x0, AtOrPast(ox - base / d));
            x1 = std::min(x1, AtOrPast(ox + (1 - base) / d));
        } else if (d < 0) {
            x0 = std::max(x0, Past(ox + (1 - base) / d));
            x1 = std::min(x1, Past(ox - base / d));
        } else if (base < 0 || base >= 1) {
            return false;
        }
        return x0 < x1;
    }

    SoftQuad q_;
    double dsdx_ = 0, dsdy_ = 0, dtdx_ = 0, dtdy_ = 0;
    int x0_ = 0, x1_ = 0;
};

// A texel step that stays within half a texel of a whole number across `span` pixels is that
// number: a copy made at the drawn size (rounded to whole pixels) then maps one to one.
inline double Snap(double step, double span) {
    double whole = std::round(step);
    return std::fabs(step - whole) * span <= 0.51 ? whole : step;
}

}  // namespace engine::soft
