/*
 * Lays out a long row of slots with a small pool of nodes. GenerateNodes fills the pool and sizes
 * the content; after that RefreshNodes watches the content's position each frame and, when it
 * moved, wraps the nodes and derives height, scale, alpha and drawing order from their distance to
 * the centre. DisplayNode_By_Index and MoveNodeToCenter move the content and leave the layout to
 * RefreshNodes.
 */
#include "kit/widgets/scroll_adaption_3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "kit/anim/anim_move.h"

using engine::Node;
using engine::Vec2;

engine::ScrollView* ScrollAdaption3D::View() {
    if (!scrollRect && node()) scrollRect = node()->GetComponent<engine::ScrollView>();
    return scrollRect.get();
}

// Slot 0 lies at screenCenterPosition.x: with 540 and spacing 180, x = 900 gives 360 / 180 = 2.
// The fraction is cut toward zero, so 1070 still gives 2.
int32_t ScrollAdaption3D::GetNodeIndex_By_Position(Vec2 pos) const {
    if (spaceOfNode.x == 0) return 0;
    return static_cast<int32_t>(std::trunc((pos.x - screenCenterPosition.x) / spaceOfNode.x));
}

// Good only for noticing a change of slot, not as the index at the centre: content at 0 gives -540
// / 180 = -3, at -180 it gives -4.
int32_t ScrollAdaption3D::CentreSlot(float containerX) const {
    return GetNodeIndex_By_Position({containerX, 0});
}

Vec2 ScrollAdaption3D::ScreenCenterConvertToNodeContainerPosition() const {
    Node* c = nodeContainer.get();
    return c ? screenCenterPosition - c->anchoredPosition : screenCenterPosition;
}

void ScrollAdaption3D::ClearNodes() {
    if (Node* c = nodeContainer.get()) ClearChildrenImmediate(c);
    nodes.clear();
}

void ScrollAdaption3D::GenerateNodes() {
    Node* c = nodeContainer.get();
    Node* t = nodeTemplate.get();
    engine::ScrollView* v = View();
    // The checks come before ClearNodes, so a call that fails here keeps the existing nodes.
    if (!c || !t || !v) {
        engine::Log::Error(std::string("ScrollAdaption3D【") + (node() ? node()->name() : "") +
                           "】缺少" +
                           (!c   ? "节点容器"
                            : !t ? "节点模板"
                                 : "滚动视图"));
        return;
    }
    if (c->anchorMin.x != 0 || c->anchorMax.x != 0 || c->pivot.x != 0)
        engine::Log::Debug(
            "节点容器的anchorMin.x、anchorMax.x、pivot.x需设置为0，避免节点坐标定位错误");
    if (t->anchorMin.x != 0 || t->anchorMax.x != 0 || t->pivot.x != 0.5f)
        engine::Log::Debug(
            "节点容器的anchorMin.x、anchorMax.x需设置为0，、pivot.x需设置为0."
            "5，避免节点坐标定位错误");
    if (spaceOfNode.x <= 0) {
        engine::Log::Error("ScrollAdaption3D【" + node()->name() + "】spaceOfNode.x 须大于 0");
        return;
    }
    // A template kept inside the container would be cleared away with the old nodes.
    if (t->IsChildOf(c)) {
        t->SetActive(false);
        t->SetParent(v->node());
    }
    ClearNodes();
    Vec2 view = v->node()->size();
    // The pool depends on the view, not on generateAmount: a view 1080 wide at spacing 180 gets 6
    // + 4 = 10 nodes.
    const int32_t count = static_cast<int32_t>(std::floor(view.x / spaceOfNode.x)) + 4;
    for (int32_t k = 0; k < count; ++k) {
        Node* n = CloneNode(t, c);
        n->name(std::to_string(k));
        n->anchoredPosition = screenCenterPosition + spaceOfNode * static_cast<float>(k);
        nodes.emplace_back(n);
    }
    float vBar = v->verticalScrollbar ? v->verticalScrollbar->node()->size().x : 0;
    float hBar = v->horizontalScrollbar ? v->horizontalScrollbar->node()->size().y : 0;
    // Lets the last slot reach the centre: 36 slots at spacing 180 in a 1080 view without a bar
    // need 35 * 180 + 1080 = 7380.
    c->SetSizeWithCurrentAnchors(
        Node::Axis::Horizontal,
        spaceOfNode.x * static_cast<float>(generateAmount - 1) + view.x + vBar);
    c->SetSizeWithCurrentAnchors(Node::Axis::Vertical, view.y - hBar);
    RefreshNodes(true);
}

