/*
 * Fits nodes to the screen edges that ScreenTools reports for a given layout width.
 * PositionAnchoring sets y from an edge, the node's height and its pivot. PreventOutOfScreen
 * measures the node in the space of a root ancestor and carries the correction back into the
 * parent's space. ScreenAdapt turns the difference between screen and reference shape into one
 * scale shared by its instances.
 */
#include "kit/widgets/screen_layout.h"

#include <algorithm>

#include "engine/core/log.h"
#include "kit/tools/screen_tools.h"

using engine::Node;
using engine::Vec2;

void PositionAnchoring::Anchor() {
    Node* n = node();
    if (!n) return;
    // Records the position before this call, so a repeated call stores the already anchored one.
    originalPosition = n->anchoredPosition;
    float h = n->size().y;
    switch (mode) {
        case Position_Anchoring_Mode::ScreenTop:
            // Lowers the pivot by the part of the node above it, so the upper edge meets the
            // screen's top: at height 100 and pivot 0.5 that is 50.
            n->anchoredPosition.y =
                ScreenTools::GetScreenTopY(game_width) - (1 - n->pivot.y) * h + Offset.y;
            break;
        case Position_Anchoring_Mode::ScreenBottom:
            n->anchoredPosition.y =
                ScreenTools::GetScreenBottomY(game_width) + n->pivot.y * h + Offset.y;
            break;
        case Position_Anchoring_Mode::None:
            break;
    }
}

// The search starts at the parent, so the node never counts as its own root. Null means it has no
// parent.
const Node* PreventOutOfScreen::Root() const {
    const Node* p = node() ? node()->parent() : nullptr;
    const Node* top = p;
    for (; p; p = p->parent()) {
        Vec2 s = p->size();
        if (engine::Approximately(s.x, rootSize.x) && engine::Approximately(s.y, rootSize.y))
            return p;
        top = p;
    }
    return top;
}

Vec2 PreventOutOfScreen::PositionInRoot() const {
    const Node* n = node();
    const Node* root = Root();
    if (!n || !root) return n ? n->anchoredPosition : Vec2{};
    // Through the real transforms, so anchors off the parent's pivot, scales and rotations on
    // the way count as they are drawn.
    Vec2 p = root->WorldToLocal().Apply(Vec2(n->position()));
    Vec2 size = root->size();
    // Local coordinates start at the root's pivot; this moves the origin to its centre. With a
    // pivot of (0, 0) and a size of 1080 x 1920, the lower left corner becomes (-540, -960).
    return {p.x + size.x * (root->pivot.x - 0.5f), p.y + size.y * (root->pivot.y - 0.5f)};
}

void PreventOutOfScreen::KeepInside() {
    Node* n = node();
    const Node* root = Root();
    if (!n || !root) return;
    // The node's rectangle in the root's centred space.
    Vec2 c[4];
    {
        engine::Affine2 toRoot = root->WorldToLocal() * n->LocalToWorld();
        engine::Rect r = n->rect();
        Vec2 shift{root->size().x * (root->pivot.x - 0.5f),
                   root->size().y * (root->pivot.y - 0.5f)};
        c[0] = toRoot.Apply({r.xMin(), r.yMin()}) + shift;
        c[1] = toRoot.Apply({r.xMin(), r.yMax()}) + shift;
        c[2] = toRoot.Apply({r.xMax(), r.yMax()}) + shift;
        c[3] = toRoot.Apply({r.xMax(), r.yMin()}) + shift;
    }
    // Rotation can make any corner the outermost one, so all four are compared.
    float left = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float top = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    const float W = rootSize.x;
    Vec2 shift;
    if (left < ScreenTools::GetScreenLeftX(W)) shift.x = ScreenTools::GetScreenLeftX(W) - left;
    if (right > ScreenTools::GetScreenRightX(W))
        shift.x = ScreenTools::GetScreenRightX(W) - right;  // the right edge wins
    if (top > ScreenTools::GetScreenTopY(W)) shift.y = ScreenTools::GetScreenTopY(W) - top;
    if (bottom < ScreenTools::GetScreenBottomY(W))
        shift.y = ScreenTools::GetScreenBottomY(W) - bottom;  // the bottom edge wins
    if (shift == Vec2{}) return;
    // The shift is measured in the root's space; the node moves in its parent's.
    engine::Affine2 rootToParent = n->parent()->WorldToLocal() * root->LocalToWorld();
    // Applied as a vector, without translation, since a shift has no origin. A parent drawn at
    // half the root's scale turns a shift of 60 into 120.
    n->anchoredPosition += rootToParent.ApplyVector(shift);
}

void ScreenAdapt::Adapte() {
    Vec2 screen = ScreenTools::Resolution();
    if (resolution.x <= 0 || resolution.y <= 0 || screen.x <= 0) {
        engine::Log::Warning("ScreenAdapt: 参考分辨率须为正数，保持原缩放");
        return;
    }
    screenHWRatio = screen.y / screen.x;
    realResolution = resolution;
    float r = resolution.y / resolution.x;
    // FullDisplay only shrinks, for screens taller in shape than the reference: 1080 x 1920 shown
    // on 1080 x 2400 gives 0.8. Width uses the same ratio without that limit, so 1080 x 1440 gives
    // about 1.33. In the remaining cases `scale` keeps its value from before, which starts at 1.
    switch (fitMode) {
        case Fit_Mode::FullDisplay:
            if (screenHWRatio > r) scale = r / screenHWRatio;
            break;
        case Fit_Mode::Width:
            scale = screen.x / (screen.y * resolution.x / resolution.y);
            break;
        case Fit_Mode::Height:
            break;
    }
    if (node()) node()->localScale = {scale, scale, scale};
}
