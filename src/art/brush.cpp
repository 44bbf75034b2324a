/*
 * Turns a list of points into the coverage mask of an ink stroke. Stroke smooths the path with
 * SmoothOpen, evens out the sample distances with Resample, works out a radius for each side of
 * the path at each sample, and then rasterises the segments. That pass records, per pixel, the
 * signed distance to the edge and the position along and across the stroke; a last pass turns
 * these into coverage with dry streaks, grain and wet edges. Arc stands apart and makes points
 * that can serve as a path.
 */
#include "art/brush.h"

#include <cmath>
#include <limits>

namespace art {

// The curve passes through the points themselves. A segment 5 long at spacing 2 gets ceil(2.5) = 3
// steps, at t = 0, 1/3 and 2/3; t = 1 is left to the next segment's start, so joints are not
// doubled. Spacing must be above zero.
std::vector<Vec2> SmoothOpen(const std::vector<Vec2>& pts, float spacing) {
    size_t n = pts.size();
    if (n < 2) return pts;
    std::vector<Vec2> out;
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 p1 = pts[i], p2 = pts[i + 1];
        // The ends lack a neighbour, so one is mirrored through the end point. With two points
        // this makes the curve a straight line.
        Vec2 p0 = i > 0 ? pts[i - 1] : p1 * 2 - p2;
        Vec2 p3 = i + 2 < n ? pts[i + 2] : p2 * 2 - p1;
        int steps = std::max(1, int(std::ceil(Vec2::Distance(p1, p2) / spacing)));
        for (int s = 0; s < steps; ++s) {
            float t = float(s) / float(steps), t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5f);
        }
    }
    out.push_back(pts.back());
    return out;
}

