// The badges of the buff row over a role: a paper disc in an open brush ring of the buff's
// pigment, a faint sign of the buff behind the word the game writes on it. Read at ~40 px.
#include <cmath>

#include "art/paint_kit.h"

namespace art {

namespace {
constexpr float kPi = 3.14159265f;
// Drawn on a 64-unit grid, scaled to the 96-pixel icon sheet.
constexpr float K = 1.5f;
constexpr Vec2 kCentre{32 * K, 32 * K};
Vec2 P(float x, float y) {
    return Vec2{x, y} * K;
}

// The disc and its ring, open at the upper right where the brush lifted.
void Badge(Sheet& s, Color pigment) {
    Mask shade = Ellipse(kCentre + P(0, 1.5f), 30 * K, 30 * K, 3 * K);
    s.canvas.Paint(shade, kInk, 0.35f);
    s.canvas.Paint(Ellipse(kCentre, 28.5f * K, 28.5f * K), kPaper);
    Brush ring = MakeBrush(5.5f * K, 0.35f, 0.3f, 0.15f);
    ring.entry = 0.8f;
    ring.tip = 0.2f;
    ring.rag = 0.08f;
    Ink(s, Arc(kCentre, 26 * K, 26 * K, -0.9f, -0.9f + 1.82f * kPi, 48), ring, pigment);
}

// Slow-down: a coil winding in, like a spent wind.
void BuffSlow(Sheet& s) {
    Badge(s, kIndigo);
    std::vector<Vec2> coil;
    for (int i = 0; i <= 40; ++i) {
        float t = float(i) / 40.f, a = 0.3f + t * 3.4f * kPi;
        coil.push_back(kCentre + Vec2{std::cos(a), std::sin(a)} * (19.f - 16.f * t) * K);
    }
    Ink(s, coil, MakeBrush(3.5f * K, 0.4f, 0.4f, 0.1f), kIndigo, 0.3f);
}

// Poison: three drops falling.
void BuffPoison(Sheet& s) {
    Badge(s, kJade);
    for (auto [at, k] : {std::pair{P(22, 20), 0.8f * K}, std::pair{P(40, 24), K},
                         std::pair{P(30, 42), 0.9f * K}}) {
        Polygon drop = SmoothClosed(
            {at + Vec2{0, -8} * k, at + Vec2{5, 1} * k, at + Vec2{0, 6} * k, at + Vec2{-5, 1} * k},
            4);
        s.canvas.Paint(FillPolygon(drop), kJade, 0.32f);
    }
}

// Bleed: a cut across the disc with a bead of blood below it.
void BuffBleed(Sheet& s) {
    Badge(s, kVermilion);
    Brush cut = MakeBrush(6 * K, 0.3f, 0.5f, 0.1f);
    cut.entry = 0.2f;
    cut.tip = 0;
    Ink(s, {P(14, 44), P(32, 30), P(50, 18)}, cut, kVermilion, 0.32f);
    s.canvas.Paint(Ellipse(P(42, 44), 3.5f * K, 4.5f * K), kVermilion, 0.32f);
}

// Blind: a wash drawn across the eyes.
void BuffBlind(Sheet& s) {
    Badge(s, kInkWash);
    Mask band = RoundRect(kCentre + P(0, -2), 24 * K, 7 * K, 6 * K, 2);
    band.Intersect(Ellipse(kCentre, 27 * K, 27 * K));
    Soak(band, s.rng, 0.3f, 4 * K);
    s.canvas.Paint(band, kInkWash, 0.35f);
}
}  // namespace

void AddBuffIconPictures(std::vector<PictureDef>& out) {
    out.push_back({"icon/buff_slow", 96, 96, BuffSlow});
    out.push_back({"icon/buff_poison", 96, 96, BuffPoison});
    out.push_back({"icon/buff_bleed", 96, 96, BuffBleed});
    out.push_back({"icon/buff_blind", 96, 96, BuffBlind});
}

}  // namespace art
