/*
 * Holds the shapes that several pictures can share: irregular outlines, a hanging scroll and a
 * hero figure. The two painters build masks and brush strokes and lay them on the sheet from back
 * to front, so later paint covers earlier paint and the order of the calls is part of the picture.
 * Both take their randomness from the sheet's generator, so adding or moving a call that draws
 * from it also alters the strokes after it.
 */
#include "art/paint_kit.h"

#include <cmath>

namespace art {

// Points go round the ellipse in equal steps, each moved by at most a quarter of a step, so
// neighbours keep at least half a step between them and never change order. With 8 points the step
// is 45 degrees and the smallest gap 22.5. One factor k scales both radii, so a jitter below 1
// keeps the points on their own side of the centre.
Polygon Blob(Rng& rng, Vec2 c, float rx, float ry, int points, float jitter, float start) {
    Polygon p;
    for (int i = 0; i < points; ++i) {
        float a = start + 6.2831853f * (float(i) + rng.Range(-0.25f, 0.25f)) / float(points);
        float k = 1 + jitter * rng.Signed();
        p.push_back({c.x + rx * k * std::cos(a), c.y + ry * k * std::sin(a)});
    }
    return SmoothClosed(p, 6);
}

// Scales about the local origin first and moves afterwards, so `at` itself is not scaled: with at
// (100, 50) and k 2, the point (-9, 16) lands on (82, 82).
std::vector<Vec2> Place(const std::vector<Vec2>& pts, Vec2 at, float k) {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (Vec2 p : pts)
        out.push_back(at + p * k);
    return out;
}

// Paints the whole scroll and returns the paper's rectangle, so a caller can place its own
// painting inside. The paper starts 1.25 margins below the silk's top and ends 1.35 margins above
// its bottom, so the foot is slightly deeper. The margin must be small enough to leave the box a
// positive width and height.
Box PaintScroll(Sheet& s, float rodHeight, float margin) {
    float w = float(s.canvas.width()), h = float(s.canvas.height());
    float rodInset = 4;
    // Mounting silk between the rods, a shade darker than the paper, with its own grain.
    float top = rodHeight * 0.5f + rodInset, bottom = h - rodHeight * 0.5f - rodInset;
    Mask silk = FillPolygon({{6, top}, {w - 6, top}, {w - 6, bottom}, {6, bottom}});
    s.canvas.Paint(silk, kMount);
    Mask grain = silk;
    Soak(grain, s.rng, 1.f, 4.f);
    s.canvas.Paint(grain, kPaperShade, 0.5f);
    // The two washes are strongest at opposite sides of the silk and fade across it, the left one
    // painted more heavily. They go on before the paper, which covers them in the middle, so the
    // shading stays on the mounting.
    Mask edge = LinearWash(6, top, w - 12, bottom - top, {1, 0}, 0.35f, 0.f, s.rng, 0.f);
    Mask edgeR = LinearWash(6, top, w - 12, bottom - top, {-1, 0}, 0.35f, 0.f, s.rng, 0.f);
    edge.Intersect(LinearWash(6, top, w - 12, bottom - top, {1, 0}, 1.f, 0.f, s.rng, 0.f));
    s.canvas.Paint(edge, kInkWash, 0.25f);
    s.canvas.Paint(edgeR, kInkWash, 0.12f);

    // The painting's paper, with a thin wash line where it meets the silk.
    Box box{margin, top + margin * 1.25f, w - 2 * margin, bottom - top - margin * 2.6f};
    Mask paper = FillPolygon({{box.x, box.y},
                              {box.x + box.w, box.y},
                              {box.x + box.w, box.y + box.h},
                              {box.x, box.y + box.h}});
    s.canvas.Paint(paper, kPaper);
    Mask fibre = paper;
    Soak(fibre, s.rng, 1.f, 3.f);
    s.canvas.Paint(fibre, kPaperShade, 0.35f);
    Brush line = MakeBrush(1.6f, 0.1f, 0.1f, 0.1f);
    line.rag = 0.3f;
    line.entry = 0.8f;
    line.tip = 0.6f;
    Ink(s, {{box.x, box.y}, {box.x + box.w, box.y}}, line, kInkWash, 0.5f);
    Ink(s, {{box.x, box.y + box.h}, {box.x + box.w, box.y + box.h}}, line, kInkWash, 0.5f);
    Ink(s, {{box.x, box.y}, {box.x, box.y + box.h}}, line, kInkWash, 0.4f);
    Ink(s, {{box.x + box.w, box.y}, {box.x + box.w, box.y + box.h}}, line, kInkWash, 0.4f);

    // Rods: dark wood with lighter knobs at the ends; the bottom one a little heavier.
    for (int i = 0; i < 2; ++i) {
        // For a height of 320 and a rodHeight of 24 the upper rod is centred at 13 and the lower
        // at 307. The silk runs from 16 to 304, so the rods, painted later, cover both its ends.
        float cy = i == 0 ? rodHeight * 0.5f + 1 : h - rodHeight * 0.5f - 1;
        float rh = i == 0 ? rodHeight * 0.42f : rodHeight * 0.5f;
        Mask rod = RoundRect({w * 0.5f, cy}, w * 0.5f - 7, rh, rh);
        s.canvas.Paint(rod, kWood);
        Mask shine = LinearWash(0, cy - rh, w, rh * 2, {0, 1}, 0.5f, 0.f, s.rng, 0.2f);
        shine.Intersect(rod);
        s.canvas.Paint(shine, kOchre, 0.5f);
        // A knob spans 8 pixels from the picture's side and the rod starts at 7, so they overlap
        // by a pixel and no seam shows.
        for (float kx : {4.f, w - 4.f}) {
            Mask knob = RoundRect({kx, cy}, 4, rh * 1.3f, 2.5f);
            s.canvas.Paint(knob, kInk);
            Mask glint = RoundRect({kx - 1, cy - rh * 0.4f}, 1.2f, rh * 0.5f, 1);
            s.canvas.Paint(glint, kOchre, 0.7f);
        }
    }
    return box;
}

// Local coordinates have their origin at the centre of the face, with y growing downwards. `at`
// places that origin and k scales the figure. The sword's pommel reaches about 54 units up; the
// standing figure goes down to about 180, the bust's robe to about 72, and her bust sleeves to 92.
// The caller has to leave room for this on the sheet.
void PaintHeroFigure(Sheet& s, Vec2 at, float k, bool female, bool full) {
    auto P = [&](std::vector<Vec2> pts) { return Place(pts, at, k); };
    // Brush widths scale with k like the points do, so the strokes keep their weight relative to
    // the figure at other sizes.
    auto B = [&](float w, float dry = 0.25f, float lift = 0.35f, float press = 0.15f) {
        return MakeBrush(w * k, dry, lift, press);
    };
    // The sword rides on the back: blade tip low on the left, hilt over the right shoulder.
    {
        Brush blade = B(4.2f, 0.1f, 0.15f, 0.05f);
        blade.entry = 0.9f;
        blade.tip = 0.25f;
        Ink(s, P({{24, -36}, {-10, 2}, {-44, 40}}), blade, kInkWash, 0.8f);
        Brush edge = B(1.4f, 0.3f, 0.2f, 0.1f);
        Ink(s, P({{23, -38}, {-11, 0}, {-45, 38}}), edge, kInk, 0.9f);
        Ink(s, P({{22, -34}, {30, -27}}), B(3.2f, 0, 0.2f, 0.2f));     // guard
        Ink(s, P({{26, -39}, {36, -50}}), B(4.5f, 0.1f, 0.1f, 0.1f));  // grip
        Mask pommel = Ellipse(at + Vec2{37.5f, -51.5f} * k, 2.6f * k, 2.6f * k);
        s.canvas.Paint(pommel, kInk);
        Brush tassel = B(3.2f, 0.5f, 0.6f, 0.1f);
        Ink(s, P({{37, -51}, {43, -44}, {45, -34}}), tassel, kVermilion);
        Ink(s, P({{38, -51}, {47, -46}, {51, -38}}), B(2.2f, 0.6f, 0.6f, 0.1f), kVermilion, 0.8f);
    }
    // Robe: a mass of ink over the shoulders, the inner collar showing pale.
    float bottom = full ? 176.f : 70.f;
    float flare = full ? 50.f : 46.f;
    // Standing, the robe narrows at the belt and flares to the hem; the bust just widens.
    Polygon outline = {{-9, 17}, {-30, 25}, {-42, 36}};
    // The outline runs down the left side, along the hem and up the right, with the right points
    // mirroring the left. The pieces must be added in this order or the polygon would cross
    // itself. A bust skips the waist points and goes straight from the shoulder to the lower edge.
    if (full) outline.insert(outline.end(), {{-40, 52}, {-31, 66}, {-38, 110}});
    outline.insert(outline.end(), {{-flare, bottom}, {0, bottom + 2}, {flare, bottom}});
    if (full) outline.insert(outline.end(), {{38, 110}, {31, 66}, {40, 52}});
    outline.insert(outline.end(), {{42, 36}, {30, 25}, {9, 17}});
    Polygon robe = SmoothClosed(outline, 8);
    for (Vec2& v : robe)
        v = at + v * k;
    Mask robeMask = FillPolygon(robe);
    s.canvas.Paint(robeMask, female ? kInkWash : kInk, female ? 0.85f : 0.92f);
    // The soaked copy varies the robe's tone, and the strokes that follow go over it.
    Mask fold = robeMask;
    Soak(fold, s.rng, 1.f, 4.f * k);
    s.canvas.Paint(fold, kInkWash, 0.35f);
    // Shoulder strokes give the robe its brushed edge.
    Brush shoulder = B(9, 0.45f, 0.5f, 0.2f);
    if (full) {
        Ink(s, P({{-8, 17}, {-28, 24}, {-41, 38}, {-39, 54}, {-31, 66}}), shoulder);
        Ink(s, P({{8, 17}, {28, 24}, {41, 38}, {39, 54}, {31, 66}}), shoulder);
        // Sleeves hang from the shoulders past the belt.
        Brush sleeve = B(12, 0.5f, 0.5f, 0.25f);
        Ink(s, P({{-38, 32}, {-46, 60}, {-44, 92}}), sleeve, kInk, 0.9f);
        Ink(s, P({{38, 32}, {46, 60}, {44, 92}}), sleeve, kInk, 0.9f);
    } else {
        Ink(s, P({{-8, 17}, {-28, 24}, {-41, 36}, {-flare + 2, bottom - 8}}), shoulder);
        Ink(s, P({{8, 17}, {28, 24}, {41, 36}, {flare - 2, bottom - 8}}), shoulder);
    }
    if (female && !full) {
        // Her robe is lighter; ink sleeves mark her shoulders.
        Ink(s, P({{-36, 34}, {-42, 60}, {-40, 92}}), B(12, 0.5f, 0.5f, 0.2f), kInk, 0.85f);
        Ink(s, P({{36, 34}, {42, 60}, {40, 92}}), B(12, 0.5f, 0.5f, 0.2f), kInk, 0.85f);
    }
    if (full) {
        // Robe folds and the hem.
        Brush folds = B(3, 0.5f, 0.5f, 0.2f);
        Ink(s, P({{-12, 70}, {-18, 120}, {-26, 170}}), folds, kInk, 0.6f);
        Ink(s, P({{10, 72}, {16, 124}, {22, 172}}), folds, kInk, 0.6f);
        Ink(s, P({{-flare, bottom}, {0, bottom + 3}, {flare, bottom}}), B(4, 0.4f), kInk, 0.9f);
        // Belt.
        Ink(s, P({{-30, 62}, {0, 66}, {30, 62}}), B(7, 0.2f, 0.2f, 0.2f),
            female ? kVermilion : kInk, female ? 0.95f : 1.f);
        if (female)
            Ink(s, P({{4, 66}, {8, 88}, {4, 108}}), B(4, 0.5f, 0.6f, 0.2f), kVermilion, 0.9f);
        // Boots peeking under the hem.
        Ink(s, P({{-20, bottom + 1}, {-8, bottom + 3}}), B(6, 0, 0.3f, 0.3f));
        Ink(s, P({{8, bottom + 3}, {20, bottom + 1}}), B(6, 0, 0.3f, 0.3f));
    }
    // The cross collar: left over right, pale lines on the dark robe.
    Brush collar = B(4.2f, 0.15f, 0.3f, 0.2f);
    Ink(s, P({{-9, 16}, {-2, 28}, {8, 40}}), collar, kPaper, 0.95f);
    // This stroke stops at (-1, 30), about where the first one passes, so it seems tucked under
    // that one although it is painted later.
    Ink(s, P({{9, 16}, {4, 24}, {-1, 30}}), collar, kPaper, 0.95f);
    // Neck and face.
    Mask neck = FillPolygon({at + Vec2{-5.5f, 8} * k, at + Vec2{5.5f, 8} * k,
                             at + Vec2{6.5f, 20} * k, at + Vec2{-6.5f, 20} * k});
    // The neck covers the collar's upper ends, and the face then covers the top of the neck. Both
    // are paper-coloured, so the jaw strokes below are what separates them.
    s.canvas.Paint(neck, kPaper);
    Mask face = Ellipse(at, 12.5f * k, 15 * k);
    s.canvas.Paint(face, kPaper);
    Brush jaw = B(2.2f, 0.2f, 0.4f, 0.3f);
    Ink(s, P({{-12, -2}, {-10, 8}, {-4, 14}, {1, 15.5f}}), jaw, kInk, 0.9f);
    Ink(s, P({{12, -2}, {10.5f, 8}, {6, 13}}), jaw, kInk, 0.8f);
    // Brows and eyes: two strokes each, enough at any size.
    Brush brow = B(2.2f, 0.1f, 0.5f, 0.2f);
    Ink(s, P({{-9, -3}, {-6, -4.5f}, {-2.5f, -3.5f}}), brow);
    Ink(s, P({{2.5f, -3.5f}, {6, -4.5f}, {9, -3}}), brow);
    Brush eye = B(1.7f, 0, 0.4f, 0.3f);
    Ink(s, P({{-7.5f, 1}, {-3.5f, 1.2f}}), eye);
    Ink(s, P({{3.5f, 1.2f}, {7.5f, 1}}), eye);
    if (female) Ink(s, P({{-2.2f, 8.5f}, {2.2f, 8.5f}}), B(1.8f, 0, 0.4f, 0.4f), kVermilion);
    // Hair.
    Polygon cap = SmoothClosed({{-14, 0},
                                {-13, -12},
                                {-5, -17.5f},
                                {5, -17.5f},
                                {13, -12},
                                {14, 0},
                                {9, -9},
                                {0, -11},
                                {-9, -9}},
                               6);
    // The cap goes over the crown and comes back along a hairline at y -9 to -11, above the brows
    // at -4.5, so the face stays clear.
    for (Vec2& v : cap)
        v = at + v * k;
    s.canvas.Paint(FillPolygon(cap), kInk);
    if (!female) {
        // Topknot bound with a band whose tails fly in the wind.
        s.canvas.Paint(Ellipse(at + Vec2{0, -21} * k, 6.5f * k, 5.5f * k), kInk);
        // The band lies where the topknot meets the cap, so it must follow both. The tails start
        // at its left end and fly out to that side.
        Ink(s, P({{-7, -17}, {7, -17}}), B(2.5f, 0, 0.2f, 0.2f), kPaper, 0.7f);
        Brush tail = B(3.4f, 0.5f, 0.7f, 0.1f);
        Ink(s, P({{-6, -19}, {-18, -20}, {-30, -14}, {-42, -18}}), tail, kInk, 0.95f);
        Ink(s, P({{-6, -18}, {-16, -14}, {-26, -7}, {-37, -6}}), tail, kInk, 0.8f);
    } else {
        // A high bun with a jade pin and long hair falling behind the shoulders.
        s.canvas.Paint(Ellipse(at + Vec2{-2, -22} * k, 10 * k, 7 * k), kInk);
        s.canvas.Paint(Ellipse(at + Vec2{7, -25} * k, 5.5f * k, 5 * k), kInk);
        // The pin runs from one side of the bun to the other and is painted after both ellipses,
        // otherwise they would hide its middle.
        Ink(s, P({{-16, -25}, {0, -22}, {17, -19}}), B(2.6f, 0, 0.3f, 0.1f), kJade);
        s.canvas.Paint(Ellipse(at + Vec2{-16.5f, -25} * k, 2.4f * k, 2.4f * k), kJade);
        Ink(s, P({{17, -19}, {19, -12}, {19.5f, -7}}), B(1.4f, 0, 0.3f, 0.3f), kOchre);
        s.canvas.Paint(Ellipse(at + Vec2{19.5f, -6} * k, 1.9f * k, 1.9f * k), kVermilion);
        // The locks begin at x 13 on either side, just outside the face's half-width of 12.5, and
        // fall further on the standing figure than on the bust.
        Brush hair = B(6.5f, 0.5f, 0.6f, 0.1f);
        Ink(s, P({{-13, -4}, {-16, 12}, {-19, 26}, {-24, full ? 52.f : 40.f}}), hair);
        Ink(s, P({{13, -4}, {16, 12}, {18, 26}, {22, full ? 48.f : 40.f}}), hair);
    }
}

}  // namespace art
