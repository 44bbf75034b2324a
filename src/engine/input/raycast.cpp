#include "engine/input/raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/rect_mask.h"
#include "engine/render/text.h"

namespace engine {

namespace {

template <class T>
bool HasEnabled(const Node& n, bool (*pred)(const T&)) {
    for (T* c : n.GetComponents<T>())
        if (c->enabled() && pred(*c)) return true;
    return false;
}

bool OutsideMask(const Node& n, Vec2 p) {
    Vec3 c[4];
    n.GetWorldCorners(c);
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1;
}

Node* Visit(Node* n, Vec2 p) {
    if (!n->activeInHierarchy()) return nullptr;
    if (HasEnabled<CanvasGroup>(*n, [](const CanvasGroup& g) { return !g.blocksRaycasts; }))
        return nullptr;
    if (HasEnabled<RectMask>(*n, [](const RectMask&) { return true; }) && OutsideMask(*n, p))
        return nullptr;
    for (int i = n->childCount() - 1; i >= 0; --i)
        if (Node* hit = Visit(n->GetChild(i), p)) return hit;
    return HitsNode(*n, p) ? n : nullptr;
}

}  // namespace

bool HitsNode(const Node& node, Vec2 p) {
    bool target = HasEnabled<Image>(node, [](const Image& i) { return i.raycastTarget; }) ||
                  HasEnabled<Text>(node, [](const Text& t) { return t.raycastTarget; });
    if (!target) return false;
    Vec2 local;
    if (!node.ScreenPointToLocalPointInRectangle(p, local)) return false;
    Rect r = node.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Node* Raycast(Node* root, Vec2 p) {
    if (!root || !std::isfinite(p.x) || !std::isfinite(p.y)) return nullptr;
    return Visit(root, p);
}

}  // namespace engine
