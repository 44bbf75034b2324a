// Item icons, the spoils and the merchant.
#include <cmath>

#include "art/paint_kit.h"

namespace art {

namespace {
// Paints small ink-and-wash pictures from hand-placed pixel coordinates. Each painter lays its
// marks on the sheet from back to front, so the order of calls decides what covers what. Most
// solid bodies go through WashedShape, which fills, shades and outlines one polygon; parts that
// need holes or trimmed edges are built as masks and cut before they are painted. AddItemPictures
// at the end ties each painter to a picture name and size. The coordinates do not follow the sheet
// size, so a new size there needs a redrawn painter.
Vec2 Dir(float a) {
    return {std::cos(a), std::sin(a)};
}

// The common contour brush: it fixes how a stroke begins and ends, so callers choose just the
// width and dryness. Strokes that need other ends call MakeBrush directly.
Brush Line(float w, float dry = 0.2f) {
    Brush b = MakeBrush(w, dry, 0.25f, 0.15f);
    b.entry = 0.7f;
    b.tip = 0.3f;
    return b;
}

// A filled shape in a colour wash with a brushed ink contour.
void WashedShape(Sheet& s, const Polygon& shape, Color wash, float washOpacity, float inkWidth,
                 float inkOpacity = 0.95f) {
    // The mask is kept because it serves twice: as the flat wash and as the clip for the shading
    // below.
    Mask body = FillPolygon(shape);
    s.canvas.Paint(body, wash, washOpacity);
    // The shading is laid out over the whole sheet and then cut to the shape, so its slant is the
    // same wherever the shape sits.
    Mask depth = LinearWash(0, 0, float(s.canvas.width()), float(s.canvas.height()),
                            Vec2{0.6f, 0.8f}, 0.f, 0.6f, s.rng, 0.4f);
    depth.Intersect(body);
    // Shading scales with the wash, so pale bodies stay pale: a wash of 0.9 gets ink at 0.225, one
    // of 0.35 about 0.09.
    s.canvas.Paint(depth, kInk, 0.25f * washOpacity);
    if (inkWidth <= 0) return;
    std::vector<Vec2> ring = shape;
    // Repeating the first point closes the outline. The shape must not be empty here, and the
    // split below needs at least two points to stay within the ring.
    ring.push_back(shape.front());
    // Two strokes around, overlapping a little, as a painter closes a shape.
    size_t half = ring.size() / 2;
    // With a five-point blade the ring has 6 points and half is 3: the first stroke takes points 0
    // to 4, the second 3 to 5, so both cover the segment from 3 to 4. Smoothing is off because the
    // outline already has its final corners or curves.
    Brush b = Line(inkWidth, 0.35f);
    b.smooth = false;
    Ink(s, std::vector<Vec2>(ring.begin(), ring.begin() + long(half) + 2), b, kInk, inkOpacity);
    Ink(s, std::vector<Vec2>(ring.begin() + long(half), ring.end()), b, kInk, inkOpacity);
}

// With smooth left at 0 the corners stay as given, which suits cut paper, cuffs and covers;
// rounded bodies use SmoothClosed.
Polygon Poly(std::initializer_list<Vec2> pts, int smooth = 0) {
    Polygon p(pts);
    return smooth > 0 ? SmoothClosed(p, smooth) : p;
}

// Hangs from `at`: cord, knot, then three threads. The threads start at 0.35 of len and run a full
// len further, so the lowest point is 1.35 len below `at`; a len of 8 reaches 10.8 pixels down.
void Tassel(Sheet& s, Vec2 at, float len) {
    Ink(s, {at, at + Vec2{1, len * 0.3f}}, Line(2), kVermilion);
    s.canvas.Paint(Ellipse(at + Vec2{1, len * 0.32f}, 2.6f, 2.6f), kVermilion);
    for (int i = -1; i <= 1; ++i) {
        // The sideways spread is fixed at 4 pixels either way and does not grow with len, and the
        // whole tassel hangs one pixel right of `at`.
        Brush b = MakeBrush(2.4f, 0.5f, 0.7f, 0.05f);
        Vec2 a = at + Vec2{1, len * 0.35f};
        Ink(s, {a, a + Vec2{float(i) * 2.5f, len * 0.4f}, a + Vec2{float(i) * 4.f, len}}, b,
            kVermilion);
    }
}

void Sword(Sheet& s) {
    // The blade from lower left to upper right, its edge a fine ink line.
    Vec2 a{20, 76}, b{80, 16};
    // d runs along the sword and n across it, so every part below is placed by distance along and
    // offset to the side. Moving a or b turns and stretches the whole sword consistently.
    Vec2 d = (b - a).Normalized(), n{-d.y, d.x};
    // The first 18 pixels from the pommel are hilt; the blade takes the remaining 67 or so of the
    // 85 between a and b.
    Vec2 guard = a + d * 18.f;
    // Half-width narrows from 3.2 at the guard to 2.6 six pixels short of b, then closes to the
    // point.
    Polygon blade = {guard + n * 3.2f, b - d * 6.f + n * 2.6f, b, b - d * 6.f - n * 2.6f,
                     guard - n * 3.2f};
    WashedShape(s, blade, Hex(0xB8B4AA), 0.9f, 1.6f);
    Ink(s, {guard + d * 4.f, b - d * 8.f}, Line(1), kInkWash, 0.8f);
    // Guard, grip and pommel come after the blade so that they cover the contour at its root.
    Ink(s, {guard + n * 9.f, guard - n * 9.f}, MakeBrush(5, 0, 0.2f, 0.2f));
    Ink(s, {a + d * 2.f, guard - d * 2.f}, MakeBrush(5.5f, 0.1f, 0.1f, 0.1f), kWood);
    s.canvas.Paint(Ellipse(a, 3.5f, 3.5f), kInk);
    Tassel(s, a + Vec2{-1, 2}, 16);
}

void Saber(Sheet& s) {
    // A broad single-edged blade with a curved back.
    Polygon blade =
        SmoothClosed({{30, 66}, {44, 46}, {62, 26}, {82, 12}, {74, 30}, {58, 52}, {40, 72}}, 4);
    WashedShape(s, blade, Hex(0xB8B4AA), 0.9f, 2.f);
    // This heavy stroke follows the upper-left side of the blade, a little inside the outline, and
    // meets it at the tip (82, 12).
    Ink(s, {{32, 64}, {48, 44}, {66, 24}, {82, 12}}, Line(3.5f, 0.3f));
    Ink(s, {{26, 60}, {44, 76}}, MakeBrush(5, 0, 0.2f, 0.2f));
    Ink(s, {{33, 69}, {18, 84}}, MakeBrush(6, 0.1f, 0.1f, 0.1f), kWood);
    s.canvas.Paint(Ellipse({17, 85}, 3.6f, 3.6f), kInk);
    Tassel(s, {16, 86}, 8);
}

void Spear(Sheet& s) {
    // b is where the shaft ends, not the spear's tip: the head reaches 14 pixels beyond it.
    Vec2 a{14, 86}, b{78, 20};
    Vec2 d = (b - a).Normalized(), n{-d.y, d.x};
    Ink(s, {a, b}, MakeBrush(4, 0.3f, 0.1f, 0.1f), kWood);
    // The head starts 2 pixels back along the shaft, so the two overlap and no gap shows between
    // them.
    Vec2 base = b - d * 2.f, tip = b + d * 14.f;
    Polygon head = SmoothClosed({base, base + d * 5.f + n * 5.f, tip, base + d * 5.f - n * 5.f}, 3);
    WashedShape(s, head, Hex(0xB8B4AA), 0.95f, 1.6f);
    // The red tassel under the head.
    for (int i = -2; i <= 2; ++i) {
        // Five threads leave one point and fan out to 9 pixels either side at the outermost; the
        // extra 3 pixels down at the ends let them hang rather than follow the shaft.
        Brush t = MakeBrush(3, 0.5f, 0.7f, 0.1f);
        Vec2 o = base - d * 3.f;
        Ink(s,
            {o, o - d * 6.f + n * float(i) * 2.5f, o - d * 13.f + n * float(i) * 4.5f + Vec2{0, 3}},
            t, kVermilion);
    }
}

void Armor(Sheet& s) {
    // The outline mirrors about x = 48: the x values of each left and right pair add up to 96.
    // Keep that when moving a point.
    Polygon body = Poly({{30, 22},
                         {42, 28},
                         {54, 28},
                         {66, 22},
                         {78, 34},
                         {70, 46},
                         {68, 78},
                         {28, 78},
                         {26, 46},
                         {18, 34}});
    WashedShape(s, body, kIndigo, 0.7f, 2.5f);
    // Scales: rows of small arcs.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 3.5, about half the 7.5 spacing, so the scales interlock.
            Vec2 c{33 + float(col) * 7.5f + (row % 2) * 3.5f, 40 + float(row) * 7.5f};
            // Drops the last scale of a shifted row, which would crowd the right edge: 33 + 4 *
            // 7.5 + 3.5 = 66.5. Even rows end at 63 and keep all five.
            if (c.x > 66) continue;
            Ink(s, Arc(c, 4, 3.5f, 0.2f, 2.9f, 6), Line(1.3f, 0.1f), kInk, 0.7f);
        }
    // The collar retraces the neck corners of the outline in paper colour, so it must come after
    // the contour.
    Ink(s, {{42, 28}, {48, 40}, {54, 28}}, Line(2.5f), kPaper, 0.9f);
}

void Boots(Sheet& s) {
    Polygon boot =
        SmoothClosed({{34, 16}, {56, 16}, {56, 58}, {80, 68}, {82, 80}, {30, 80}, {32, 50}}, 4);
    WashedShape(s, boot, kInk, 0.75f, 2.5f);
    // The cuff band and the sole both run a couple of pixels past the boot's outline points, so
    // they read as separate pieces.
    Ink(s, {{32, 26}, {58, 26}}, Line(3), kOchre, 0.9f);
    Ink(s, {{28, 80}, {84, 80}}, MakeBrush(4, 0.3f, 0.2f, 0.2f));
}

void RingIcon(Sheet& s) {
    Mask band = Ellipse({48, 56}, 26, 22);
    // Cutting a smaller ellipse out leaves a band 7 pixels thick at the sides and 6.5 at top and
    // bottom, with the hole left transparent.
    band.Subtract(Ellipse({48, 56}, 19, 15.5f));
    s.canvas.Paint(band, kOchre);
    Brush b = Line(2.2f, 0.3f);
    // The two contours open on opposite sides: the outer leaves its gap at the right, around angle
    // 0, the inner at the left, around pi, so the breaks never line up.
    Ink(s, Arc({48, 56}, 26, 22, 0.3f, 5.9f, 30), b);
    Ink(s, Arc({48, 56}, 19, 15.5f, 3.5f, 8.9f, 30), Line(1.4f), kInk, 0.8f);
    // The stone reaches down to y = 40 while the band's top is at 34, so it has to be painted
    // after the band to sit on it.
    s.canvas.Paint(Ellipse({48, 32}, 10, 8), kJade);
    Mask shine = Ellipse({45, 29}, 3.5f, 2.5f);
    s.canvas.Paint(shine, kPaper, 0.7f);
    // 6.4 is slightly more than a full turn of 6.283, so this contour closes with a small overlap.
    Ink(s, Arc({48, 32}, 10, 8, 0, 6.4f, 20), Line(1.8f), kInk);
}

void JadeIcon(Sheet& s) {
    // A bi disc on a cord with a knot and tassel.
    Ink(s, {{48, 8}, {48, 24}}, Line(2.2f), kVermilion);
    Mask disc = Ellipse({48, 46}, 22, 22);
    // The hole is cut in the mask before painting, so whatever lies under the icon shows through
    // it.
    disc.Subtract(Ellipse({48, 46}, 7, 7));
    s.canvas.Paint(disc, kJade, 0.95f);
    Mask light = RadialWash({42, 38}, 14, 12, 0.1f, s.rng, 0.2f, 0.3f);
    // The highlight's ellipse reaches across the hole; clipping it to the pierced disc keeps the
    // hole clear.
    light.Intersect(disc);
    s.canvas.Paint(light, kPaper, 0.35f);
    Ink(s, Arc({48, 46}, 22, 22, 0.5f, 6.6f, 30), Line(1.8f, 0.3f), kInk, 0.9f);
    Ink(s, Arc({48, 46}, 14.5f, 14.5f, 1, 3.5f, 12), Line(1.2f), kInk, 0.4f);
    // x is 47 because Tassel shifts its threads one pixel right, which centres them under the
    // disc; y = 68 is the disc's lower edge.
    Tassel(s, {47, 68}, 22);
}

void ScrollIcon(Sheet& s) {
    Polygon paper = Poly({{24, 34}, {72, 26}, {74, 62}, {26, 70}});
    WashedShape(s, paper, kPaper, 1.f, 1.5f, 0.7f);
    // The columns climb with the paper: its top edge rises 8 pixels over 48, so each step of 9 to
    // the right goes up by 1.5.
    for (int i = 0; i < 4; ++i)
        Ink(s,
            {{34 + float(i) * 9, 36 - float(i) * 1.5f}, {35 + float(i) * 9, 58 - float(i) * 1.5f}},
            Line(1.8f, 0.4f), kInk, 0.7f);
    for (Vec2 c : {Vec2{22, 52}, Vec2{74, 44}}) {
        // The wooden roller is 22 pixels from centre to end and the ink core 25, so the core shows
        // as a 3-pixel knob at both ends.
        Mask rod = RoundRect(c, 5, 22, 4);
        s.canvas.Paint(rod, kWood);
        s.canvas.Paint(RoundRect(c, 3, 25, 2), kInk);
    }
    Ink(s, {{74, 44}, {84, 56}, {80, 68}}, Line(2.4f, 0.4f), kVermilion);
}

void Pill(Sheet& s) {
    // Three elixir pills on a shallow dish.
    Polygon dish = SmoothClosed({{16, 62}, {80, 62}, {70, 76}, {26, 76}}, 3);
    WashedShape(s, dish, kIndigo, 0.35f, 2.f);
    // The upper pill is last because it overlaps the two below it, and later pills cover earlier
    // ones.
    Vec2 cs[3] = {{36, 52}, {58, 54}, {47, 38}};
    for (Vec2 c : cs) {
        s.canvas.Paint(Ellipse(c, 10, 10), kVermilion);
        Mask dark = RadialWash(c + Vec2{3, 4}, 9, 9, 0.3f, s.rng, 0.1f, 0.2f);
        s.canvas.Paint(dark, kInk, 0.35f);
        s.canvas.Paint(Ellipse(c + Vec2{-3, -3}, 3, 2.4f), kPaper, 0.8f);
        Ink(s, Arc(c, 10, 10, 0.2f, 5.6f, 16), Line(1.4f, 0.3f), kInk, 0.8f);
    }
}

// Control points around the waist at c, all scaled by k: the neck top is 30 above, the base 36
// below, the waist 6 wide either side and the belly 20. At k = 1.15 they span about 76 pixels.
Polygon GourdShape(Vec2 c, float k) {
    return SmoothClosed(
        {c + Vec2{0, -30} * k, c + Vec2{10, -22} * k, c + Vec2{6, -8} * k, c + Vec2{20, 8} * k,
         c + Vec2{18, 28} * k, c + Vec2{0, 36} * k, c + Vec2{-18, 28} * k, c + Vec2{-20, 8} * k,
         c + Vec2{-6, -8} * k, c + Vec2{-10, -22} * k},
        6);
}

// Everything, stroke widths included, scales with k, so a gourd of another size keeps its
// proportions. The cords use the same offsets as the waist points in GourdShape and must move with
// them.
void Gourd(Sheet& s, Vec2 c, float k, Color body, bool stopper) {
    Polygon g = GourdShape(c, k);
    WashedShape(s, g, body, 0.9f, 2.4f * k);
    Mask light = RadialWash(c + Vec2{-7, 8} * k, 8 * k, 10 * k, 0.1f, s.rng, 0.2f, 0.2f);
    s.canvas.Paint(light, kPaper, 0.35f);
    // The waist cord.
    Ink(s, {c + Vec2{-8, -8} * k, c + Vec2{0, -6} * k, c + Vec2{8, -8} * k}, Line(3 * k),
        kVermilion);
    Ink(s, {c + Vec2{4, -7} * k, c + Vec2{10, 4} * k, c + Vec2{8, 14} * k}, Line(2 * k, 0.5f),
        kVermilion, 0.9f);
    if (stopper) {
        // The cap spans 38 to 28 above c in units of k, so its lower edge overlaps the neck by 2.
        Mask cap = RoundRect(c + Vec2{0, -33} * k, 5 * k, 5 * k, 2 * k);
        s.canvas.Paint(cap, kVermilion);
        Ink(s, {c + Vec2{-5, -29} * k, c + Vec2{5, -29} * k}, Line(1.5f * k), kInk);
    }
}

void GourdIcon(Sheet& s) {
    Gourd(s, {48, 52}, 1.15f, kOchre, true);
}

void Fan(Sheet& s) {
    Vec2 pivot{48, 80};
    // The two angles add up to about -pi, which centres the fan on straight up, since y grows
    // downwards.
    float a0 = -2.6f, a1 = -0.54f;
    Polygon leaf;
    for (Vec2 v : Arc(pivot, 62, 62, a0, a1, 24))
        leaf.push_back(v);
    // The inner arc runs back from a1 to a0 so that the outline goes round once; in the same
    // direction as the outer arc it would cross itself.
    for (Vec2 v : Arc(pivot, 24, 24, a1, a0, 12))
        leaf.push_back(v);
    Mask paper = FillPolygon(leaf);
    s.canvas.Paint(paper, kPaper);
    // The landscape is made across the full sheet width and trimmed to the leaf, so the hills end
    // exactly at the fan's edges.
    Mask hills = Hills(96, 40, 6, 14, s.rng, 1.5f);
    hills.Intersect(paper);
    s.canvas.Paint(hills, kInkWash, 0.5f);
    for (int i = 0; i <= 10; ++i) {
        // Eleven ribs share the leaf's own angles, so the first and last lie on its straight
        // sides.
        float a = a0 + (a1 - a0) * float(i) / 10.f;
        Ink(s, {pivot + Dir(a) * 6.f, pivot + Dir(a) * 62.f}, Line(1.4f, 0.1f), kWood, 0.85f);
    }
    Ink(s, Arc(pivot, 62, 62, a0, a1, 24), Line(2.2f, 0.3f));
    Ink(s, Arc(pivot, 24, 24, a0, a1, 12), Line(1.5f), kInk, 0.7f);
    s.canvas.Paint(Ellipse(pivot, 3, 3), kInk);
    Tassel(s, pivot + Vec2{0, 2}, 12);
}

void Hairpin(Sheet& s) {
    Ink(s, {{22, 80}, {50, 46}, {70, 22}}, MakeBrush(3.2f, 0.1f, 0.6f, 0.05f), kOchre);
    Ink(s, {{22, 80}, {50, 46}, {70, 22}}, MakeBrush(1.2f, 0.1f, 0.6f, 0.05f), kInk, 0.6f);
    // A plum blossom of five petals and a jade bead.
    Vec2 c{70, 22};
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a turn and -1.5708 a quarter turn back, so the first petal points
        // up. Petal centres are about 8.2 apart with a radius of 5, so neighbours overlap.
        Vec2 p = c + Dir(float(i) * 1.2566f - 1.5708f) * 7.f;
        s.canvas.Paint(Ellipse(p, 5, 5), kVermilion);
    }
    // The petals stop 2 pixels short of the centre; a heart of radius 3.5 covers that gap and
    // their inner ends.
    s.canvas.Paint(Ellipse(c, 3.5f, 3.5f), kOchre);
    Ink(s, {{64, 28}, {62, 44}}, Line(1), kInk, 0.8f);
    s.canvas.Paint(Ellipse({62, 47}, 3.2f, 3.2f), kJade);
    Ink(s, {{66, 28}, {70, 38}}, Line(1), kInk, 0.8f);
    s.canvas.Paint(Ellipse({70, 41}, 2.6f, 2.6f), kJade);
}

