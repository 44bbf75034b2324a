// The cues a player must tell apart without colour: the hero's reach with a closed double rim,
// an enemy's with a broken rim and dots, and a skill's coming strike hatched across. All are
// white, tinted where they are used.
#include <cmath>

#include "art/paint_kit.h"

namespace art {

using engine::kPi;

namespace {
Brush RimBrush(float width) {
    Brush b = MakeBrush(width, 0.2f, 0.15f, 0.1f);
    b.entry = 0.6f;
    b.wetEdge = 0;
    return b;
}

void HeroReach(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Vec2 c{w * 0.5f, h * 0.5f};
    s.canvas.Paint(Ellipse(c, w * 0.5f - 4, h * 0.5f - 4, 3), kWhite, 0.1f);
    // Two unbroken rings.
    Ink(s, Arc(c, w * 0.5f - 6, h * 0.5f - 6, 0, 2 * kPi + 0.05f, 72), RimBrush(5), kWhite);
    Ink(s, Arc(c, w * 0.5f - 18, h * 0.5f - 16, 0, 2 * kPi + 0.05f, 72), RimBrush(3), kWhite, 0.8f);
}

void FoeReach(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Vec2 c{w * 0.5f, h * 0.5f};
    s.canvas.Paint(Ellipse(c, w * 0.5f - 4, h * 0.5f - 4, 3), kWhite, 0.08f);
    // A broken rim of short dashes.
    const int dashes = 14;
    for (int i = 0; i < dashes; ++i) {
        float a0 = 2 * kPi * float(i) / float(dashes);
        float a1 = a0 + 2 * kPi / float(dashes) * 0.5f;
        Ink(s, Arc(c, w * 0.5f - 6, h * 0.5f - 6, a0, a1, 8), RimBrush(5), kWhite);
    }
    // A ring of dots inside it.
    const int dots = 18;
    for (int i = 0; i < dots; ++i) {
        float a = 2 * kPi * (float(i) + 0.5f) / float(dots);
        Vec2 p = c + Vec2{std::cos(a) * (w * 0.5f - 20), std::sin(a) * (h * 0.5f - 16)};
        s.canvas.Paint(Ellipse(p, 3.2f, 3.2f), kWhite, 0.85f);
    }
}

// Diagonal strokes across the whole sheet, kept inside `shape`.
void Hatch(Sheet& s, const Mask& shape, float gap) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Brush b = MakeBrush(gap * 0.16f, 0.15f, 0.1f, 0.1f);
    b.entry = 0;
    b.tip = 0;
    b.wetEdge = 0;
    Mask lines = Ellipse({-100, -100}, 1, 1);  // empty
    for (float x = -h; x < w; x += gap)
        lines = Mask::Union(lines, Stroke({{x, 0}, {x + h, h}}, b, s.rng));
    lines.Intersect(shape);
    s.canvas.Paint(lines, kWhite, 0.6f);
}

void HatchCircle(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Hatch(s, Ellipse({w * 0.5f, h * 0.5f}, w * 0.5f - 6, h * 0.5f - 6, 2), 22);
}

void HatchRect(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Hatch(s, RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 6, h * 0.5f - 6, 6, 2), 22);
}
}  // namespace

void AddCuePictures(std::vector<PictureDef>& out) {
    out.push_back({"ui/attack_area_hero", 256, 128, HeroReach});
    out.push_back({"ui/attack_area_foe", 256, 128, FoeReach});
    out.push_back({"skill/area_hatch_circle", 256, 256, HatchCircle});
    out.push_back({"skill/area_hatch_rect", 256, 128, HatchRect});
}

}  // namespace art
