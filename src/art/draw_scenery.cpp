// Sceneries: ink rocks, bamboo and pines in three sizes each, and their wash shadow. Every
// scenery stands on the bottom edge of its picture, centred.
#include <cmath>

#include "art/paint_kit.h"

namespace art {

namespace {
Vec2 Dir(float a) {
    return {std::cos(a), std::sin(a)};
}

// One rock mass: an angular, faceted outline cut flat where it meets the ground.
Polygon RockOutline(Rng& rng, Vec2 c, float rx, float ry, float ground) {
    Polygon corners;
    int n = 7;
    float a0 = rng.Range(0, 6.28f);
    for (int i = 0; i < n; ++i) {
        float a = a0 + 6.2831853f * (float(i) + rng.Range(-0.3f, 0.3f)) / float(n);
        float k = rng.Range(0.8f, 1.12f);
        // Rocks stand taller on top than they spread at the foot.
        Vec2 v{c.x + rx * k * std::cos(a),
               c.y + ry * k * std::sin(a) * (std::sin(a) < 0 ? 1.1f : 1.f)};
        v.y = std::min(v.y, ground);
        corners.push_back(v);
    }
    // Each edge broken in a few places, so the faces read as chipped stone.
    Polygon p;
    for (int i = 0; i < n; ++i) {
        Vec2 a = corners[size_t(i)], b = corners[size_t(i + 1) % size_t(n)];
        Vec2 d = b - a, nrm = Vec2{-d.y, d.x}.Normalized();
        for (int j = 0; j < 4; ++j) {
            float t = float(j) / 4.f;
            float bump = j == 0 ? 0 : rng.Signed() * d.Length() * 0.04f;
            Vec2 v = a + d * t + nrm * bump;
            v.y = std::min(v.y, ground);
            p.push_back(v);
        }
    }
    return SmoothClosed(p, 2);
}

void RockMass(Sheet& s, Vec2 c, float rx, float ry, float ground, float tone) {
    Polygon p = RockOutline(s.rng, c, rx, ry, ground);
    Mask body = FillPolygon(p);
    // Paper-light on top, the wash pooling on the shaded side and at the foot.
    s.canvas.Paint(body, kPaper, 0.92f);
    Mask shade = LinearWash(c.x - rx, c.y - ry, rx * 2, ground - (c.y - ry),
                            Vec2{0.5f, 0.85f}.Normalized(), 0.f, 0.9f, s.rng, 0.5f);
    shade.Intersect(body);
    s.canvas.Paint(shade, kInkWash, 0.7f * tone);
    Mask pool =
        RadialWash(c + Vec2{rx * 0.35f, ry * 0.35f}, rx * 0.7f, ry * 0.6f, 0.2f, s.rng, 0.3f, 0.5f);
    pool.Intersect(body);
    s.canvas.Paint(pool, kInk, 0.35f * tone);
    Mask soak = body;
    Soak(soak, s.rng, 1.f, 5.f);
    s.canvas.Paint(soak, kInkWash, 0.22f * tone);

    // The contour in a few broken strokes, heavy below and on the shaded side, dry on top.
    size_t n = p.size();
    size_t start = size_t(s.rng.Int(0, int(n)));
    int parts = 4;
    for (int k = 0; k < parts; ++k) {
        size_t a = start + n * size_t(k) / size_t(parts);
        size_t len = n / size_t(parts) + size_t(s.rng.Int(1, 4));
        std::vector<Vec2> pts;
        for (size_t i = 0; i <= len; ++i)
            pts.push_back(p[(a + i) % n]);
        Vec2 mid = pts[pts.size() / 2];
        float heavy = Clamp01(0.5f + 0.5f * ((mid.y - c.y) / ry + (mid.x - c.x) / rx * 0.5f));
        float w = (2.5f + 5.5f * heavy) * (rx / 80.f + 0.45f);
        Brush b = MakeBrush(w, 0.55f - 0.3f * heavy, 0.4f, 0.2f);
        b.rag = 0.3f;
        b.smooth = false;
        Ink(s, pts, b, kInk, (0.75f + 0.25f * heavy) * tone);
    }
    // Facet lines run down from the crest and split the faces.
    int facets = 2 + int(rx / 60.f);
    for (int i = 0; i < facets; ++i) {
        float fx =
            c.x + rx * (-0.5f + float(i + 1) / float(facets + 1)) + s.rng.Signed() * rx * 0.1f;
        float topY = c.y - ry * 0.9f, botY = c.y + ry * s.rng.Range(0.1f, 0.6f);
        std::vector<Vec2> pts = {
            {fx, topY},
            {fx + s.rng.Signed() * rx * 0.12f, Vec2::Lerp({0, topY}, {0, botY}, 0.4f).y},
            {fx + rx * s.rng.Range(0.05f, 0.2f), botY}};
        Brush b = MakeBrush(s.rng.Range(2.2f, 3.6f) * (rx / 80.f + 0.5f), 0.55f, 0.5f, 0.2f);
        b.rag = 0.3f;
        Mask m = Stroke(pts, b, s.rng);
        m.Intersect(body);
        s.canvas.Paint(m, kInk, 0.8f * tone);
        // Hemp-fibre texture strokes alongside the facet, on its shaded side.
        for (int j = 0; j < 3 + int(rx / 25.f); ++j) {
            float t = s.rng.Range(0.1f, 0.8f);
            Vec2 q = Vec2::Lerp(pts[0], pts[2], t) + Vec2{s.rng.Range(3, 14), 0};
            Vec2 e = q + Vec2{s.rng.Range(0, 6), s.rng.Range(8, 20)};
            Brush cun = MakeBrush(s.rng.Range(1.3f, 2.4f), 0.65f, 0.6f, 0.2f);
            cun.rag = 0.35f;
            Mask cm = Stroke({q, Vec2::Lerp(q, e, 0.5f) + Vec2{1.5f, 0}, e}, cun, s.rng);
            cm.Intersect(body);
            s.canvas.Paint(cm, kInk, s.rng.Range(0.4f, 0.7f) * tone);
        }
    }
    // Moss dots along the crest.
    int dots = 4 + s.rng.Int(0, 5);
    for (int i = 0; i < dots; ++i) {
        Vec2 v = p[size_t(s.rng.Int(0, int(n)))];
        if (v.y > c.y - ry * 0.3f) continue;
        Brush dot = MakeBrush(s.rng.Range(3.5f, 5.5f), 0, 0.6f, 0.3f);
        dot.entry = 0.7f;
        Ink(s, {v, v + Vec2{s.rng.Range(1, 3), s.rng.Range(1, 3)}}, dot, kInk);
    }
}

void PaintRock(Sheet& s, int size) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    float ground = h - 4;
    // Size 1 one boulder, size 2 a boulder with a smaller stone, size 3 a cluster.
    if (size >= 3)
        RockMass(s, {w * 0.34f, ground - h * 0.44f}, w * 0.26f, h * 0.44f, ground - 2, 0.75f);
    RockMass(s, {w * (size >= 3 ? 0.6f : 0.46f), ground - h * 0.36f},
             w * (size >= 3 ? 0.3f : 0.38f), h * 0.37f, ground, 1.f);
    if (size >= 2) RockMass(s, {w * 0.8f, ground - h * 0.14f}, w * 0.14f, h * 0.14f, ground, 0.9f);
    // Grass at the foot.
    for (int i = 0; i < 3 + size * 2; ++i) {
        Vec2 base{s.rng.Range(w * 0.1f, w * 0.9f), ground};
        float ang = -1.5708f + s.rng.Signed() * 0.6f;
        Brush b = MakeBrush(2.2f, 0.2f, 0.8f, 0.05f);
        b.entry = 1;
        Ink(s, {base, base + Dir(ang) * s.rng.Range(6, 14) + Vec2{s.rng.Signed() * 3, 0}}, b, kInk,
            0.8f);
    }
}

// Bamboo leaves hang from a twig point in a fan of three to five blades.
void LeafCluster(Sheet& s, Vec2 at, float dirAngle, float scale, float opacity) {
    int leaves = s.rng.Int(3, 6);
    for (int i = 0; i < leaves; ++i) {
        float a = dirAngle + (float(i) - float(leaves - 1) * 0.5f) * 0.42f + s.rng.Signed() * 0.12f;
        float len = s.rng.Range(24, 40) * scale;
        Vec2 tip = at + Dir(a) * len;
        Vec2 mid = at + Dir(a) * (len * 0.5f) + Dir(a + 1.5708f) * (s.rng.Signed() * 3 * scale);
        Brush b = MakeBrush(s.rng.Range(6.5f, 8.5f) * scale, 0.08f, 0.62f, 0.32f);
        b.entry = 0.12f;
        b.tip = 0;
        b.rag = 0.06f;
        Ink(s, {at, mid, tip}, b, kInk, opacity);
    }
}

void PaintBamboo(Sheet& s, int size) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    int stalks = size + 1;
    for (int k = 0; k < stalks; ++k) {
        // Back stalks lighter, the front one in full ink.
        bool front = k == stalks - 1;
        float tone = front ? 0.95f : s.rng.Range(0.4f, 0.6f);
        float x = w * (0.3f + 0.4f * (stalks > 1 ? float(k) / float(stalks - 1) : 0.5f)) +
                  s.rng.Signed() * 8;
        float lean = s.rng.Signed() * 0.08f;
        float top = h * s.rng.Range(0.03f, 0.18f);
        float width = (front ? 8.5f : 6.5f) * (0.8f + 0.15f * float(size));
        int segs = 5 + size + s.rng.Int(0, 2);
        Vec2 base{x, h - 2}, apex{x + (h - top) * lean, top};
        std::vector<Vec2> nodes;
        for (int i = 0; i <= segs; ++i) {
            // Segments shorter towards the root, as bamboo grows.
            float t = std::pow(float(i) / float(segs), 0.85f);
            nodes.push_back(Vec2::Lerp(base, apex, t));
        }
        for (int i = 0; i < segs; ++i) {
            Vec2 a = nodes[size_t(i)], b = nodes[size_t(i) + 1];
            Vec2 d = (b - a).Normalized();
            Brush seg = MakeBrush(width * (1 - 0.25f * float(i) / float(segs)), 0.3f, 0.08f, 0.08f);
            seg.entry = 0.9f;
            seg.tip = 0.85f;
            seg.rag = 0.08f;
            Ink(s, {a + d * 1.5f, b - d * 1.5f}, seg, kInk, tone);
            // The node: a short cupped stroke across the stalk.
            Vec2 n{-d.y, d.x};
            Brush node = MakeBrush(2.2f, 0, 0.4f, 0.4f);
            Ink(s, {b - n * (width * 0.75f), b - n * 0.0f + d * 1.2f, b + n * (width * 0.75f)},
                node, kInk, std::min(1.f, tone + 0.1f));
            // Twigs with leaves from the upper nodes, alternating sides.
            if (i >= segs / 2 - 1 && s.rng.Float() < 0.65f) {
                float side = (i % 2) ? 1.f : -1.f;
                Vec2 tip = b + Vec2{side * s.rng.Range(14, 26), -s.rng.Range(8, 20)};
                Brush twig = MakeBrush(2, 0.2f, 0.5f, 0.1f);
                Ink(s, {b, Vec2::Lerp(b, tip, 0.5f) + Vec2{0, -3}, tip}, twig, kInk, tone);
                float droop = side > 0 ? 0.5f : 2.64f;
                LeafCluster(s, tip, droop, 0.8f + 0.12f * float(size), tone);
            }
        }
        // Crown leaves.
        LeafCluster(s, apex + Vec2{0, 4}, s.rng.Float() < 0.5f ? 0.7f : 2.4f,
                    0.8f + 0.12f * float(size), tone);
    }
}