void Belt(Sheet& s) {
    // The angles stay within the lower half of the ellipse, so the belt hangs as a curve. Its
    // lowest point, 26 + 34 = 60, is where the buckle is centred.
    std::vector<Vec2> band = Arc({48, 26}, 38, 34, 0.35f, 2.8f, 20);
    Brush b = MakeBrush(11, 0.15f, 0.05f, 0.05f);
    b.entry = 1;
    b.tip = 1;
    Ink(s, band, b, kInk, 0.85f);
    // Running the thin ochre line over the same points keeps it along the middle of the ink band.
    Ink(s, band, MakeBrush(2, 0.2f, 0.05f, 0.05f), kOchre, 0.8f);
    Mask buckle = RoundRect({48, 60}, 10, 8, 3);
    s.canvas.Paint(buckle, kJade);
    Ink(s, Arc({48, 60}, 10, 8, 0, 6.4f, 20), Line(1.6f), kInk);
    Ink(s, {{52, 66}, {56, 80}, {54, 90}}, Line(3, 0.4f), kVermilion);
}

void Bracer(Sheet& s) {
    Polygon cuff = Poly({{30, 22}, {62, 18}, {70, 74}, {34, 80}});
    WashedShape(s, cuff, kWood, 0.8f, 2.4f);
    for (int i = 0; i < 4; ++i) {
        float y = 30 + float(i) * 12;
        Ink(s, {{36, y + 4}, {50, y}, {64, y + 4}}, Line(1.6f), kOchre, 0.9f);
    }
    // The heavier strokes along the cuff's top and bottom edges go over the thinner contour as
    // hems.
    Ink(s, {{30, 22}, {62, 18}}, MakeBrush(4, 0.2f, 0.2f, 0.2f));
    Ink(s, {{34, 80}, {70, 74}}, MakeBrush(4, 0.2f, 0.2f, 0.2f));
}

