/*
 * Positions the nodes of a list and reports how much room they take. ArrangeNodes and
 * GenerateCells fill `nodes` and hand over to Refresh, which picks one of two layouts: fixed steps
 * of nodePositionDelta with wrapping, or packing each node behind the one before. The step can
 * come from the gap size or be measured between the head and end node. The RefreshOneLine methods
 * stand apart: they read the same list but spread its active nodes evenly from a centre, start or
 * end point.
 */
#include "kit/widgets/node_arranger.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Ref;
using engine::Vec2;

Vec2 NodeArranger::ArrangeNodes(std::vector<Ref<Node>> nodes_) {
    nodes = std::move(nodes_);
    return Refresh();
}

Vec2 NodeArranger::Refresh() {
    if (nodes.empty()) return {0, 0};
    // Missing ends are taken from the list once and then kept, so a later reordering of `nodes`
    // doesn't change them.
    if (!headNode) headNode = nodes.front();
    if (!endNode) endNode = nodes.back();
    // Copied by value before the loops, because they overwrite the head node's own position too.
    Vec2 s = bUseHeadElement && headNode ? headNode->anchoredPosition : startPosition;

    if (bFixedNodeSize) {
        // Has to run before the step and line length are read below: it may change both.
        RefreshNodePositionDelta_By_HeadAndEndNode();
        std::erase_if(nodes, [](const Ref<Node>& n) { return !n; });
        const int32_t p = nodeAmountPerLineOrColumn;
        const Vec2 d = nodePositionDelta;
        int32_t q = 0, r = 0;
        for (auto& ref : nodes) {
            Node* n = ref.get();
            if (!n || !n->activeSelf()) continue;
            // q counts along a line and r counts lines. With 3 per line and a horizontal step of
            // (100, -50), the fifth active node has q = 1, r = 1 and lands at s + (100, -50).
            n->anchoredPosition = arrangeAxis == Arrange_Axis::Horizontal
                                      ? Vec2{s.x + d.x * q, s.y + d.y * r}
                                      : Vec2{s.x + d.x * r, s.y + d.y * q};
            // With p <= 0 this never wraps, so everything stays on one line.
            if (++q == p && p > 0) {
                q = 0;
                ++r;
            }
        }
        IntPoint m = NodeMatrixSize();
        return Vec2{std::fabs(d.x * m.x), std::fabs(d.y * m.y)} + scrollViewSizeOffset;
    }

    // t is the running offset along the axis. It also counts the gap after the last node: three
    // nodes 100 wide with a gap of 10 give 330.
    float t = 0;
    for (auto& ref : nodes) {
        Node* n = ref.get();
        if (!n || !n->activeSelf()) continue;
        if (arrangeAxis == Arrange_Axis::Horizontal) {
            n->anchoredPosition = {s.x + t, s.y};
            t += n->size().x + nodeGapSize.x;
        } else {
            n->anchoredPosition = {s.x, s.y - t};
            t += n->size().y + nodeGapSize.y;
        }
    }
    Vec2 content = arrangeAxis == Arrange_Axis::Horizontal ? Vec2{t, 0} : Vec2{0, t};
    return content + scrollViewSizeOffset;
}

// Derives the step from where the head and end node stand, and switches the layout to fixed steps.
// With 8 nodes and 3 per line the end node is 1 step along and 2 lines on, so the distance is
// divided by 1 and by 2. A direction with no steps between the two keeps its former value, which
// also avoids dividing by zero.
void NodeArranger::RefreshNodePositionDelta_By_HeadAndEndNode() {
    if (!bUseEndElement) return;
    bFixedNodeSize = true;
    const int32_t count = static_cast<int32_t>(nodes.size());
    if (count == 0) return;
    if (nodeAmountPerLineOrColumn <= 0) nodeAmountPerLineOrColumn = count;
    if (!headNode || !endNode) {
        Log("NodeArranger 【" + node()->name() + "】缺少首节点或尾节点，无法推算节点间距");
        return;
    }
    const int32_t p = nodeAmountPerLineOrColumn;
    const int32_t k = count - 1;
    const int32_t a = k % p, L = k / p;
    const Vec2 D = endNode->anchoredPosition - headNode->anchoredPosition;
    if (arrangeAxis == Arrange_Axis::Horizontal) {
        if (a > 0) nodePositionDelta.x = D.x / static_cast<float>(a);
        if (L >= 1) nodePositionDelta.y = D.y / static_cast<float>(L);
    } else {
        if (a > 0) nodePositionDelta.y = D.y / static_cast<float>(a);
        if (L >= 1) nodePositionDelta.x = D.x / static_cast<float>(L);
    }
}

