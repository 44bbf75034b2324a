// The pieces of the battle's windows: the result seals of the end-of-battle screen and the
// white frame a shop item or a book is tinted into by its quality.
#include "art/paint_kit.h"
#include "art/seal.h"

namespace art {

namespace {
void ResultSeal(Sheet& s, std::vector<std::string_view> glyphs, float tilt) {
    const float w = float(s.canvas.width());
    Seal seal;
    seal.size = w * 0.86f;
    seal.glyphs = std::move(glyphs);
    seal.tilt = tilt;
    StampSeal(s.canvas, s.rng, {w * 0.5f, w * 0.5f}, seal);
}
void SealWin(Sheet& s) {
    ResultSeal(s, {"克", "胜"}, -0.06f);
}
void SealFail(Sheet& s) {
    ResultSeal(s, {"惜", "败"}, 0.05f);
}

// A square brush frame, painted white so the quality colour tints it.
void ItemFrame(Sheet& s) {
    const float w = float(s.canvas.width());
    Brush b = MakeBrush(5, 0.35f, 0.3f, 0.15f);
    b.entry = 0.7f;
    const float lo = 9, hi = w - 9;
    Ink(s, {{lo, lo}, {hi, lo + 1}}, b, kPaper, 1);
    Ink(s, {{hi, lo}, {hi - 1, hi}}, b, kPaper, 1);
    Ink(s, {{hi, hi}, {lo, hi - 1}}, b, kPaper, 1);
    Ink(s, {{lo, hi}, {lo + 1, lo}}, b, kPaper, 1);
    s.border[0] = s.border[1] = s.border[2] = s.border[3] = 24;
}
}  // namespace

void AddWindowPieces(std::vector<PictureDef>& out) {
    out.push_back({"ui/seal_win", 256, 256, SealWin});
    out.push_back({"ui/seal_fail", 256, 256, SealFail});
    out.push_back({"ui/item_frame", 128, 128, ItemFrame});
}

}  // namespace art
