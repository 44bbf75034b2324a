/*
 * Shows a long list with a small pool of cloned nodes that are reused as the content scrolls.
 * SetUp measures the view and template, builds the pool and sizes the content; GetElementPosition
 * relies on those measurements. UpdateScrollDisplay finds the visible lines from the content's
 * position and has elementRefreshFunc fill a node for each item. Refresh changes the item count
 * and forces both steps.
 */
#include "kit/widgets/scroll_adaption.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

using engine::Node;
using engine::Vec2;

engine::ScrollView* ScrollAdaption::View() {
    if (!scrollRect && node()) scrollRect = node()->GetComponent<engine::ScrollView>();
    return scrollRect.get();
}

// An explicitly set container wins over the view's own content. The result is null while neither
// is there.
Node* ScrollAdaption::Container() {
    if (Node* c = scrollContainer.get()) return c;
    engine::ScrollView* v = View();
    return v ? v->content.get() : nullptr;
}

void ScrollAdaption::Refresh(int32_t amount) {
    dataAmount = std::max(amount, 0);
    UpdateScrollDisplay(true);
}

// Gives the template the anchors that GetElementPosition counts from: top centre for vertical
// lists, left middle for horizontal ones. It also overwrites LengthOffset and startPointOffset, so
// custom values have to be set afterwards.
void ScrollAdaption::RefreshParams_By_ScrollDirection() {
    engine::ScrollView* v = View();
    Node* t = nodeTemplate.get();
    if (vertical()) {
        if (t) t->anchorMin = t->anchorMax = t->pivot = {0.5f, 1};
        LengthOffset = 10;
        startPointOffset = -5;
    } else {
        if (t) t->anchorMin = t->anchorMax = t->pivot = {0, 0.5f};
        LengthOffset = 20;
        startPointOffset = 10;
    }
    if (v) {
        v->vertical = vertical();
        v->horizontal = !vertical();
    }
}

Vec2 ScrollAdaption::GetElementPosition(int32_t index) const {
    int32_t p = std::max(elementAmountPerLine, 1);
    int32_t line = index / p, slot = index % p;
    if (vertical()) {
        float w = (viewWidth - verticalScrollBarWidth) / static_cast<float>(p);
        return {w * static_cast<float>(slot) + w / 2 - viewWidth / 2,
                startPointOffset - elementHeight * static_cast<float>(line)};
    }
    float h = (viewHeight - horizontalScrollBarHeight) / static_cast<float>(p);
    return {startPointOffset + elementWidth * static_cast<float>(line),
            viewHeight / 2 - h * static_cast<float>(slot) - h / 2};
}

float ScrollAdaption::ListLength() const {
    // The cast is needed because looking up the container may store the found view in scrollRect.
    Node* c = const_cast<ScrollAdaption*>(this)->Container();
    if (!c) return 0;
    return vertical() ? c->size().y : c->size().x;
}

void ScrollAdaption::ListLength(float value) {
    if (Node* c = Container())
        c->SetSizeWithCurrentAnchors(vertical() ? Node::Axis::Vertical : Node::Axis::Horizontal,
                                     value);
}

// Returns false without touching the existing elements if a part is missing or the template has no
// length. On success the old elements are destroyed, so pointers to them must not be kept.
bool ScrollAdaption::SetUp() {
    engine::ScrollView* v = View();
    Node* container = Container();
    Node* t = nodeTemplate.get();
    if (!v || !container || !t) {
        // Tried every frame until the parts are there: said once.
        if (reported_) return false;
        reported_ = true;
        engine::Log::Error(std::string("ScrollAdaption【") + (node() ? node()->name() : "") +
                           "】缺少" +
                           (!v           ? "滚动视图"
                            : !container ? "内容节点"
                                         : "节点模板"));
        return false;
    }
    Vec2 view = v->node()->size();
    viewWidth = view.x;
    viewHeight = view.y;
    Vec2 hb = v->horizontalScrollbar ? v->horizontalScrollbar->node()->size() : Vec2{};
    Vec2 vb = v->verticalScrollbar ? v->verticalScrollbar->node()->size() : Vec2{};
    horizontalScrollBarWidth = hb.x;
    horizontalScrollBarHeight = hb.y;
    verticalScrollBarWidth = vb.x;
    verticalScrollBarHeight = vb.y;
    Vec2 e = t->size();
    elementWidth = e.x;
    elementHeight = e.y;

    float length = vertical() ? elementHeight : elementWidth;
    float cross = vertical() ? elementWidth : elementHeight;
    float viewLength = vertical() ? viewHeight : viewWidth;
    float viewCross = vertical() ? viewWidth : viewHeight;
    if (length <= 0) {
        // A flat template would need endless elements.
        if (reported_) return false;
        reported_ = true;
        engine::Log::Error("ScrollAdaption【" + node()->name() + "】节点模板【" + t->name() +
                           "】沿滚动方向的长度为 0，无法排列");
        return false;
    }
    // The extra line covers a view that cuts through lines at both edges: a view of 500 with
    // elements of 100 can show parts of 6 lines.
    elementLineAmount = static_cast<int32_t>(std::ceil(viewLength / length)) + 1;
    // At least one element per line, even if the template is wider than the view. Testing cross
    // first avoids dividing by zero.
    elementAmountPerLine = bSingleElementPerLine || cross <= 0
                               ? 1
                               : std::max(static_cast<int32_t>(std::floor(viewCross / cross)), 1);
    elementAmount = elementLineAmount * elementAmountPerLine;

    // Wrong anchors are only logged; the list is still built, but its elements appear displaced.
    if (vertical()) {
        if (t->anchorMin.y != 1 || t->anchorMax.y != 1)
            engine::Log::Debug("nodeTemplate的anchorMin和anchorMax的y分量必须都为1才能顶部对齐");
        if (t->anchorMin.x != 0.5f || t->anchorMax.x != 0.5f)
            engine::Log::Debug("nodeTemplate的anchorMin和anchorMax的x分量必须都为0.5才能居中排列");
    } else {
        if (t->anchorMin.x != 0 || t->anchorMax.x != 0)
            engine::Log::Debug("nodeTemplate的anchorMin和anchorMax的x分量必须都为0才能左边对齐");
        if (t->anchorMin.y != 0.5f || t->anchorMax.y != 0.5f)
            engine::Log::Debug("nodeTemplate的anchorMin和anchorMax的y分量必须都为0.5才能居中排列");
    }

    // A template kept inside the content would be cleared away with the old elements.
    if (t->IsChildOf(container)) {
        t->SetActive(false);
        t->SetParent(v->node());
    }
    ClearChildrenImmediate(container);
    elements.clear();
    for (int32_t i = 0; i < elementAmount; ++i) {
        Node* n = CloneNode(t, container);
        n->name(std::to_string(i));
        n->anchoredPosition = GetElementPosition(i);
        // Shown only once bound to a data item: a list shorter than the view leaves the rest
        // hidden instead of showing the template's placeholder content.
        n->SetActive(false);
        elements.emplace_back(n);
    }

    // Across the scroll direction the content fills the view less the scroll bar, matching the
    // width or height GetElementPosition divides into slots.
    if (vertical())
        container->SetSizeWithCurrentAnchors(Node::Axis::Horizontal,
                                             viewWidth - verticalScrollBarWidth);
    else
        container->SetSizeWithCurrentAnchors(Node::Axis::Vertical,
                                             viewHeight - horizontalScrollBarHeight);
    // Rounds up to whole lines: 7 items at 3 per line need 3 lines.
    int32_t lines = (dataAmount + elementAmountPerLine - 1) / elementAmountPerLine;
    ListLength(length * static_cast<float>(lines) + LengthOffset);
    setUp_ = true;
    reported_ = false;
    firstLine_ = endLine_ = -1;
    return true;
}