void Hat(Sheet& s) {
    // A conical bamboo hat.
    Polygon hat = SmoothClosed({{48, 24}, {88, 62}, {48, 70}, {8, 62}}, 2);
    WashedShape(s, hat, kOchre, 0.55f, 2.6f);
    // Ribs run from the peak to the brim 12 pixels apart; the outer ones end up to 3 pixels
    // higher, following the upward curve of the brim's sides.
    for (int i = -3; i <= 3; ++i)
        Ink(s, {{48, 26}, {48 + float(i) * 12, 66 - float(std::abs(i))}}, Line(1.2f, 0.4f), kInk,
            0.5f);
    // The two chin strings mirror each other about x = 48 and meet at (48, 86).
    Ink(s, {{30, 66}, {40, 82}, {48, 86}}, Line(1.6f, 0.4f), kInk, 0.8f);
    Ink(s, {{66, 66}, {56, 82}, {48, 86}}, Line(1.6f, 0.4f), kInk, 0.8f);
}

void Talisman(Sheet& s) {
    Polygon strip = Poly({{32, 10}, {64, 10}, {64, 86}, {32, 86}});
    WashedShape(s, strip, Hex(0xE8C77A), 1.f, 1.2f, 0.6f);
    // Vermilion script: a spiral, ladders and a long tail.
    Brush b = MakeBrush(2.6f, 0.35f, 0.3f, 0.2f);
    Ink(s, {{40, 18}, {56, 18}}, b, kVermilion);
    // From 3.3 to 9.5 is 6.2 radians, just short of a full turn, so the loop stays slightly open.
    Ink(s, Arc({48, 30}, 7, 6, 3.3f, 9.5f, 18), b, kVermilion);
    Ink(s, {{40, 42}, {56, 40}, {42, 50}, {56, 52}, {44, 60}}, b, kVermilion);
    Ink(s, {{48, 58}, {50, 70}, {44, 80}, {54, 82}}, b, kVermilion);
}

