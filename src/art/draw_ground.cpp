// Marks on the map's ground: grass tufts, pebbles and moss dots (苔点) in pale ink, scattered
// thinly over the paper so that the ground is seen to pass under the hero as the view follows.
#include <cmath>

#include "art/paint_kit.h"

namespace art {

namespace {

// Five to seven blades rising from one root at the bottom, bending as they go, lifted dry.
void PaintTuft(Sheet& s) {
    const float w = float(s.canvas.width()), h = float(s.canvas.height());
    const Vec2 root{w * 0.5f, h * 0.92f};
    const int blades = s.rng.Int(5, 8);
    for (int i = 0; i < blades; ++i) {
        const float t = (float(i) + 0.5f) / float(blades) - 0.5f;  // -0.5 .. 0.5
        const float lean = t * 1.6f + s.rng.Range(-0.15f, 0.15f);
        const float len = h * s.rng.Range(0.55f, 0.85f) * (1 - std::abs(t) * 0.6f);
        std::vector<Vec2> pts;
        for (int k = 0; k <= 4; ++k) {
            const float u = float(k) / 4;
            // The tip bends further out than the base: a blade under its own weight.
            pts.push_back({root.x + t * w * 0.18f + std::sin(lean) * len * u * (0.6f + 0.6f * u),
                           root.y - std::cos(lean) * len * u});
        }
        Brush b = MakeBrush(s.rng.Range(2.6f, 3.6f), 0.45f, 0.75f, 0.1f);
        Ink(s, pts, b, kInkWash, s.rng.Range(0.55f, 0.8f));
    }
}

// Three to five small stones lying together, a wash each with a darker underside.
void PaintPebbles(Sheet& s) {
    const float w = float(s.canvas.width()), h = float(s.canvas.height());
    const int n = s.rng.Int(3, 6);
    for (int i = 0; i < n; ++i) {
        const Vec2 c{w * s.rng.Range(0.2f, 0.8f), h * s.rng.Range(0.45f, 0.75f)};
        const float r = s.rng.Range(5.f, 10.f);
        Polygon p = Blob(s.rng, c, r * 1.3f, r * 0.8f, 7, 0.25f);
        s.canvas.Paint(FillPolygon(p), kInkWash, 0.45f);
        Mask under = Ellipse(c + Vec2{0, r * 0.35f}, r * 1.1f, r * 0.45f, 2.f);
        s.canvas.Paint(under, kInk, 0.3f);
    }
}

// Moss dots: the painter's quick ink dots along a bank, a few with a jade tinge.
void PaintMoss(Sheet& s) {
    const float w = float(s.canvas.width()), h = float(s.canvas.height());
    Mask wash = RadialWash({w * 0.5f, h * 0.55f}, w * 0.45f, h * 0.35f, 0.2f, s.rng, 0.15f, 0.35f);
    s.canvas.Paint(wash, kJade, 0.12f);
    const int n = s.rng.Int(9, 15);
    for (int i = 0; i < n; ++i) {
        const Vec2 c{w * s.rng.Range(0.12f, 0.88f), h * s.rng.Range(0.35f, 0.8f)};
        const float r = s.rng.Range(2.f, 4.5f);
        Mask dot = Ellipse(c, r * 1.2f, r, 1.2f);
        s.canvas.Paint(dot, s.rng.Range(0, 1) < 0.3f ? kJade : kInk, s.rng.Range(0.35f, 0.6f));
    }
}

}  // namespace

void AddGroundPictures(std::vector<PictureDef>& out) {
    out.push_back({"ground/tuft", 96, 72, PaintTuft});
    out.push_back({"ground/pebbles", 96, 48, PaintPebbles});
    out.push_back({"ground/moss", 160, 72, PaintMoss});
}

}  // namespace art
