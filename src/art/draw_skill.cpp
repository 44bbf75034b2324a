// The strikes of the skills: where a warning ends, something plainly different from the wash
// that warned of it. Hard ink strokes with paper-white cores, never a soft fill.
#include <algorithm>
#include <cmath>

#include "art/paint_kit.h"

namespace art {

namespace {
constexpr float kPi = 3.14159265f;

Brush Cut(float width) {
    Brush b = MakeBrush(width, 0.3f, 0.5f, 0.4f);
    b.entry = 0.1f;
    b.tip = 0;
    b.rag = 0.12f;
    return b;
}

// 飞龙剑: a sword falls point-first into an ellipse of ground; the ground splashes out in two
// crescent cuts either side of the blade.
void StrikeSword(Sheet& s) {
    const float w = float(s.canvas.width()), h = float(s.canvas.height());
    const Vec2 c{w / 2, h * 0.42f};
    Mask splash = RadialWash(c, w * 0.42f, h * 0.3f, 0.3f, s.rng, 0.25f, 0.3f);
    s.canvas.Paint(splash, kInkWash, 0.35f);
    // Two crescents opening outwards, ink with a vermilion lip.
    for (float side : {-1.f, 1.f}) {
        const float a0 = side < 0 ? kPi * 0.62f : -kPi * 0.38f;
        Ink(s, Arc(c, w * 0.36f, h * 0.26f, a0, a0 + kPi * 0.76f, 24), Cut(16), kVermilion, 0.9f);
        Ink(s, Arc(c, w * 0.33f, h * 0.23f, a0 + 0.05f, a0 + kPi * 0.7f, 24), Cut(12), kInk);
    }
    // The blade: a long tapering stroke down the middle, a paper-white edge along it.
    Brush blade = MakeBrush(18, 0.1f, 0.2f, 0.6f);
    blade.entry = 0.05f;
    blade.tip = 0.9f;
    Ink(s, {{c.x, h - 4}, {c.x + 1, c.y + 10}, {c.x, c.y - h * 0.08f}}, blade, kInk);
    Brush edge = MakeBrush(4, 0, 0.3f, 0.1f);
    edge.grain = 0;
    edge.wetEdge = 0;
    Ink(s, {{c.x - 2, h - 12}, {c.x - 1, c.y + 4}}, edge, kPaper, 0.9f);
    // Guard.
    Ink(s, {{c.x - 26, h * 0.86f}, {c.x + 26, h * 0.86f}}, MakeBrush(9, 0.2f, 0.3f, 0.2f), kInk);
}

// 横山岳: the ground breaks round the caster: a ring of ink shards thrown outwards and cracks
// running from the centre.
void StrikeQuake(Sheet& s) {
    const float w = float(s.canvas.width()), h = float(s.canvas.height());
    const Vec2 c{w / 2, h / 2};
    Mask ring = RadialWash(c, w * 0.49f, h * 0.49f, 0.85f, s.rng, 0.08f, 0.2f);
    ring.Subtract(RadialWash(c, w * 0.4f, h * 0.4f, 0.6f, s.rng, 0.1f, 0));
    s.canvas.Paint(ring, kInk, 0.55f);
    for (int i = 0; i < 11; ++i) {
        const float a = 2 * kPi * float(i) / 11.f + s.rng.Signed() * 0.15f;
        const Vec2 d{std::cos(a), std::sin(a)};
        std::vector<Vec2> crack;
        const float r0 = 0.08f + 0.06f * s.rng.Range(0, 1), r1 = 0.42f + 0.05f * s.rng.Range(0, 1);
        for (int k = 0; k <= 4; ++k) {
            const float t = r0 + (r1 - r0) * float(k) / 4.f;
            const Vec2 side{-d.y, d.x};
            crack.push_back(c + Vec2{d.x * w * t, d.y * h * t} + side * (s.rng.Signed() * 6));
        }
        Brush b = MakeBrush(i % 3 == 0 ? 9.f : 6.f, 0.35f, 0.6f, 0.2f);
        b.smooth = false;
        b.entry = 0.8f;
        Ink(s, crack, b, i % 4 == 0 ? kVermilion : kInk);
    }
    s.canvas.Erase(Ellipse(c, w * 0.07f, h * 0.07f, 6));
}

// 虎涧行: three claw rakes along the corridor, from its start (left) to its far end.
void StrikeClaw(Sheet& s) {
    const float w = float(s.canvas.width()), h = float(s.canvas.height());
    for (int k = 0; k < 3; ++k) {
        const float y = h * (0.3f + 0.2f * float(k));
        std::vector<Vec2> pts;
        for (int i = 0; i <= 8; ++i) {
            const float t = float(i) / 8.f;
            pts.push_back({w * (0.03f + 0.94f * t),
                           y + std::sin(t * kPi) * h * 0.08f * (k == 1 ? -0.3f : 1.f)});
        }
        Brush b = MakeBrush(h * 0.13f, 0.35f, 0.55f, 0.5f);
        b.entry = 0.15f;
        b.tip = 0;
        b.rag = 0.15f;
        Ink(s, pts, b, k == 1 ? kVermilion : kInk, k == 1 ? 0.85f : 1.f);
        Brush core = MakeBrush(h * 0.025f, 0, 0.5f, 0.2f);
        core.grain = 0;
        core.wetEdge = 0;
        Ink(s, pts, core, kPaper, 0.8f);
    }
}

// 纵天雷: a bolt running left to right across a square, with a glow of wash round it; the
// game turns it along the band.
void Thunder(Sheet& s) {
    const float w = float(s.canvas.width()), h = float(s.canvas.height());
    // Kinks of uneven length and swing, mostly to alternate sides: lightning, not a coil.
    std::vector<Vec2> pts;
    const int n = 8;
    float x = 8, sign = 1;
    for (int i = 0; i <= n; ++i) {
        const bool end = i == 0 || i == n;
        const float side = end ? 0.f : sign * s.rng.Range(0.04f, 0.17f) * h;
        pts.push_back({i == n ? w - 8 : x, h * 0.5f + side});
        x += (w - 16) / float(n) * s.rng.Range(0.7f, 1.3f);
        x = std::min(x, w - 24);
        if (s.rng.Range(0, 1) < 0.8f) sign = -sign;
    }
    Mask glow = Stroke(pts, MakeBrush(h * 0.22f, 0, 0.2f, 0.2f), s.rng);
    glow.Blur(12);
    s.canvas.Paint(glow, kIndigo, 0.3f);
    Brush b = MakeBrush(h * 0.075f, 0.15f, 0.3f, 0.1f);
    b.smooth = false;
    b.entry = 0.6f;
    b.rag = 0.2f;
    Ink(s, pts, b, kInk);
    for (int f : {2, 4, 6}) {
        const Vec2 a = pts[size_t(f)];
        const float side = a.y > h * 0.5f ? 1.f : -1.f;
        Brush fb = MakeBrush(h * 0.03f, 0.4f, 0.6f, 0.1f);
        fb.smooth = false;
        fb.entry = 1;
        Ink(s, {a, a + Vec2{w * 0.06f, side * h * 0.1f}, a + Vec2{w * 0.1f, side * h * 0.2f}}, fb,
            kInk);
    }
    Brush core = MakeBrush(h * 0.025f, 0, 0.3f, 0.1f);
    core.smooth = false;
    core.grain = 0;
    core.wetEdge = 0;
    Ink(s, pts, core, kPaper);
}
}  // namespace

void AddSkillPictures(std::vector<PictureDef>& out) {
    out.push_back({"skill/strike_sword", 256, 128, StrikeSword});
    out.push_back({"skill/strike_quake", 256, 128, StrikeQuake});
    out.push_back({"skill/strike_claw", 256, 64, StrikeClaw});
    out.push_back({"skill/thunder", 256, 256, Thunder});
}

}  // namespace art