IntPoint NodeArranger::NodeMatrixSize() const {
    const int32_t n = static_cast<int32_t>(nodes.size());
    const int32_t p = nodeAmountPerLineOrColumn;
    const bool horizontal = arrangeAxis == Arrange_Axis::Horizontal;
    if (p <= 0) return horizontal ? IntPoint{n, 1} : IntPoint{1, n};
    // Rounds up, so a partly filled line counts: 7 nodes at 3 per line make 3 lines.
    const int32_t lines = (n + p - 1) / p;
    return horizontal ? IntPoint{p, lines} : IntPoint{lines, p};
}

void NodeArranger::GapSize_To_FixNodeSize(Vec2 value) {
    if (!bUseGapSizeToFixNodeSize || nodes.empty() || !nodes.front()) return;
    gapSize_to_fixNodeSize = value;
    Vec2 first = nodes.front()->size();
    // The y step is negative because lines run downwards. A first node of 100 x 80 with a gap of
    // (10, 20) gives (110, -100).
    nodePositionDelta = {value.x + first.x, -(value.y + first.y)};
}

Vec2 NodeArranger::GenerateCells(int32_t amount) {
    generateAmount = amount;
    return GenerateCells();
}

Vec2 NodeArranger::GenerateCells() {
    Node* own = node();
    Node* templ = cellTemplate.get();
    if (templ && templ->parent() == own && !own->GetComponent<ForbidClearChildren>()) {
        // A template kept inside its container survives the clearing: clones are made from it.
        std::vector<Ref<Node>> children;
        for (int i = 0; i < own->childCount(); ++i)
            children.emplace_back(own->GetChild(i));
        for (auto& ch : children) {
            if (!ch || ch.get() == templ) continue;
            ch->SetActive(false);
            Node::DestroyImmediate(ch.get());
        }
    } else {
        ClearChildrenImmediate(own);
    }
    nodes.clear();
    // Checked after the clearing, which may have taken the template with it.
    if (!cellTemplate && generateAmount > 0) {
        Log("NodeArranger 【" + own->name() + "】没有设置 cellTemplate，无法生成节点");
        return Refresh();
    }
    for (int32_t i = 1; i <= generateAmount; ++i) {
        Node* cell = CloneNode(cellTemplate.get(), own);
        if (!cell) break;
        cell->name(std::to_string(i));
        nodes.emplace_back(cell);
    }
    return Refresh();
}

// Moves the node to the front, or adds it there if it is new. Nothing is laid out until Refresh,
// and a headNode already set still decides the starting point.
void NodeArranger::SetNodeToTheHeadOfNodes(Node* obj) {
    if (!obj) return;
    auto it = std::find_if(nodes.begin(), nodes.end(),
                           [obj](const Ref<Node>& n) { return n.get() == obj; });
    if (it != nodes.end()) nodes.erase(it);
    nodes.insert(nodes.begin(), Ref<Node>(obj));
}

void NodeArranger::CollectOneLineNodes() {
    oneLineNodes.clear();
    for (auto& n : nodes)
        if (n && n->activeSelf()) oneLineNodes.push_back(n);
}

void NodeArranger::RefreshOneLineByCenter() {
    CollectOneLineNodes();
    // Offsets run symmetrically about zero: four nodes get -1.5, -0.5, 0.5 and 1.5 gaps from the
    // centre.
    const float half = (static_cast<float>(oneLineNodes.size()) - 1) / 2;
    for (size_t i = 0; i < oneLineNodes.size(); ++i)
        oneLineNodes[i]->anchoredPosition =
            centerOfOneLineMode + gapOfOneLineMode * (static_cast<float>(i) - half);
}

void NodeArranger::RefreshOneLineByStartPoint() {
    CollectOneLineNodes();
    for (size_t i = 0; i < oneLineNodes.size(); ++i)
        oneLineNodes[i]->anchoredPosition =
            startPointOfOneLineMode + gapOfOneLineMode * static_cast<float>(i);
}

void NodeArranger::RefreshOneLineByEndPoint() {
    CollectOneLineNodes();
    const size_t n = oneLineNodes.size();
    // Counts back from the end, so the last active node sits exactly on the end point.
    for (size_t i = 0; i < n; ++i)
        oneLineNodes[i]->anchoredPosition =
            endPointOfOneLineMode - gapOfOneLineMode * static_cast<float>(n - 1 - i);
}
