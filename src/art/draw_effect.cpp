// Slashes, skill areas, the bolt and the dart. Pieces the game tints by code are painted white.
#include <cmath>
#include <tuple>

#include "art/paint_kit.h"

namespace art {

namespace {
constexpr float kPi = 3.14159265f;

// A cut of the blade: a sweep about `c` from angle a0 to a1 (radians, canvas y down) whose
// leading edge runs at radius r0 at the start to r1 at the end. It lands as a sharp horn, swells
// to `width` at `peak` of the way and thins to a second horn, its inner edge breaking into dry
// bristle streaks towards the tail, as a fast brush does.
struct Sweep {
    Vec2 c;
    float a0, a1, r0, r1, width;
    float peak = 0.38f;
    float dry = 0.55f;  // share of the sweep, from the tail, where the bristles run dry
    float rag = 1.2f;   // pixels of noise along the leading edge
};

float SweepProfile(float u, float peak) {
    if (u <= 0 || u >= 1) return 0;
    if (u < peak) return std::pow(std::sin(0.5f * kPi * u / peak), 0.6f);
    return std::pow(std::cos(0.5f * kPi * (u - peak) / (1 - peak)), 0.85f);
}

// The sweep's coverage over the whole sheet; `inset` pulls the leading edge in (a narrower cut
// inside the first), `thin` scales the width.
Mask SweepMask(Sheet& s, const Sweep& w, float inset = 0, float thin = 1) {
    const int W = s.canvas.width(), H = s.canvas.height();
    Mask m(0, 0, W, H);
    Noise edge(s.rng.Next()), bristle(s.rng.Next()), grain(s.rng.Next());
    const float span = w.a1 - w.a0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Vec2 d = Vec2{float(x) + 0.5f, float(y) + 0.5f} - w.c;
            float r = d.Length();
            float turn = std::atan2(d.y, d.x) - w.a0;
            // The angle from the start in the sweep's own sense, in [0, 2 pi).
            if (span < 0) turn = -turn;
            turn = std::fmod(turn, 2 * kPi);
            if (turn < 0) turn += 2 * kPi;
            float u = turn / std::fabs(span);
            if (u >= 1) continue;
            float t = w.width * thin * SweepProfile(u, w.peak) - inset;
            if (t <= 0) continue;
            float outer = w.r0 + (w.r1 - w.r0) * u - inset + w.rag * (edge.At(u * 40.f) - 0.5f) * 2;
            float inner = outer - t;
            float cov = Clamp01(outer - r + 0.5f) * Clamp01(r - inner + 0.5f);
            if (cov <= 0) continue;
            float v = Clamp01((outer - r) / t);  // 0 at the leading edge, 1 at the inner
            float dryness = Clamp01((u - (1 - w.dry)) / w.dry);
            if (dryness > 0) {
                float n = bristle.At(v * 16.f, u * 4.f);
                float th = dryness * (0.25f + 0.8f * v);
                cov *= SmoothStep(th - 0.06f, th + 0.06f, n);
            }
            cov *= 1 - 0.14f * grain.Fbm(float(x) / 3.f, float(y) / 3.f, 2);
            m.At(x, y) = cov;
        }
    return m;
}

// The cut points up: its belly faces the canvas top and its horns the lower corners, so a turn
// of (direction - 90 degrees) lays it across an attack along that direction.
Sweep UpCut() {
    return {{128, 212}, -0.5f * kPi - 1.08f, -0.5f * kPi + 1.08f, 136, 136, 50};
}

void SlashHero(Sheet& s) {
    Sweep cut = UpCut();
    // The air it parts: a faint wash behind the stroke.
    Mask halo = SweepMask(s, cut, -4, 1.3f);
    halo.Blur(7);
    s.canvas.Paint(halo, kInkWash, 0.22f);
    // The vermilion edge shows along the leading side, where the blade is.
    Mask ink = SweepMask(s, cut, 5);
    Mask edge = SweepMask(s, cut);
    edge.Subtract(ink);
    s.canvas.Paint(edge, kVermilion);
    s.canvas.Paint(ink, kInk);
    // Two hair strokes trailing inside: the speed of the cut.
    for (auto [dr, k, op] : {std::tuple{-40.f, 0.16f, 0.7f}, std::tuple{-54.f, 0.1f, 0.5f}}) {
        Sweep hair = cut;
        hair.r0 = hair.r1 = cut.r0 + dr;
        hair.a0 += 0.22f;
        hair.a1 -= 0.12f;
        hair.width = cut.width * k;
        hair.dry = 0.7f;
        hair.rag = 0.4f;
        s.canvas.Paint(SweepMask(s, hair), kInk, op);
    }
}

void SlashEnemy(Sheet& s) {
    Sweep cut = UpCut();
    cut.width = 40;
    Mask halo = SweepMask(s, cut, -6, 1.4f);
    halo.Blur(8);
    s.canvas.Paint(halo, kInkWash, 0.3f);
    s.canvas.Paint(SweepMask(s, cut), kInkWash, 0.85f);
    // A dark rim of ink only along the leading edge.
    Sweep rim = cut;
    rim.width = 7;
    rim.dry = 0.4f;
    s.canvas.Paint(SweepMask(s, rim), kInk, 0.75f);
}

void SlashWhirlwind(Sheet& s) {
    // Three cuts spiralling in: each lands wide at the rim and dries out towards the eye.
    for (int k = 0; k < 3; ++k) {
        float base = float(k) * 2 * kPi / 3;
        Sweep arm{{128, 128}, base, base + 2.3f, 118, 44, 30};
        arm.peak = 0.3f;
        arm.dry = 0.6f;
        Mask halo = SweepMask(s, arm, -3, 1.3f);
        halo.Blur(5);
        s.canvas.Paint(halo, kInkWash, 0.18f);
        s.canvas.Paint(SweepMask(s, arm), k == 0 ? kInk : kInkWash, k == 0 ? 1.f : 0.85f);
    }
    // The still eye of the wind.
    Sweep eye{{128, 128}, 0.4f, 0.4f + 4.2f, 26, 10, 9};
    eye.dry = 0.7f;
    s.canvas.Paint(SweepMask(s, eye), kInk, 0.8f);
}

void DashedRing(Sheet& s, Vec2 c, float rx, float ry, int dashes, float width) {
    for (int i = 0; i < dashes; ++i) {
        float a0 = 2 * kPi * float(i) / float(dashes) + s.rng.Signed() * 0.02f;
        float a1 = a0 + 2 * kPi / float(dashes) * s.rng.Range(0.55f, 0.65f);
        Brush b = MakeBrush(width, 0.3f, 0.3f, 0.2f);
        b.entry = 0.5f;
        b.tip = 0.2f;
        b.wetEdge = 0;
        Ink(s, Arc(c, rx, ry, a0, a1, 8), b, kWhite);
    }
}

void AreaOutlineCircle(Sheet& s) {
    DashedRing(s, {128, 128}, 121, 121, 16, 8);
}

void AreaFillCircle(Sheet& s) {
    Mask m = RadialWash({128, 128}, 126, 126, 0.9f, s.rng, 0.01f, 0.25f);
    // A wash darker at its rim, where the water dried last.
    Mask rim = RadialWash({128, 128}, 126, 126, 0.9f, s.rng, 0.01f, 0.1f);
    rim.Subtract(RadialWash({128, 128}, 118, 118, 0.4f, s.rng, 0.02f, 0));
    s.canvas.Paint(m, kWhite, 0.45f);
    s.canvas.Paint(rim, kWhite, 0.35f);
}

void AreaOutlineRect(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height()), in = 8;
    // Dashes along the long sides, one dash on each short side.
    int along = 8;
    for (float y : {in, h - in})
        for (int i = 0; i < along; ++i) {
            float x0 = in + (w - 2 * in) * float(i) / float(along);
            float x1 = x0 + (w - 2 * in) / float(along) * 0.62f;
            Brush b = MakeBrush(7, 0.3f, 0.3f, 0.2f);
            b.entry = 0.5f;
            b.wetEdge = 0;
            Ink(s, {{x0, y}, {x1, y + s.rng.Signed()}}, b, kWhite);
        }
    for (float x : {in, w - in}) {
        Brush b = MakeBrush(7, 0.3f, 0.3f, 0.2f);
        b.entry = 0.5f;
        b.wetEdge = 0;
        Ink(s, {{x, in + 22}, {x + s.rng.Signed(), h - in - 22}}, b, kWhite);
    }
    s.border[0] = s.border[1] = s.border[2] = s.border[3] = 24;
}