// n must be at least 1, because it divides the angle range.
std::vector<Vec2> Arc(Vec2 c, float rx, float ry, float a0, float a1, int n) {
    std::vector<Vec2> p;
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * float(i) / float(n);
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

namespace {
// Resamples a polyline at a fixed spacing, carrying the width factors along.
void Resample(const std::vector<Vec2>& in, const std::vector<float>& win, float spacing,
              std::vector<Vec2>& out, std::vector<float>& wout) {
    out.clear();
    wout.clear();
    out.push_back(in[0]);
    wout.push_back(win[0]);
    float carry = 0;
    for (size_t i = 0; i + 1 < in.size(); ++i) {
        Vec2 a = in[i], b = in[i + 1];
        float len = Vec2::Distance(a, b);
        float pos = spacing - carry;
        while (pos <= len) {
            float t = pos / len;
            out.push_back(Vec2::Lerp(a, b, t));
            wout.push_back(win[i] + (win[i + 1] - win[i]) * t);
            pos += spacing;
        }
        // The distance already walked since the last sample goes over to the next segment. With
        // spacing 3 and segments of 4 and 5, the first gives a sample at 3 and carry 1; the second
        // gives samples at 2 and 5 and carry 0.
        carry = len - (pos - spacing);
    }
    // Keeps the true end of the path unless the last sample practically sits on it, which would
    // add a near-zero segment.
    if (Vec2::Distance(out.back(), in.back()) > 0.05f) {
        out.push_back(in.back());
        wout.push_back(win.back());
    }
}
}  // namespace

Mask Stroke(const std::vector<Vec2>& ptsIn, const Brush& b, Rng& rng,
            const std::vector<float>& widthsIn) {
    if (ptsIn.size() < 2 || b.width <= 0) return {};
    // Width factors ride along the smoothed curve by index proportion.
    std::vector<float> wIn =
        widthsIn.size() == ptsIn.size() ? widthsIn : std::vector<float>(ptsIn.size(), 1.f);
    std::vector<Vec2> curve = ptsIn;
    std::vector<float> wCurve = wIn;
    if (b.smooth && ptsIn.size() > 2) {
        curve = SmoothOpen(ptsIn, 2.f);
        wCurve.resize(curve.size());
        for (size_t i = 0; i < curve.size(); ++i) {
            float f = float(i) / float(curve.size() - 1) * float(ptsIn.size() - 1);
            // k stops at the last pair so that k + 1 stays valid. With 5 points and 101 curve
            // samples, i = 50 gives f = 2, and i = 100 gives f = 4, k = 3 and a fraction of 1, the
            // last width exactly.
            size_t k = std::min(size_t(f), ptsIn.size() - 2);
            wCurve[i] = wIn[k] + (wIn[k + 1] - wIn[k]) * (f - float(k));
        }
    }
    float spacing = std::clamp(b.width * 0.25f, 0.75f, 3.f);
    std::vector<Vec2> p;
    std::vector<float> wf;
    Resample(curve, wCurve, spacing, p, wf);
    // Points that all coincide leave a single sample, and so no stroke.
    if (p.size() < 2) return {};

    size_t n = p.size();
    std::vector<float> s(n, 0.f);
    for (size_t i = 1; i < n; ++i)
        s[i] = s[i - 1] + Vec2::Distance(p[i - 1], p[i]);
    float length = std::max(s.back(), 1e-3f);

    // Three draws in this fixed order: the same rng state gives the same stroke, and the early
    // returns above draw nothing.
    Noise edge(rng.Next()), bristle(rng.Next()), grain(rng.Next());
    float half = b.width * 0.5f;
    // Radius on each side of the path at every sample: the press-and-lift profile times
    // the caller's factors, roughened by noise along the edge.
    std::vector<float> rl(n), rr(n);
    float rmax = 0;
    for (size_t i = 0; i < n; ++i) {
        float u = s[i] / length;
        float prof = 1;
        if (b.press > 0 && u < b.press) {
            float t = u / b.press;
            // A quarter-circle rise from entry to 1. With entry 0.45, halfway through the press
            // gives 0.45 + 0.55 * 0.866 = 0.93.
            prof = b.entry + (1 - b.entry) * std::sqrt(t * (2 - t));
        }
        if (b.lift > 0 && u > 1 - b.lift) {
            float t = (1 - u) / b.lift;
            // Multiplied, not assigned, so press and lift combine where their ranges overlap.
            prof *= b.tip + (1 - b.tip) * std::pow(t, 0.8f);
        }
        float r = half * prof * wf[i];
        // Noise is read by distance in pixels, so the raggedness keeps its scale on long and short
        // strokes. The other side reads the same noise at shifted places, which makes the two
        // edges differ.
        float e1 = (edge.At(s[i] / 6.f) - 0.5f) + 0.5f * (edge.At(s[i] / 2.f + 97.f) - 0.5f);
        float e2 =
            (edge.At(s[i] / 6.f + 311.f) - 0.5f) + 0.5f * (edge.At(s[i] / 2.f + 59.f) - 0.5f);
        rl[i] = std::max(0.f, r * (1 + b.rag * 1.4f * e1));
        rr[i] = std::max(0.f, r * (1 + b.rag * 1.4f * e2));
        rmax = std::max({rmax, rl[i], rr[i]});
    }

    float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
    for (Vec2 v : p) {
        minx = std::min(minx, v.x);
        miny = std::min(miny, v.y);
        maxx = std::max(maxx, v.x);
        maxy = std::max(maxy, v.y);
    }
    int x0 = int(std::floor(minx - rmax)) - 2, y0 = int(std::floor(miny - rmax)) - 2;
    int x1 = int(std::ceil(maxx + rmax)) + 2, y1 = int(std::ceil(maxy + rmax)) + 2;
    Mask m(x0, y0, x1 - x0, y1 - y0);
    const float none = -std::numeric_limits<float>::max();
    std::vector<float> best(m.a.size(), none), uu(m.a.size(), 0.f), vv(m.a.size(), 0.f);

    // Union of tapered capsules, one per segment; each pixel keeps the segment that covers it
    // most and remembers where along (u) and across (v) the stroke it lies.
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 a = p[i], d = p[i + 1] - p[i];
        float len2 = Vec2::Dot(d, d);
        if (len2 < 1e-8f) continue;
        // The box reaches past the radius because pixels up to half a pixel outside the edge still
        // get partial coverage.
        float r = std::max({rl[i], rr[i], rl[i + 1], rr[i + 1]}) + 1.5f;
        int xa = std::max(int(std::floor(std::min(a.x, p[i + 1].x) - r)), x0);
        int xb = std::min(int(std::ceil(std::max(a.x, p[i + 1].x) + r)), x1 - 1);
        int ya = std::max(int(std::floor(std::min(a.y, p[i + 1].y) - r)), y0);
        int yb = std::min(int(std::ceil(std::max(a.y, p[i + 1].y) + r)), y1 - 1);
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                Vec2 q{float(x) + 0.5f - a.x, float(y) + 0.5f - a.y};
                float t = Clamp01(Vec2::Dot(q, d) / len2);
                Vec2 off = q - d * t;
                float dist = off.Length();
                float cross = d.x * q.y - d.y * q.x;
                // The sign of the cross product tells which side of the segment the pixel is on,
                // and so which radius applies.
                float rad =
                    cross >= 0 ? rl[i] + (rl[i + 1] - rl[i]) * t : rr[i] + (rr[i + 1] - rr[i]) * t;
                float sd = rad - dist;
                size_t k = size_t(y - y0) * m.w + size_t(x - x0);
                if (sd > best[k]) {
                    best[k] = sd;
                    uu[k] = (s[i] + (s[i + 1] - s[i]) * t) / length;
                    float v = rad > 1e-3f ? dist / rad : 0.f;
                    vv[k] = cross >= 0 ? v : -v;
                }
            }
    }

    float bristleFreq = std::max(1.f, half / 1.7f);
    for (size_t k = 0; k < m.a.size(); ++k) {
        if (best[k] == none) continue;
        // Softens the edge over one pixel: a centre right on the edge gets 0.5, and one half a
        // pixel inside gets 1.
        float cov = Clamp01(best[k] + 0.5f);
        if (cov <= 0) continue;
        float u = uu[k], v = std::clamp(vv[k], -1.f, 1.f);
        if (b.dry > 0 && u > 1 - b.dry) {
            float dry = (u - (1 - b.dry)) / b.dry;
            float nb = bristle.At((v + 1) * bristleFreq, u * length / 40.f);
            // The bar rises from -0.12 to 0.93 towards the tail. A bristle with noise 0.5 keeps
            // its full ink until th is 0.43, has half at 0.5 and none from 0.57.
            float th = dry * 1.05f - 0.12f;
            cov *= SmoothStep(th - 0.07f, th + 0.07f, nb);
        }
        if (b.grain > 0) {
            int x = x0 + int(k % size_t(m.w)), y = y0 + int(k / size_t(m.w));
            cov *= 1 - b.grain * grain.Fbm(float(x) / 3.f, float(y) / 3.f, 2);
        }
        if (b.wetEdge > 0) cov *= 1 - b.wetEdge * (1 - v * v);
        m.a[k] = cov;
    }
    return m;
}

}  // namespace art