// A pine's needles: a fan of fine strokes from one point, over a faint blue-green wash.
void NeedleCluster(Sheet& s, Vec2 c, float r) {
    Mask wash = RadialWash(c + Vec2{0, -r * 0.25f}, r * 1.25f, r * 0.7f, 0.2f, s.rng, 0.3f, 0.4f);
    s.canvas.Paint(wash, Hex(0x4C5F57), 0.55f);
    int count = int(r * 0.75f) + 8;
    for (int i = 0; i < count; ++i) {
        float a = 3.1416f + 3.1416f * (float(i) + s.rng.Range(-0.3f, 0.3f)) / float(count - 1);
        a += s.rng.Signed() * 0.05f;
        // Needles spread wider at the sides and are shorter at the top.
        float len = r * s.rng.Range(0.8f, 1.05f) * (0.85f + 0.2f * std::fabs(std::cos(a)));
        Brush b = MakeBrush(1.5f, 0.05f, 0.7f, 0.05f);
        b.entry = 1;
        b.rag = 0.05f;
        Ink(s, {c, c + Dir(a) * len}, b, kInk, 0.85f);
    }
}

void PaintPine(Sheet& s, int size) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    float k = 0.75f + 0.18f * float(size);
    // The trunk twists: a centre line with two bends, its width tapering.
    float dir = s.rng.Float() < 0.5f ? -1.f : 1.f;
    std::vector<Vec2> spine = {{w * 0.5f, h - 2},
                               {w * 0.5f + dir * 10 * k, h * 0.72f},
                               {w * 0.5f - dir * 14 * k, h * 0.5f},
                               {w * 0.5f + dir * 6 * k, h * 0.3f},
                               {w * 0.5f + dir * 18 * k, h * 0.14f}};
    std::vector<Vec2> line = SmoothOpen(spine, 3);
    std::vector<Vec2> left, right;
    for (size_t i = 0; i < line.size(); ++i) {
        Vec2 d = (line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]).Normalized();
        Vec2 n{-d.y, d.x};
        float t = float(i) / float(line.size() - 1);
        float half = (13 - 8 * t) * k + (t < 0.05f ? (0.05f - t) * 90 * k : 0);
        left.push_back(line[i] + n * half);
        right.push_back(line[i] - n * half);
    }
    Polygon trunk = left;
    trunk.insert(trunk.end(), right.rbegin(), right.rend());
    Mask body = FillPolygon(trunk);
    s.canvas.Paint(body, kInkWash, 0.45f);
    Mask bark = body;
    Soak(bark, s.rng, 1.f, 4);
    s.canvas.Paint(bark, kInk, 0.3f);
    Brush edge = MakeBrush(4.5f * k, 0.6f, 0.2f, 0.2f);
    edge.rag = 0.45f;
    Ink(s, left, edge, kInk, 0.9f);
    Ink(s, right, edge, kInk, 0.9f);
    // Bark scales: small open loops along the trunk.
    for (int i = 0; i < int(14 * k); ++i) {
        size_t j = size_t(s.rng.Int(2, int(line.size()) - 4));
        float t = s.rng.Range(-0.6f, 0.6f);
        Vec2 c = Vec2::Lerp(left[j], right[j], 0.5f + t * 0.5f);
        float r = s.rng.Range(2.5f, 4.5f) * k;
        float a0 = s.rng.Range(0, 6.28f);
        Brush b = MakeBrush(1.6f, 0.3f, 0.4f, 0.2f);
        Mask m = Stroke(Arc(c, r * 1.3f, r, a0, a0 + 4, 8), b, s.rng);
        m.Intersect(body);
        s.canvas.Paint(m, kInk, 0.7f);
    }
    // Branches reach out from the upper trunk, each ending in needle clusters.
    int branches = 2 + size;
    for (int i = 0; i < branches; ++i) {
        float t = 0.35f + 0.55f * float(i) / float(branches);
        size_t j = std::min(line.size() - 1, size_t(t * float(line.size() - 1)));
        Vec2 a = line[j];
        float side = (i % 2) ? 1.f : -1.f;
        float reach = s.rng.Range(0.26f, 0.4f) * w;
        // Pine boughs bend in angles: out, a dip, then up to the tip.
        Vec2 tip = a + Vec2{side * reach, -s.rng.Range(4, 20) * k};
        Vec2 elbow = Vec2::Lerp(a, tip, 0.45f) + Vec2{0, s.rng.Range(4, 12) * k};
        Brush b = MakeBrush(4.5f * k, 0.55f, 0.6f, 0.1f);
        b.entry = 1;
        b.tip = 0.3f;
        b.rag = 0.3f;
        b.smooth = false;
        Ink(s, {a, elbow, tip}, b, kInk, 0.9f);
        NeedleCluster(s, tip, s.rng.Range(19, 25) * k);
        NeedleCluster(s, Vec2::Lerp(elbow, tip, 0.35f) + Vec2{0, -4 * k}, s.rng.Range(14, 19) * k);
        NeedleCluster(s, elbow + Vec2{side * 3, -3 * k}, s.rng.Range(11, 15) * k);
    }
    NeedleCluster(s, spine.back(), 20 * k);
    NeedleCluster(s, spine.back() + Vec2{-dir * 14 * k, 8 * k}, 15 * k);
}