void ScrollAdaption3D::DisplayNode_By_Index(int32_t index) {
    Node* c = nodeContainer.get();
    if (!c) return;
    // Slot 2 sits at 900, so content at -360 shows it at 540. The index is not clamped.
    c->anchoredPosition = {-spaceOfNode.x * static_cast<float>(index), screenCenterPosition.y};
    RefreshNodes(true);
}

void ScrollAdaption3D::RefreshNodes(bool bForce) {
    Node* c = nodeContainer.get();
    if (!c) return;
    const Vec2 at = c->anchoredPosition;
    if (!bForce && at == nodeContainerPosition_pre) return;
    // Has to compare before the stored position is overwritten. Forced refreshes pass here too, so
    // a jump can also play the effect.
    if (CentreSlot(nodeContainerPosition_pre.x) != CentreSlot(at.x)) PlaySwitchChangeEffect();
    nodeContainerPosition_pre = at;

    engine::ScrollView* v = View();
    const float viewWidth = v ? v->node()->size().x : 0;
    const float centre = ScreenCenterConvertToNodeContainerPosition().x;
    const float span = spaceOfNode.x * static_cast<float>(nodes.size());
    std::vector<std::pair<float, Node*>> byDistance;
    for (auto& ref : nodes) {
        Node* n = ref.get();
        if (!n) continue;
        float x = n->anchoredPosition.x;
        float w = n->size().x;
        // Whole spans keep a node on the slot grid: of 10 nodes, node 3 stands in for slots 3, 13,
        // 23. The loops cover jumps longer than one span.
        if (span > 0) {  // wrap around: the nodes ahead come from behind
            while (at.x + x < -w)
                x += span;
            while (at.x + x > viewWidth + w)
                x -= span;
        }
        float d = std::fabs(x - centre);
        float y = spaceOfNode.x != 0 ? screenCenterPosition.y + d / spaceOfNode.x * spaceOfNode.y
                                     : screenCenterPosition.y;
        n->anchoredPosition = {x, y};
        int32_t slot = GetNodeIndex_By_Position({x, 0});
        // Nodes wrapped past either end of the row are hidden but stay in the pool for scrolling
        // back.
        n->SetActive(slot >= 0 && slot < generateAmount);
        float s = SmoothStep(0, scaleToZeroDistance, d);
        n->localScale = {1 - s, 1 - s, 1};
        SetNodeAlphaRecursive(n, 1 - s);
        byDistance.emplace_back(d, n);
    }
    // Farthest first to the end of the drawing order: the nearest ends up on top.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [d, n] : byDistance)
        n->SetAsLastSibling();
}

// With the content at -360 and the target at 720, dx is 540 + 360 - 720 = 180, so the content
// slides right.
void ScrollAdaption3D::MoveNodeToCenter(Node* target) {
    Node* c = nodeContainer.get();
    if (!c || !target) return;
    auto* slide = c->GetComponent<MoveSmooth>();
    if (!slide) slide = c->AddComponent<MoveSmooth>();
    // Only along the row: a node's height follows from its distance and is 0 at the centre.
    float dx = screenCenterPosition.x - c->anchoredPosition.x - target->anchoredPosition.x;
    engine::Ref<engine::ScrollView> view = View();
    // Started before scrolling is switched off: interrupting a move runs its callback, which
    // would switch scrolling back on under the new one.
    slide->SetOffset(
        {dx, 0, 0},
        [view] {
            if (view) view->enabled(true);
        },
        true);
    if (view) view->enabled(false);
}
