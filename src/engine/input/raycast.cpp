#include "engine/input/raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/rect_mask.h"
#include "engine/text/text.h"

namespace engine {

namespace {

// What a node's own components say about hits. This runs for every node on every pointer move,
// so each component is looked at once, disabled ones not at all.
struct Traits {
    bool target = false;       // an Image or Text that takes hits
    bool passThrough = false;  // a CanvasGroup that lets hits through the subtree
    bool mask = false;
};

Traits Classify(const Node& n) {
    Traits t;
    for (auto& c : n.components()) {
        if (!c->enabled() || c->IsDestroyed()) continue;
        if (auto* i = dynamic_cast<const Image*>(c.get())) {
            t.target |= i->raycastTarget;
        } else if (auto* x = dynamic_cast<const Text*>(c.get())) {
            t.target |= x->raycastTarget;
        } else if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
            t.passThrough |= !g->blocksRaycasts;
        } else if (dynamic_cast<const RectMask*>(c.get())) {
            t.mask = true;
        }
    }
    return t;
}

bool Inside(const Rect& r, Vec2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

bool InsideTransformed(const Rect& r, const Affine2& world, Vec2 p) {
    if (std::fabs(world.Determinant()) < 1e-12f) return false;  // squashed flat: no area
    return Inside(r, world.Inverse().Apply(p));
}

// Drawing clips to the mask's world bounding box; hits follow the same box.
bool InsideMask(const Rect& r, const Affine2& world, Vec2 p) {
    Vec2 c[4] = {world.Apply({r.xMin(), r.yMin()}), world.Apply({r.xMin(), r.yMax()}),
                 world.Apply({r.xMax(), r.yMax()}), world.Apply({r.xMax(), r.yMin()})};
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// Children are drawn after their parent and later siblings after earlier ones, so the topmost
// hit is found by visiting children last-first before the node itself. World transforms are
// carried down rather than recomputed from the root for every node.
Node* Visit(Node* n, Vec2 p, const Affine2& parentWorld) {
    if (!n->activeInHierarchy()) return nullptr;
    Traits t = Classify(*n);
    if (t.passThrough) return nullptr;
    Affine2 world = parentWorld * n->LocalMatrix();
    if (t.mask && !InsideMask(n->rect(), world, p)) return nullptr;
    for (int i = n->childCount() - 1; i >= 0; --i)
        if (Node* hit = Visit(n->GetChild(i), p, world)) return hit;
    return t.target && InsideTransformed(n->rect(), world, p) ? n : nullptr;
}

}  // namespace

bool HitsNode(const Node& node, Vec2 p) {
    return Classify(node).target && InsideTransformed(node.rect(), node.LocalToWorld(), p);
}

Node* Raycast(Node* root, Vec2 p) {
    if (!root || !std::isfinite(p.x) || !std::isfinite(p.y)) return nullptr;
    Affine2 above = root->parent() ? root->parent()->LocalToWorld() : Affine2{};
    return Visit(root, p, above);
}

}  // namespace engine
