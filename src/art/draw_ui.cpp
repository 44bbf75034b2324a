// The interface pieces and the title. Panels and buttons carry nine-slice borders; the pieces
// the game tints (health bar, attack area, fog) are painted white.
#include <cmath>
#include <tuple>

#include "art/glyph.h"
#include "art/paint_kit.h"
#include "art/seal.h"

namespace art {

namespace {
// Stores the borders in the order left, bottom, right, top. The callers here pass equal values for
// opposite sides, so mixing up top and bottom would show only once a piece has uneven ones.
void SetBorder(Sheet& s, int left, int bottom, int right, int top) {
    s.border[0] = left;
    s.border[1] = bottom;
    s.border[2] = right;
    s.border[3] = top;
}

void Money(Sheet& s) {
    Vec2 c{32, 32};
    Mask coin = Ellipse(c, 28, 28);
    coin.Subtract(RoundRect(c, 7, 7, 1));
    s.canvas.Paint(coin, kOchre);
    Mask light = RadialWash(c + Vec2{-8, -9}, 18, 16, 0.1f, s.rng, 0.2f, 0.3f);
    // The highlight's centre lies 12 pixels from the coin's and its larger radius is 18, so it
    // could reach nearly 30, past the 28-pixel edge, and it would also fill the hole. The clip
    // stops both.
    light.Intersect(coin);
    s.canvas.Paint(light, Hex(0xE8C77A), 0.6f);
    Mask dark = RadialWash(c + Vec2{9, 10}, 20, 18, 0.2f, s.rng, 0.2f, 0.3f);
    dark.Intersect(coin);
    s.canvas.Paint(dark, kWood, 0.35f);
    Brush rim = MakeBrush(2.6f, 0.3f, 0.2f, 0.1f);
    rim.entry = 0.8f;
    // 6.4 radians is a little over a full turn (6.28), so the rim's ends overlap; the inner ring
    // below covers 6.2 and leaves a small gap.
    Ink(s, Arc(c, 27, 27, 0.4f, 6.8f, 36), rim, kWood, 0.9f);
    Ink(s, Arc(c, 21, 21, 2.2f, 8.4f, 30), MakeBrush(1.3f, 0.3f), kWood, 0.6f);
    Brush hole = MakeBrush(2, 0.1f, 0.2f, 0.2f);
    hole.smooth = false;
    Ink(s, {{25, 25}, {39, 25}, {39, 39}, {25, 39}, {25, 25}}, hole, kWood, 0.9f);
    // Four marks around the hole, the coin's inscription seen from afar.
    for (Vec2 d : {Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}}) {
        // The mark sits at 14, halfway between the hole's edge at 7 and the inner ring at 21.
        // Swapping the components of d gives a perpendicular only because d lies on an axis: for
        // {0, -1} the stroke runs from (35, 18) to (29, 18).
        Vec2 m = c + d * 14.f;
        Ink(s, {m - Vec2{d.y, d.x} * 3.f, m + Vec2{d.y, d.x} * 3.f}, MakeBrush(2, 0, 0.3f, 0.3f),
            kWood, 0.7f);
    }
}

void ButtonSeal(Sheet& s) {
    Mask body = SealBody(s.rng, {64, 64}, 60, 60, 16);
    s.canvas.Paint(body, kVermilion);
    Mask line = RoundRect({64, 64}, 52, 52, 10);
    // Cutting out the smaller rectangle leaves an outline 2.5 pixels wide; the intersection then
    // keeps the paper colour off places where the seal body has no ink.
    line.Subtract(RoundRect({64, 64}, 49.5f, 49.5f, 8));
    line.Intersect(body);
    s.canvas.Paint(line, kPaper, 0.85f);
    SetBorder(s, 36, 36, 36, 36);
}

void ButtonInk(Sheet& s) {
    float w = float(s.canvas.width());
    Mask band = LinearWash(0, 16, w, 64, {0, 1}, 0.f, 0.35f, s.rng, 0.4f);
    band.Intersect(RoundRect({w * 0.5f, 48}, w * 0.5f - 2, 34, 18, 10));
    s.canvas.Paint(band, kInkWash, 0.5f);
    Brush under = MakeBrush(12, 0.45f, 0.3f, 0.12f);
    under.entry = 0.6f;
    Ink(s, {{14, 76}, {w * 0.5f, 72}, {w - 12, 75}}, under, kInk);
    SetBorder(s, 48, 24, 48, 24);
}

void WindowFrame(Sheet& s) {
    // With a 24-pixel rod and a margin of 22 the paper starts at x 22 and y 43.5 and ends 45.7
    // pixels above the bottom. Borders of 32 and 48 therefore hold the rods, the silk and the
    // paper's outline, and the stretched middle is plain paper. Check them again if either
    // argument changes.
    PaintScroll(s, 24, 22);
    SetBorder(s, 32, 48, 32, 48);
}

void Panel(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Mask sheet = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 3, h * 0.5f - 3, 6);
    s.canvas.Paint(sheet, kPaper);
    // The grain and the frame work on copies, since Soak and Subtract change their mask and the
    // plain sheet is needed again.
    Mask grain = sheet;
    Soak(grain, s.rng, 1.f, 3.f);
    s.canvas.Paint(grain, kPaperShade, 0.4f);
    Mask frame = sheet;
    frame.Subtract(RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 12, h * 0.5f - 12, 4, 5));
    s.canvas.Paint(frame, kPaperShade);
    s.canvas.Paint(frame, kInkWash, 0.15f);
    Brush line = MakeBrush(1.6f, 0.2f, 0.1f, 0.1f);
    line.entry = 0.8f;
    line.tip = 0.6f;
    line.smooth = false;
    float i = 12;
    Ink(s, {{i, i}, {w - i, i}, {w - i, h - i}, {i, h - i}, {i, i}}, line, kInkWash, 0.6f);
    SetBorder(s, 20, 20, 20, 20);
}