void Bell(Sheet& s) {
    Polygon bell = SmoothClosed({{40, 22}, {56, 22}, {62, 44}, {72, 70}, {24, 70}, {34, 44}}, 4);
    WashedShape(s, bell, Hex(0x7A6A3A), 0.85f, 2.4f);
    Ink(s, {{28, 62}, {68, 62}}, Line(1.8f), kOchre, 0.9f);
    Ink(s, {{36, 40}, {60, 40}}, Line(1.4f), kOchre, 0.8f);
    Ink(s, Arc({48, 18}, 6, 6, 3.1f, 6.3f, 10), Line(3), kInk);
    // The clapper's top, at y = 71, sits just under the lip at 70.
    s.canvas.Paint(Ellipse({48, 76}, 5, 5), kInk);
}

void Mirror(Sheet& s) {
    Mask disc = Ellipse({48, 50}, 32, 32);
    s.canvas.Paint(disc, Hex(0x8C7B50));
    Mask inner = RadialWash({42, 44}, 26, 26, 0.2f, s.rng, 0.1f, 0.3f);
    s.canvas.Paint(inner, kPaper, 0.35f);
    Ink(s, Arc({48, 50}, 32, 32, 0.4f, 6.7f, 36), Line(2.6f, 0.3f));
    // The inner rim starts at another angle than the outer one, which keeps their joins apart.
    Ink(s, Arc({48, 50}, 24, 24, 2.0f, 8.0f, 30), Line(1.4f, 0.4f), kInk, 0.55f);
    s.canvas.Paint(Ellipse({48, 50}, 5, 5), kInk);
    Ink(s, {{48, 50}, {62, 70}, {60, 90}}, Line(2.4f, 0.4f), kVermilion);
}

