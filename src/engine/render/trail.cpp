#include "engine/render/trail.h"

#include <cmath>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {

void Trail::Update(float) {
    Sample(Time::time());
}

void Trail::Sample(float now) {
    while (!points_.empty() && now - points_.front().time > time)
        points_.pop_front();
    if (!emitting || !node()) return;
    Vec2 p = node()->position();
    if (points_.empty() || Vec2::Distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
}

void Trail::BuildMesh(float now, float alpha, Mesh& out) const {
    out.Clear();
    if (time <= 0) return;
    // The recorded points, then the node itself as the head, so the strip reaches the brush
    // even between samples.
    std::vector<Point> pts(points_.begin(), points_.end());
    if (emitting && node() && !pts.empty()) {
        Vec2 head = node()->position();
        if (Vec2::Distance(pts.back().position, head) > 0.5f) pts.push_back({head, now});
    }
    const size_t n = pts.size();
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        const Point& p = pts[i];
        // Age 0 at the newest point, 1 when it is about to expire.
        float age = Clamp01((now - p.time) / time);
        Vec2 prev = pts[i > 0 ? i - 1 : i].position;
        Vec2 next = pts[i + 1 < n ? i + 1 : i].position;
        Vec2 dir = (next - prev).Normalized();
        Vec2 normal{-dir.y, dir.x};
        // The brush presses hard at the head and lifts off at the tail; a little raggedness
        // from the point's own time keeps the edge from looking ruled.
        float ragged = 0.85f + 0.3f * (0.5f + 0.5f * std::sin(p.time * 97.f));
        float width = (startWidth + (endWidth - startWidth) * age) * ragged * 0.5f;
        Color c = startColor;
        c.a *= (1 - age) * alpha;
        out.AddVertex(p.position + normal * width, c, {0, 0});
        out.AddVertex(p.position - normal * width, c, {0, 1});
    }
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(n); ++i) {
        int32_t a = 2 * i;
        out.AddTriangle(a, a + 1, a + 3);
        out.AddTriangle(a + 3, a + 2, a);
    }
}

}  // namespace engine
