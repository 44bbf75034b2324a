/*
 * Turns shapes into masks of per-pixel coverage by two routes. Polygons go edge by edge into a
 * buffer of coverage changes, which a running sum then turns into coverage. Ellipses and rounded
 * rectangles instead take a signed distance at each pixel centre, negative inside, and ramp it
 * across the edge. The point helpers build rings that can be passed to the polygon route.
 */
#include "art/raster.h"

#include <cmath>

namespace art {

namespace {
// Signed-area accumulation of one edge into a w-wide buffer (coordinates local to it).
void AccumulateLine(std::vector<float>& acc, int w, int h, Vec2 p0, Vec2 p1) {
    // A level edge spans no height, so it changes no coverage; leaving here also avoids dividing
    // by zero in the slope.
    if (p0.y == p1.y) return;
    float dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1;
    }
    float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x;
    // An edge starting above the buffer is entered where it crosses y = 0, so x matches the first
    // row handled.
    if (p0.y < 0) x -= p0.y * dxdy;
    int ya = std::max(0, int(std::floor(p0.y))), yb = std::min(h, int(std::ceil(p1.y)));
    for (int y = ya; y < yb; ++y) {
        size_t row = size_t(y) * w;
        // The share of this row's height that the edge spans: 1 for a full crossing, less at the
        // edge's ends.
        float dy = std::min(float(y + 1), p1.y) - std::max(float(y), p0.y);
        float xnext = x + dxdy * dy;
        float d = dy * dir;
        float xa = std::min(x, xnext), xb = std::max(x, xnext);
        float xaf = std::floor(xa);
        int xai = int(xaf), xbi = int(std::ceil(xb));
        // The edge stays within one pixel column. Running from x = 2.2 to 2.6 over a full row, xmf
        // is 0.4: pixel 2 gets 0.6 and pixel 3 gets 0.4, so the sum reads 0.6, then 1 from there
        // on.
        if (xbi <= xai + 1) {
            float xmf = 0.5f * (x + xnext) - xaf;
            acc[row + xai] += d - d * xmf;
            acc[row + xai + 1] += d * xmf;
        } else {
            // The edge crosses several columns; a0 and am are the corner triangles in the first
            // and last. From x = 0.5 to 2.5 over a full row, s is 0.5 and both are 0.0625, so the
            // cells get 0.0625, 0.4375, 0.4375 and 0.0625, which sum to 1.
            float s = 1.f / (xb - xa);
            float x0f = xa - xaf;
            float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
            float x1f = xb - float(xbi) + 1;
            float am = 0.5f * s * x1f * x1f;
            acc[row + xai] += d * a0;
            if (xbi == xai + 2) {
                acc[row + xai + 1] += d * (1 - a0 - am);
            } else {
                float a1 = s * (1.5f - x0f);
                acc[row + xai + 1] += d * (a1 - a0);
                for (int xi = xai + 2; xi < xbi - 1; ++xi)
                    acc[row + xi] += d * s;
                float a2 = a1 + float(xbi - xai - 3) * s;
                acc[row + xbi - 1] += d * (1 - a2 - am);
            }
            acc[row + xbi] += d * am;
        }
        x = xnext;
    }
}
}  // namespace

Mask FillPolygons(const std::vector<Polygon>& polys) {
    float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
    for (const Polygon& p : polys)
        for (Vec2 v : p) {
            minx = std::min(minx, v.x);
            miny = std::min(miny, v.y);
            maxx = std::max(maxx, v.x);
            maxy = std::max(maxy, v.y);
        }
    // With no points the bounds stay inverted, and the result is an empty mask.
    if (minx > maxx) return {};
    int x0 = int(std::floor(minx)) - 1, y0 = int(std::floor(miny)) - 1;
    // The spare columns on the right hold the cell an edge writes one past its own pixel, so it
    // does not spill into the next row.
    int w = int(std::ceil(maxx)) - x0 + 3, h = int(std::ceil(maxy)) - y0 + 2;
    std::vector<float> acc(size_t(w) * h + 1, 0.f);
    Vec2 o{float(x0), float(y0)};
    // The modulo joins the last point to the first, so a ring need not repeat its start.
    for (const Polygon& p : polys)
        for (size_t i = 0; i < p.size(); ++i)
            AccumulateLine(acc, w, h, p[i] - o, p[(i + 1) % p.size()] - o);
    Mask m(x0, y0, w, h);
    // The sum is not reset between rows: a closed ring goes down as much as up in each row, so its
    // changes cancel by the row's end.
    float sum = 0;
    for (size_t i = 0; i < m.a.size(); ++i) {
        sum += acc[i];
        // The absolute value makes a lone ring's direction irrelevant, and the cap keeps
        // overlapping rings of the same direction at 1.
        m.a[i] = std::min(std::fabs(sum), 1.f);
    }
    return m;
}

Mask Ellipse(Vec2 c, float rx, float ry, float soft) {
    int x0 = int(std::floor(c.x - rx - soft)) - 1, y0 = int(std::floor(c.y - ry - soft)) - 1;
    int x1 = int(std::ceil(c.x + rx + soft)) + 1, y1 = int(std::ceil(c.y + ry + soft)) + 1;
    Mask m(x0, y0, x1 - x0, y1 - y0);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float px = (float(x + x0) + 0.5f - c.x) / rx, py = (float(y + y0) + 0.5f - c.y) / ry;
            float k = std::sqrt(px * px + py * py);
            // Distance to the edge from the gradient of k (exact for a circle).
            float gx = px / rx, gy = py / ry;
            float g = std::sqrt(gx * gx + gy * gy);
            // For a circle of radius 10, a point 12 from the centre has k = 1.2 and g = 0.12,
            // giving 2 pixels outside. At the centre g vanishes, so the smaller radius stands in.
            float sd = g > 1e-6f ? (k - 1) * k / g : -std::min(rx, ry);
            m.At(x, y) = Clamp01(0.5f - sd / soft);
        }
    return m;
}

Mask RoundRect(Vec2 c, float hx, float hy, float r, float soft) {
    r = std::min({r, hx, hy});
    int x0 = int(std::floor(c.x - hx - soft)) - 1, y0 = int(std::floor(c.y - hy - soft)) - 1;
    int x1 = int(std::ceil(c.x + hx + soft)) + 1, y1 = int(std::ceil(c.y + hy + soft)) + 1;
    Mask m(x0, y0, x1 - x0, y1 - y0);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float qx = std::fabs(float(x + x0) + 0.5f - c.x) - (hx - r);
            float qy = std::fabs(float(y + y0) + 0.5f - c.y) - (hy - r);
            float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            // The first term measures past a corner or side, the second applies inside. With hx =
            // hy = 10 and r = 2, the offset (10, 0) gives qx = 2, qy = -8 and a distance of 0: on
            // the edge.
            float sd = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
            m.At(x, y) = Clamp01(0.5f - sd / soft);
        }
    return m;
}

Polygon EllipsePoints(Vec2 c, float rx, float ry, int n, float start) {
    Polygon p;
    for (int i = 0; i < n; ++i) {
        float a = start + 6.2831853f * float(i) / float(n);
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

Polygon SmoothClosed(const Polygon& pts, int steps) {
    Polygon out;
    size_t n = pts.size();
    if (n < 3) return pts;
    for (size_t i = 0; i < n; ++i) {
        Vec2 p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        // t stops short of 1 because the next side begins at p2, so no point is doubled; four
        // corners at 8 steps give 32 points.
        for (int s = 0; s < steps; ++s) {
            float t = float(s) / float(steps), t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5f);
        }
    }
    return out;
}

}  // namespace art