void Tea(Sheet& s) {
    Polygon cup = SmoothClosed({{20, 48}, {76, 48}, {68, 76}, {28, 76}}, 3);
    WashedShape(s, cup, kPaper, 1.f, 2.2f);
    // Blue-and-white bands on the porcelain.
    Mask band = FillPolygon({{24, 56}, {72, 56}, {71, 61}, {25, 61}});
    // The band is drawn straight-sided and then cut by the cup, whose smoothed sides would
    // otherwise let its ends stick out.
    band.Intersect(FillPolygon(cup));
    s.canvas.Paint(band, kIndigo, 0.8f);
    Ink(s, {{36, 66}, {42, 70}, {48, 66}, {54, 70}, {60, 66}}, Line(1.4f), kIndigo, 0.8f);
    Ink(s, {{34, 80}, {62, 80}}, Line(3), kInk, 0.8f);
    // Steam.
    Brush steam = MakeBrush(2, 0.5f, 0.6f, 0.2f);
    Ink(s, {{40, 42}, {36, 32}, {42, 22}, {38, 12}}, steam, kInkWash, 0.6f);
    Ink(s, {{54, 42}, {58, 32}, {52, 22}, {56, 14}}, steam, kInkWash, 0.5f);
}

void Book(Sheet& s) {
    Polygon cover = Poly({{24, 14}, {72, 14}, {72, 82}, {24, 82}});
    WashedShape(s, cover, kIndigo, 0.9f, 2.2f);
    Mask label = FillPolygon({{54, 20}, {66, 20}, {66, 56}, {54, 56}});
    s.canvas.Paint(label, kPaper);
    for (int i = 0; i < 3; ++i)
        Ink(s, {{57, 26 + float(i) * 10}, {63, 27 + float(i) * 10}}, Line(1.6f), kInk, 0.8f);
    // Stitching on the spine.
    for (int i = 0; i < 4; ++i) {
        // Stitches fall at y = 22, 39, 56 and 73, each running from the cover's left edge across
        // the binding line at x = 30.
        float y = 22 + float(i) * 17;
        Ink(s, {{24, y}, {32, y}}, Line(1.3f), kPaper, 0.9f);
    }
    Ink(s, {{30, 18}, {30, 80}}, Line(1.3f), kPaper, 0.7f);
}

