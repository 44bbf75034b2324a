// Portraits, cards and the portrait rings.
#include <cmath>

#include "art/glyph.h"
#include "art/paint_kit.h"
#include "art/seal.h"

namespace art {

namespace {
constexpr Vec2 kCentre{64, 64};
constexpr float kDisc = 53;  // radius of the portrait disc, inside the ring

// The ink disc of a role: dense in the middle, its rim a wash that bleeds out, one brushed
// turn around it so it reads as painted, not printed.
void InkDisc(Sheet& s) {
    Mask core = RadialWash(kCentre, kDisc, kDisc, 0.78f, s.rng, 0.04f, 0.15f);
    s.canvas.Paint(core, kInk, 0.97f);
    Mask bleed = RadialWash(kCentre, kDisc + 5, kDisc + 5, 0.8f, s.rng, 0.06f, 0.4f);
    s.canvas.Paint(bleed, kInkWash, 0.5f);
    Brush turn = MakeBrush(9, 0.45f, 0.3f, 0.1f);
    turn.rag = 0.2f;
    float a0 = s.rng.Range(0, 6.28f);
    Ink(s, Arc(kCentre, kDisc - 4, kDisc - 4, a0, a0 + 5.6f, 40), turn, kInk, 0.9f);
    // A soft highlight up and to the left, where the brush carried less ink.
    Mask light = RadialWash(kCentre + Vec2{-14, -16}, 26, 22, 0.1f, s.rng, 0.2f, 0.5f);
    s.canvas.Paint(light, kInkWash, 0.35f);
}

void PaintRing(Sheet& s) {
    Brush b = MakeBrush(6.5f, 0.3f, 0.12f, 0.1f);
    b.rag = 0.1f;
    b.entry = 0.8f;
    b.tip = 0.3f;
    b.grain = 0.05f;
    b.wetEdge = 0;
    float a0 = -2.2f;
    Ink(s, Arc(kCentre, 59, 59, a0, a0 + 6.6f, 72), b, kWhite);
}

void PaintRingElite(Sheet& s) {
    PaintRing(s);
    Brush inner = MakeBrush(3.2f, 0.35f, 0.15f, 0.1f);
    inner.rag = 0.15f;
    inner.entry = 0.7f;
    inner.wetEdge = 0;
    Ink(s, Arc(kCentre, 53.5f, 53.5f, 0.9f, 0.9f + 6.55f, 72), inner, kWhite);
}

// The boss's ring: heavier, with four small seals on it, their marks carved through.
void PaintRingBoss(Sheet& s) {
    Brush b = MakeBrush(8.5f, 0.25f, 0.12f, 0.1f);
    b.rag = 0.14f;
    b.entry = 0.85f;
    b.tip = 0.35f;
    b.wetEdge = 0;
    Ink(s, Arc(kCentre, 58, 58, -1.9f, -1.9f + 6.6f, 72), b, kWhite);
    for (int i = 0; i < 4; ++i) {
        float a = -1.5708f + 1.5708f * float(i);
        Vec2 c = kCentre + Vec2{std::cos(a), std::sin(a)} * 57.f;
        Mask body = SealBody(s.rng, c, 8.5f, 8.5f, 2);
        s.canvas.Paint(body, kWhite);
        // A carved cross-hatch so the seal reads as a seal even when tinted.
        Brush cut = MakeBrush(1.8f, 0, 0.1f, 0.1f);
        cut.rag = 0.1f;
        cut.grain = 0;
        cut.wetEdge = 0;
        Mask carve = Stroke({c + Vec2{-5, -3}, c + Vec2{5, -3}}, cut, s.rng);
        carve = Mask::Union(carve, Stroke({c + Vec2{-5, 3}, c + Vec2{5, 3}}, cut, s.rng));
        carve = Mask::Union(carve, Stroke({c + Vec2{0, -5.5f}, c + Vec2{0, 5.5f}}, cut, s.rng));
        s.canvas.Erase(carve, 0.9f);
    }
}

// The paper edge a role token stands in: in a crowd each token's edge cuts across the one behind
// it, so overlapping tokens stay countable instead of running into one mass of ink.
void PaintRim(Sheet& s) {
    Mask edge = RadialWash(kCentre, 63, 63, 0.86f, s.rng, 0.02f, 0);
    s.canvas.Paint(edge, kPaper);
}

// The hero's own mark, drawn over the crowd: an open brush circle in vermilion with an ink
// rim, wide enough to ring the hero's token and whoever stands on it.
void PaintHeroMark(Sheet& s) {
    Brush rim = MakeBrush(9.5f, 0.3f, 0.14f, 0.1f);
    rim.rag = 0.12f;
    rim.entry = 0.8f;
    rim.tip = 0.35f;
    rim.wetEdge = 0;
    const float a0 = 2.1f;
    Ink(s, Arc(kCentre, 57, 57, a0, a0 + 5.75f, 80), rim, kPaper);
    Brush b = MakeBrush(6, 0.3f, 0.12f, 0.1f);
    b.rag = 0.12f;
    b.entry = 0.8f;
    b.tip = 0.35f;
    b.grain = 0.08f;
    b.wetEdge = 0;
    Ink(s, Arc(kCentre, 57, 57, a0, a0 + 5.75f, 80), b, kVermilion);
}

void PaintHeroAvatar(Sheet& s, bool female) {
    // A paper disc, its rim washed in, so the ink figure stands out where roles are ink.
    s.canvas.Paint(Ellipse(kCentre, kDisc, kDisc), kPaper);
    Mask rim = Ellipse(kCentre, kDisc, kDisc);
    rim.Subtract(RadialWash(kCentre, kDisc - 2, kDisc - 2, 0.55f, s.rng, 0.05f, 0));
    s.canvas.Paint(rim, kInkWash, 0.55f);
    Mask hills = Hills(128, 92, 8, 26, s.rng, 1.4f);
    hills.Intersect(Ellipse(kCentre, kDisc - 1, kDisc - 1));
    s.canvas.Paint(hills, kInkWash, 0.25f);
    Sheet fig(128, 128, s.rng.Fork());
    PaintHeroFigure(fig, {64, 58}, 1.f, female, false);
    // The figure is cropped to the disc.
    Mask clip = Ellipse(kCentre, kDisc - 0.5f, kDisc - 0.5f);
    s.canvas.Composite(fig.canvas, &clip);
}

void PaintHeroCard(Sheet& s, bool female) {
    Box box = PaintScroll(s, 22, 22);
    // Far hills behind the figure.
    Mask far = Hills(s.canvas.width(), box.y + box.h * 0.62f, 20, 60, s.rng, 1.6f);
    Mask inside = FillPolygon({{box.x, box.y},
                               {box.x + box.w, box.y},
                               {box.x + box.w, box.y + box.h},
                               {box.x, box.y + box.h}});
    far.Intersect(inside);
    s.canvas.Paint(far, kInkWash, 0.22f);
    PaintHeroFigure(s, {box.x + box.w * 0.5f, box.y + 52}, 1.2f, female, true);
    Seal seal;
    seal.size = 40;
    seal.glyphs = {female ? "女" : "男"};
    seal.tilt = -0.04f;
    StampSeal(s.canvas, s.rng, {box.x + box.w - 26, box.y + box.h - 28}, seal);
}

void Paint(Sheet& s, void (*f)(Sheet&, bool), bool female) {
    f(s, female);
}
}  // namespace

void PaintRoleAvatar(Sheet& s, std::string_view ch) {
    InkDisc(s);
    Mask g = GlyphMask(ch, 62, kCentre + Vec2{0, 1}, s.rng, 0.35f);
    g.Intersect(Ellipse(kCentre, kDisc, kDisc));
    s.canvas.Paint(g, kPaper);
}

void PaintRoleCard(Sheet& s, std::string_view ch) {
    Box box = PaintScroll(s, 22, 22);
    Mask far = Hills(s.canvas.width(), box.y + box.h * 0.7f, 18, 70, s.rng, 1.5f);
    Mask inside = FillPolygon({{box.x, box.y},
                               {box.x + box.w, box.y},
                               {box.x + box.w, box.y + box.h},
                               {box.x, box.y + box.h}});
    far.Intersect(inside);
    s.canvas.Paint(far, kInkWash, 0.28f);
    // A wash behind the character, as if the brush was tried first.
    Vec2 gc{box.x + box.w * 0.5f, box.y + box.h * 0.42f};
    Mask cloud = RadialWash(gc, box.w * 0.42f, box.w * 0.42f, 0.2f, s.rng, 0.2f, 0.5f);
    s.canvas.Paint(cloud, kInkWash, 0.16f);
    Mask g = GlyphMask(ch, box.w * 0.78f, gc, s.rng, 0.45f);
    s.canvas.Paint(g, kInk);
    Seal seal;
    seal.size = 36;
    seal.glyphs = {ch};
    seal.tilt = 0.05f;
    StampSeal(s.canvas, s.rng, {box.x + box.w - 24, box.y + box.h - 26}, seal);
}

void AddPortraitPictures(std::vector<PictureDef>& out) {
    out.push_back({"avatar/hero_male", kAvatarSize, kAvatarSize,
                   [](Sheet& s) { Paint(s, PaintHeroAvatar, false); }});
    out.push_back({"avatar/hero_female", kAvatarSize, kAvatarSize,
                   [](Sheet& s) { Paint(s, PaintHeroAvatar, true); }});
    out.push_back({"card/hero_male", kCardWidth, kCardHeight,
                   [](Sheet& s) { Paint(s, PaintHeroCard, false); }});
    out.push_back({"card/hero_female", kCardWidth, kCardHeight,
                   [](Sheet& s) { Paint(s, PaintHeroCard, true); }});
    out.push_back({"frame/ring", kAvatarSize, kAvatarSize, PaintRing});
    out.push_back({"frame/ring_elite", kAvatarSize, kAvatarSize, PaintRingElite});
    out.push_back({"frame/ring_boss", kAvatarSize, kAvatarSize, PaintRingBoss});
    out.push_back({"frame/rim", kAvatarSize, kAvatarSize, PaintRim});
    out.push_back({"ui/hero_mark", kAvatarSize, kAvatarSize, PaintHeroMark});
}

}  // namespace art