void AreaFillRect(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Mask m = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 4, h * 0.5f - 4, 8, 6);
    Soak(m, s.rng, 0.3f, 8);
    s.canvas.Paint(m, kWhite, 0.5f);
}

void Bolt(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    std::vector<Vec2> pts;
    int n = 11;
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / float(n);
        float side = (i % 2 ? 1.f : -1.f) * s.rng.Range(10, 24) * (i == 0 || i == n ? 0.f : 1.f);
        pts.push_back({w * 0.5f + side, 6 + (h - 12) * t});
    }
    Mask glow = Stroke(pts, MakeBrush(30, 0, 0.2f, 0.2f), s.rng);
    glow.Blur(10);
    s.canvas.Paint(glow, kInkWash, 0.35f);
    Brush b = MakeBrush(15, 0.2f, 0.3f, 0.1f);
    b.smooth = false;
    b.entry = 0.8f;
    b.rag = 0.2f;
    Ink(s, pts, b, kInk);
    // Two forks.
    for (int f : {3, 7}) {
        Vec2 a = pts[size_t(f)];
        float side = a.x > w * 0.5f ? 1.f : -1.f;
        Brush fb = MakeBrush(6, 0.4f, 0.6f, 0.1f);
        fb.smooth = false;
        fb.entry = 1;
        Ink(s, {a, a + Vec2{side * 16, 22}, a + Vec2{side * 10, 46}}, fb, kInk);
    }
    Brush core = MakeBrush(5, 0, 0.3f, 0.1f);
    core.smooth = false;
    core.entry = 0.6f;
    core.rag = 0.1f;
    core.grain = 0;
    core.wetEdge = 0;
    Ink(s, pts, core, kPaper);
}