// --- spoils and the merchant ---

void Herbs(Sheet& s) {
    Ink(s, {{30, 86}, {40, 64}, {50, 40}, {62, 14}}, MakeBrush(3, 0.2f, 0.5f, 0.1f), kJade);
    Ink(s, {{30, 86}, {24, 92}}, Line(1.4f, 0.5f), kWood, 0.8f);
    Ink(s, {{31, 86}, {36, 93}}, Line(1.2f, 0.5f), kWood, 0.7f);
    struct Leaf {
        // t is the place along the stem from root to top. Of side, only the sign counts: negative
        // puts the leaf on the left.
        float t, side, len;
    };
    Leaf leaves[] = {
        {0.25f, -1, 26}, {0.38f, 1, 28}, {0.55f, -1, 24}, {0.68f, 1, 22}, {0.85f, -1, 18}};
    for (const Leaf& l : leaves) {
        // The straight line between these points stands in for the curved stem: at t = 0.25 it
        // gives (39, 66), close to the stem's point (40, 64).
        Vec2 a = Vec2::Lerp({32, 82}, {60, 18}, l.t);
        // 3.3 points left and -0.35 right, both slightly upwards; the random turn keeps the leaves
        // from matching.
        float ang = (l.side < 0 ? 3.3f : -0.35f) + s.rng.Signed() * 0.15f;
        Vec2 tip = a + Dir(ang) * l.len + Vec2{0, -6};
        Brush b = MakeBrush(10, 0.05f, 0.55f, 0.35f);
        b.entry = 0.15f;
        b.tip = 0;
        // Raising the midpoint by 3 arches the leaf. The vein below stops at 85% of the way so it
        // does not poke out at the tip.
        Ink(s, {a, Vec2::Lerp(a, tip, 0.5f) + Vec2{0, -3}, tip}, b, kJade, 0.95f);
        Ink(s, {a, Vec2::Lerp(a, tip, 0.85f)}, Line(0.9f, 0.3f), kInk, 0.5f);
    }
    // Small vermilion berries at the top.
    for (Vec2 c : {Vec2{64, 12}, Vec2{70, 18}, Vec2{60, 8}})
        s.canvas.Paint(Ellipse(c, 3.4f, 3.4f), kVermilion);
}