void ScrollAdaption::UpdateScrollDisplay(bool bForce) {
    bool fresh = false;
    // A forced call builds the pool anew even if one exists, so it costs far more than a scroll
    // update.
    if (!setUp_ || bForce) {
        if (!SetUp()) return;
        fresh = true;
    }
    Node* container = Container();
    if (!container || elements.empty()) return;
    Vec2 q = container->anchoredPosition;
    int32_t first, end;
    if (vertical()) {
        first = std::max(static_cast<int32_t>(std::floor(q.y / elementHeight)), 0);
        end = static_cast<int32_t>(std::floor((q.y + viewHeight) / elementHeight)) + 1;
    } else {
        first = std::max(static_cast<int32_t>(std::floor(-q.x / elementWidth)), 0);
        end = static_cast<int32_t>(std::floor((viewWidth - q.x) / elementWidth)) + 1;
    }
    // Small moves are skipped, but never one that brings another line into view: that would
    // leave a gap at the edge until the content moved on.
    if (!fresh && Vec2::Distance(q, containerPosition) < refresh_move_threshold &&
        first == firstLine_ && end == endLine_)
        return;
    containerPosition = q;
    firstLine_ = first;
    endLine_ = end;

    if (!elementRefreshFunc) engine::Log::Debug("未设置节点刷新方法");
    // The fill function may rebuild the list; the old elements then read absent.
    const std::vector<engine::Ref<Node>> bound = elements;
    const int32_t p = elementAmountPerLine;
    // Item i always uses element i % elementAmount, so an item keeps its node while it stays in
    // view. With a pool of 6, item 7 takes over the node that showed item 1. The visible range is
    // no longer than the pool, so no node is claimed twice in one pass. Every visible item is
    // filled again, not just the newly revealed ones.
    for (int32_t i = first * p; i < end * p; ++i) {
        Node* n = bound[static_cast<size_t>(i % elementAmount)].get();
        if (!n) continue;
        if (i < dataAmount) {
            n->SetActive(true);
            n->anchoredPosition = GetElementPosition(i);
            if (elementRefreshFunc) elementRefreshFunc(n, i, bForce);
        } else {
            // Past the end of the data the node is hidden, or it would go on showing an earlier
            // item.
            n->SetActive(false);
        }
    }
}

void ScrollAdaption::Move2Start() {
    engine::ScrollView* v = View();
    if (!v) return;
    // Stopped first, so that leftover scrolling speed doesn't carry the list away from the start.
    v->StopMovement();
    if (vertical())
        v->verticalNormalizedPosition(1);
    else
        v->horizontalNormalizedPosition(0);
}

// Brings the view back into range after the content's length has changed, for example when a
// shorter list leaves it scrolled past the end. A position between 0 and 1 is written back as it
// was.
void ScrollAdaption::RefreshLocationAfterHeightChange() {
    engine::ScrollView* v = View();
    if (!v) return;
    if (vertical())
        v->verticalNormalizedPosition(engine::Clamp01(v->verticalNormalizedPosition()));
    else
        v->horizontalNormalizedPosition(engine::Clamp01(v->horizontalNormalizedPosition()));
}