void Dart(Sheet& s) {
    Vec2 c{24, 24};
    Polygon star;
    for (int i = 0; i < 8; ++i) {
        float a = kPi * 0.25f * float(i) + 0.15f;
        float r = i % 2 ? 6.f : 22.f;
        star.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    Mask m = FillPolygon(star);
    s.canvas.Paint(m, kInk);
    Mask sheen = LinearWash(2, 2, 44, 44, Vec2{0.7f, 0.7f}, 0.5f, 0.f, s.rng, 0.2f);
    sheen.Intersect(m);
    s.canvas.Paint(sheen, kInkWash, 0.7f);
    s.canvas.Erase(Ellipse(c, 3, 3));
}
}  // namespace

void AddEffectPictures(std::vector<PictureDef>& out) {
    out.push_back({"slash/hero", 256, 256, SlashHero});
    out.push_back({"slash/enemy", 256, 256, SlashEnemy});
    out.push_back({"slash/whirlwind", 256, 256, SlashWhirlwind});
    out.push_back({"skill/area_outline_circle", 256, 256, AreaOutlineCircle});
    out.push_back({"skill/area_fill_circle", 256, 256, AreaFillCircle});
    out.push_back({"skill/area_outline_rect", 256, 128, AreaOutlineRect});
    out.push_back({"skill/area_fill_rect", 256, 128, AreaFillRect});
    out.push_back({"skill/bolt", 96, 384, Bolt});
    out.push_back({"skill/dart", 48, 48, Dart});
}

}  // namespace art