void Medicine(Sheet& s) {
    Gourd(s, {48, 50}, 1.1f, Hex(0xC9A66B), true);
}

// c is near the basket's middle; the ropes meet 46 above it, so c.y must be the pole's height plus
// 46. For (24, 118) they meet at (24, 72).
void Basket(Sheet& s, Vec2 c) {
    Polygon b =
        SmoothClosed({c + Vec2{-18, -8}, c + Vec2{18, -8}, c + Vec2{14, 14}, c + Vec2{-14, 14}}, 3);
    WashedShape(s, b, kOchre, 0.5f, 2.2f);
    Mask m = FillPolygon(b);
    for (int i = 0; i < 5; ++i) {
        Mask w = Stroke({c + Vec2{-18, -4 + float(i) * 4.5f}, c + Vec2{18, -4 + float(i) * 4.5f}},
                        Line(1.1f, 0.4f), s.rng);
        w.Intersect(m);
        s.canvas.Paint(w, kInk, 0.5f);
    }
    // Goods heaped in the basket: a jade bundle and a red box.
    s.canvas.Paint(Ellipse(c + Vec2{-5, -11}, 8, 5), kJade);
    s.canvas.Paint(RoundRect(c + Vec2{7, -11}, 6, 4.5f, 1.5f), kVermilion);
    // Ropes up to the pole.
    Ink(s, {c + Vec2{-17, -8}, c + Vec2{0, -46}}, Line(1.2f), kInk, 0.8f);
    Ink(s, {c + Vec2{17, -8}, c + Vec2{0, -46}}, Line(1.2f), kInk, 0.8f);
}