void PaintSceneryShadow(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Mask m = RadialWash({w * 0.5f, h * 0.5f}, w * 0.48f, h * 0.45f, 0.15f, s.rng, 0.12f, 0.3f);
    s.canvas.Paint(m, kInkWash, 0.55f);
}
}  // namespace

void AddSceneryPictures(std::vector<PictureDef>& out) {
    out.push_back({"scenery/rock_1", 160, 120, [](Sheet& s) { PaintRock(s, 1); }});
    out.push_back({"scenery/rock_2", 224, 160, [](Sheet& s) { PaintRock(s, 2); }});
    out.push_back({"scenery/rock_3", 288, 200, [](Sheet& s) { PaintRock(s, 3); }});
    out.push_back({"scenery/bamboo_1", 160, 240, [](Sheet& s) { PaintBamboo(s, 1); }});
    out.push_back({"scenery/bamboo_2", 200, 288, [](Sheet& s) { PaintBamboo(s, 2); }});
    out.push_back({"scenery/bamboo_3", 240, 320, [](Sheet& s) { PaintBamboo(s, 3); }});
    out.push_back({"scenery/pine_1", 192, 224, [](Sheet& s) { PaintPine(s, 1); }});
    out.push_back({"scenery/pine_2", 256, 288, [](Sheet& s) { PaintPine(s, 2); }});
    out.push_back({"scenery/pine_3", 320, 320, [](Sheet& s) { PaintPine(s, 3); }});
    out.push_back({"shadow/scenery", 160, 56, PaintSceneryShadow});
}

}  // namespace art