void JoystickBase(Sheet& s) {
    Vec2 c{128, 128};
    Mask wash = RadialWash(c, 122, 122, 0.55f, s.rng, 0.03f, 0.35f);
    s.canvas.Paint(wash, kInkWash, 0.32f);
    Brush ring = MakeBrush(6, 0.45f, 0.2f, 0.15f);
    ring.rag = 0.2f;
    // 6.1 radians stops 0.18 short of a full turn, which leaves a gap of about 21 pixels at this
    // radius, near the upper left.
    Ink(s, Arc(c, 116, 116, -2.3f, -2.3f + 6.1f, 60), ring, kInkWash, 0.75f);
    // Four small strokes at the compass points.
    for (int k = 0; k < 4; ++k) {
        float a = 1.5708f * float(k);
        Vec2 d{std::cos(a), std::sin(a)};
        Ink(s, {c + d * 92.f, c + d * 104.f}, MakeBrush(5, 0.2f, 0.6f, 0.2f), kInkWash, 0.7f);
    }
}

void JoystickKnob(Sheet& s) {
    Vec2 c{64, 64};
    Mask core = RadialWash(c, 58, 58, 0.8f, s.rng, 0.03f, 0.15f);
    s.canvas.Paint(core, kInk, 0.95f);
    Brush turn = MakeBrush(8, 0.45f, 0.3f, 0.1f);
    Ink(s, Arc(c, 52, 52, 0.8f, 0.8f + 5.4f, 40), turn, kInk);
    // By its radii the highlight stays within about 46 pixels of the knob's centre, inside the
    // core's 58, so it is not clipped as the coin's is.
    Mask light = RadialWash(c + Vec2{-16, -18}, 22, 18, 0.1f, s.rng, 0.2f, 0.4f);
    s.canvas.Paint(light, kInkWash, 0.6f);
}

void HealthBar(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    // The stroke is about 10 pixels wide and the track is 14 high in pictures of equal size, so at
    // the same scale a rim of track shows around the fill.
    Brush b = MakeBrush(h * 0.62f, 0.15f, 0.06f, 0.06f);
    b.entry = 0.85f;
    b.tip = 0.8f;
    b.rag = 0.1f;
    b.grain = 0.06f;
    b.wetEdge = 0;
    Ink(s, {{3, h * 0.5f}, {w * 0.5f, h * 0.48f}, {w - 3, h * 0.5f}}, b, kWhite);
}

void HealthTrack(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Mask m = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 1, h * 0.5f - 1, h * 0.5f, 3);
    Soak(m, s.rng, 0.3f, 4);
    s.canvas.Paint(m, kInkWash, 0.55f);
}

void Shadow(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Mask m = RadialWash({w * 0.5f, h * 0.5f}, w * 0.47f, h * 0.42f, 0.2f, s.rng, 0.08f, 0.2f);
    s.canvas.Paint(m, kInkWash, 0.6f);
}

void AttackArea(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Vec2 c{w * 0.5f, h * 0.5f};
    Mask fill = Ellipse(c, w * 0.5f - 4, h * 0.5f - 4, 3);
    Mask inner = RadialWash(c, w * 0.5f - 8, h * 0.5f - 8, 0.3f, s.rng, 0.02f, 0);
    Mask rimWash = fill;
    rimWash.Subtract(inner);
    s.canvas.Paint(fill, kWhite, 0.08f);
    s.canvas.Paint(rimWash, kWhite, 0.25f);
    Brush ring = MakeBrush(3.5f, 0.4f, 0.15f, 0.1f);
    ring.entry = 0.7f;
    ring.wetEdge = 0;
    Ink(s, Arc(c, w * 0.5f - 5, h * 0.5f - 5, -2.6f, -2.6f + 6.5f, 64), ring, kWhite, 0.9f);
}

void Paper(Sheet& s) {
    PaperGround(s.canvas, s.rng, kPaper, true);
}