void Merchant(Sheet& s) {
    // The carrying pole bows under the two baskets.
    Ink(s, {{12, 72}, {80, 66}, {148, 72}}, MakeBrush(4.5f, 0.2f, 0.1f, 0.1f), kWood);
    // The baskets stand 56 pixels either side of the figure's centre at x = 80, as the pole's ends
    // stand 68 either side.
    Basket(s, {24, 118});
    Basket(s, {136, 118});
    // The figure: hat, face, jade robe, legs.
    Vec2 h{80, 52};
    // The robe covers the middle of the pole, which was painted first; all parts of the figure are
    // offsets from the head centre h.
    Polygon robe = SmoothClosed({h + Vec2{-10, 12}, h + Vec2{10, 12}, h + Vec2{22, 26},
                                 h + Vec2{24, 98}, h + Vec2{-24, 98}, h + Vec2{-22, 26}},
                                5);
    WashedShape(s, robe, kJade, 0.85f, 3.f);
    Ink(s, {h + Vec2{-8, 14}, h + Vec2{2, 34}}, Line(3), kPaper, 0.9f);
    Ink(s, {h + Vec2{-22, 58}, h + Vec2{0, 62}, h + Vec2{22, 58}}, Line(5, 0.2f), kInk);
    Ink(s, {h + Vec2{-12, 98}, h + Vec2{-14, 134}}, MakeBrush(7, 0.3f, 0.2f, 0.2f));
    Ink(s, {h + Vec2{12, 98}, h + Vec2{14, 134}}, MakeBrush(7, 0.3f, 0.2f, 0.2f));
    // Arms up to the pole.
    Ink(s, {h + Vec2{-20, 28}, h + Vec2{-30, 36}, h + Vec2{-34, 18}}, MakeBrush(7, 0.3f), kJade);
    // Both hands end at y = 70, on the pole, and are painted after it so that they seem to grip
    // it.
    Ink(s, {h + Vec2{20, 28}, h + Vec2{30, 36}, h + Vec2{34, 18}}, MakeBrush(7, 0.3f), kJade);
    s.canvas.Paint(Ellipse(h, 10, 11), kPaper);
    Ink(s, Arc(h, 10, 11, 0.2f, 3.0f, 12), Line(1.8f), kInk, 0.9f);
    Ink(s, {h + Vec2{-5, 1}, h + Vec2{-2, 1}}, Line(1.6f), kInk);
    Ink(s, {h + Vec2{2, 1}, h + Vec2{5, 1}}, Line(1.6f), kInk);
    Ink(s, {h + Vec2{-4, 6}, h + Vec2{0, 8}, h + Vec2{4, 6}}, Line(1.6f, 0.5f), kInk, 0.7f);
    // The hat comes last because its brim has to cover the top of the head.
    Polygon hat =
        SmoothClosed({h + Vec2{0, -22}, h + Vec2{30, -4}, h + Vec2{0, -7}, h + Vec2{-30, -4}}, 2);
    WashedShape(s, hat, kOchre, 0.8f, 2.6f);
}

void MerchantArrow(Sheet& s) {
    // A chevron pointing right, two strokes meeting at the tip.
    Brush b = MakeBrush(11, 0.35f, 0.35f, 0.2f);
    b.entry = 0.6f;
    // Both strokes share the tip (52, 32) and mirror each other about y = 32, the middle of the
    // 64-pixel sheet.
    Ink(s, {{14, 12}, {32, 22}, {52, 32}}, b, kJade);
    Ink(s, {{52, 32}, {32, 42}, {14, 52}}, b, kJade);
    Brush edge = MakeBrush(3, 0.4f, 0.4f, 0.2f);
    Ink(s, {{16, 9}, {34, 19}, {55, 31}}, edge, kInk, 0.8f);
}
}  // namespace

// Appends to `out` and leaves what is already there. A new icon needs a painter and one row in the
// table; its size is always 96 by 96.
void AddItemPictures(std::vector<PictureDef>& out) {
    struct Icon {
        const char* kind;
        void (*paint)(Sheet&);
    };
    static constexpr Icon icons[] = {
        {"sword", Sword}, {"saber", Saber},     {"spear", Spear},   {"armor", Armor},
        {"boots", Boots}, {"ring", RingIcon},   {"jade", JadeIcon}, {"scroll", ScrollIcon},
        {"pill", Pill},   {"gourd", GourdIcon}, {"fan", Fan},       {"hairpin", Hairpin},
        {"belt", Belt},   {"bracer", Bracer},   {"hat", Hat},       {"talisman", Talisman},
        {"bell", Bell},   {"mirror", Mirror},   {"tea", Tea},       {"book", Book},
    };
    for (const Icon& i : icons)
        out.push_back({std::string("icon/") + i.kind, 96, 96, i.paint});
    // These four are listed by hand because their names do not start with "icon/" and the merchant
    // pair have sizes of their own.
    out.push_back({"spoil/herbs", 96, 96, Herbs});
    out.push_back({"spoil/medicine", 96, 96, Medicine});
    out.push_back({"npc/merchant", 160, 192, Merchant});
    out.push_back({"npc/merchant_arrow", 64, 64, MerchantArrow});
}

}  // namespace art
