// Slashes, skill areas, the bolt and the dart. Pieces the game tints by code are painted white.
#include <cmath>

#include "art/paint_kit.h"

namespace art {

namespace {
constexpr float kPi = 3.14159265f;

// A crescent: an arc that swells in the middle and tapers to points, its belly to the right.
Brush Crescent(float width) {
    Brush b = MakeBrush(width, 0.35f, 0.5f, 0.45f);
    b.entry = 0.05f;
    b.tip = 0;
    b.rag = 0.14f;
    return b;
}

void SlashHero(Sheet& s) {
    Vec2 c{86, 128};
    Ink(s, Arc(c, 124, 112, -1.05f, 1.05f, 32), Crescent(40), kVermilion);
    Ink(s, Arc(c + Vec2{-5, 0}, 116, 106, -1.1f, 1.1f, 32), Crescent(34), kInk);
    // A thin trailing hair stroke inside, the speed of the cut.
    Brush hair = MakeBrush(3, 0.6f, 0.6f, 0.3f);
    Ink(s, Arc(c + Vec2{-14, 0}, 96, 92, -0.8f, 0.9f, 24), hair, kInk, 0.6f);
}

void SlashEnemy(Sheet& s) {
    Vec2 c{86, 128};
    Ink(s, Arc(c, 122, 110, -1.05f, 1.05f, 32), Crescent(38), kInkWash, 0.8f);
    Mask soft = Stroke(Arc(c, 126, 112, -0.9f, 0.9f, 24), Crescent(46), s.rng);
    soft.Blur(6);
    s.canvas.Paint(soft, kInkWash, 0.3f);
}

void SlashWhirlwind(Sheet& s) {
    Vec2 c{128, 128};
    for (int k = 0; k < 3; ++k) {
        std::vector<Vec2> pts;
        std::vector<float> widths;
        float base = float(k) * 2 * kPi / 3;
        for (int i = 0; i <= 24; ++i) {
            float t = float(i) / 24.f;
            float r = 22 + 98 * t, a = base + t * 2.7f;
            pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
            widths.push_back(0.5f + 0.5f * t);
        }
        // Drawn from the outside in, so each stroke lands wide and dries towards the eye.
        std::reverse(pts.begin(), pts.end());
        std::reverse(widths.begin(), widths.end());
        Brush b = MakeBrush(30, 0.4f, 0.55f, 0.25f);
        b.entry = 0.3f;
        b.tip = 0;
        Ink(s, pts, b, k == 0 ? kInk : kInkWash, k == 0 ? 1.f : 0.85f, widths);
    }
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