void Fog(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    Mask m = RadialWash({w * 0.5f, h * 0.5f}, w * 0.5f, h * 0.5f, 0.05f, s.rng, 0.08f, 0.35f);
    s.canvas.Paint(m, kWhite);
}

void TitleSeal(Sheet& s) {
    Seal seal;
    seal.size = float(s.canvas.width()) - 12;
    seal.glyphs = {"墨", "刃"};
    StampSeal(s.canvas, s.rng, {float(s.canvas.width()) * 0.5f, float(s.canvas.height()) * 0.5f},
              seal);
}

void TitleArt(Sheet& s) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    // Three ranges of distant hills, paler as they recede, over a mist at their feet.
    // The ranges fade out at both sides of the picture, so it has no edge on the page.
    Mask sides = LinearWash(0, 0, w * 0.5f, h, {1, 0}, 0.f, 1.f, s.rng, 0);
    Mask right = LinearWash(w * 0.5f, 0, w * 0.5f, h, {-1, 0}, 0.f, 1.f, s.rng, 0);
    // The two halves meet in the middle at full strength, so the union rises from 0 at either side
    // to 1 at the centre.
    sides = Mask::Union(sides, right);
    for (auto [ridge, amp, depth, peak, colour, op] :
         {std::tuple{0.6f, 60.f, 150.f, 1.8f, kInkWash, 0.28f},
          std::tuple{0.7f, 48.f, 130.f, 1.5f, kInkWash, 0.45f},
          std::tuple{0.82f, 40.f, 110.f, 1.2f, kInk, 0.55f}}) {
        // The ridges lie at 540, 630 and 738 in a 900-pixel picture. They are painted from the
        // farthest to the nearest, so a darker range covers the foot of the paler one behind it.
        Mask range = Hills(int(w), h * ridge, amp, depth, s.rng, peak);
        range.Intersect(sides);
        s.canvas.Paint(range, colour, op);
    }
    // A pale sun beside the name.
    Mask sun = Ellipse({w * 0.76f, h * 0.24f}, 44, 44, 2);
    s.canvas.Paint(sun, kVermilion, 0.16f);
    // A long blade of a stroke sweeps under the name, over the hills.
    Brush blade = MakeBrush(22, 0.6f, 0.65f, 0.08f);
    blade.entry = 0.2f;
    blade.tip = 0;
    Ink(s, {{w * 0.08f, h * 0.66f}, {w * 0.5f, h * 0.6f}, {w * 0.95f, h * 0.5f}}, blade, kInk,
        0.45f);
    // The name, top to bottom, in large brush characters.
    float gs = w * 0.42f;
    Mask g1 = GlyphMask("墨", gs, {w * 0.44f, h * 0.2f}, s.rng, 0.6f);
    // The second character sits 1.02 glyph sizes lower: about 308 pixels for a size of 302, so the
    // two em boxes clear each other by some 6 pixels.
    Mask g2 = GlyphMask("刃", gs, {w * 0.47f, h * 0.2f + gs * 1.02f}, s.rng, 0.6f);
    Mask halo = Mask::Union(g1, g2);
    halo.Blur(8);
    // The blurred halo goes on before the characters, so it tints the ground around them and their
    // ink stays on top.
    s.canvas.Paint(halo, kInkWash, 0.2f);
    s.canvas.Paint(g1, kInk);
    s.canvas.Paint(g2, kInk);
    Seal seal;
    seal.size = w * 0.13f;
    seal.glyphs = {"墨", "刃"};
    seal.tilt = 0.03f;
    StampSeal(s.canvas, s.rng, {w * 0.47f + gs * 0.62f, h * 0.2f + gs * 1.45f}, seal);
}
}  // namespace

// Money, the seal button and the joystick parts use fixed coordinates, and the ink button fixed
// heights, so a new size here needs matching changes there. Painters that read the canvas size
// follow it, but their insets and borders stay in pixels.
void AddUiPictures(std::vector<PictureDef>& out) {
    out.push_back({"ui/money", 64, 64, Money});
    out.push_back({"ui/button_seal", 128, 128, ButtonSeal});
    out.push_back({"ui/button_ink", 256, 96, ButtonInk});
    out.push_back({"ui/window_frame", 256, 320, WindowFrame});
    out.push_back({"ui/panel", 128, 128, Panel});
    out.push_back({"ui/joystick_base", 256, 256, JoystickBase});
    out.push_back({"ui/joystick_knob", 128, 128, JoystickKnob});
    out.push_back({"ui/health_bar", 128, 16, HealthBar});
    out.push_back({"ui/health_track", 128, 16, HealthTrack});
    out.push_back({"ui/shadow", 128, 48, Shadow});
    out.push_back({"ui/attack_area", 256, 128, AttackArea});
    out.push_back({"ui/paper", 256, 256, Paper});
    out.push_back({"ui/fog", 256, 256, Fog});
    out.push_back({"title/art", 720, 900, TitleArt});
    out.push_back({"title/seal", 160, 160, TitleSeal});
}

}  // namespace art
