/*
 * Turns raw pointer positions into enter, exit, press, click, drag and scroll calls on scene
 * nodes. Down hit-tests the point and fixes which nodes will get the release, click and drag; Move
 * and Up then use those stored targets, while hover and move events follow the current hit. Up and
 * Cancel both finish in EndPress. State is written before handlers are called, and checked again
 * afterwards, because a handler may feed input back into the router.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/input/letterbox.h"
#include "engine/input/raycast.h"

namespace engine {

namespace {

template <class I>
bool Handles(const Node& n) {
    // A disabled handler does not count, so the event bubbles past its node to an ancestor.
    for (auto& c : n.components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The event bubbles: the first node from the hit up its ancestors with a handler takes it.
template <class I>
Node* Nearest(Node* from) {
    for (Node* n = from; n; n = n->parent())
        if (Handles<I>(*n)) return n;
    return nullptr;
}

Node* NearestDragTarget(Node* from) {
    // One of the three drag interfaces is enough, so a node with only an end-drag handler still
    // takes the drag from its ancestors.
    for (Node* n = from; n; n = n->parent())
        if (Handles<IDragHandler>(*n) || Handles<IBeginDragHandler>(*n) ||
            Handles<IEndDragHandler>(*n))
            return n;
    return nullptr;
}

// Every live handler of the node gets the event; a handler may destroy its node, a sibling
// handler or the whole subtree, so they are held by handle and checked before each call.
template <class I, class Call>
void Send(Node* target, Call&& call) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    for (auto& r : handlers) {
        Component* c = r.get();
        // Checked at call time, so a handler disabled by an earlier one in this loop is skipped.
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
    }
}

Node* HitAt(Scene& scene, Vec2 p) {
    return IsOnCanvas(p) ? Raycast(scene.root(), p) : nullptr;
}

bool Contains(const std::vector<Ref<Node>>& list, const Node* n) {
    return std::any_of(list.begin(), list.end(), [n](const Ref<Node>& r) { return r.get() == n; });
}

}  // namespace

// Creates the pointer's state on first use; adding other pointers to the map later leaves the
// returned reference valid.
PointerRouter::Pointer& PointerRouter::Get(int32_t id) {
    Pointer& p = pointers_[id];
    p.id = id;
    return p;
}

bool PointerRouter::IsDown(int32_t id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.pressed;
}

std::optional<Vec2> PointerRouter::Position(int32_t id) const {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.known) return std::nullopt;
    return it->second.position;
}

PointerEventData PointerRouter::Data(const Pointer& p) const {
    PointerEventData d;
    d.pointerId = p.id;
    d.isPrimary = p.id <= 1;
    d.position = p.position;
    d.pressPosition = p.pressPosition;
    d.delta = p.delta;
    d.dragging = p.dragging;
    d.clickCount = p.clickCount;
    d.pointerEnter = p.hit;
    d.pointerPress = p.pressTarget;
    d.pointerDrag = p.dragTarget;
    return d;
}

void PointerRouter::SetPosition(Pointer& p, Vec2 point) {
    // The first sighting has no earlier position to measure from, so its delta is zero.
    p.delta = p.known ? point - p.position : Vec2{};
    p.position = point;
    p.known = true;
}

// Compares the old and new chains from the hit up to the root, so ancestors in both hear nothing.
// Moving from one child to its sibling exits the first and enters the second, while their parent
// stays entered. Exits run deepest first, enters from the root down.
void PointerRouter::Hover(Pointer& p, Node* hit) {
    std::vector<Ref<Node>> now;
    for (Node* n = hit; n; n = n->parent())
        now.emplace_back(n);
    std::vector<Ref<Node>> old = std::move(p.hovered);
    // Stored before any handler runs, so a nested Hover compares against the new chain.
    p.hovered = now;
    p.hit = hit;
    const PointerEventData d = Data(p);
    for (auto& o : old)
        if (Node* n = o.get(); n && !Contains(now, n))
            Send<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (Node* n = it->get(); n && !Contains(old, n))
            Send<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void PointerRouter::Down(Scene& scene, int32_t id, Vec2 point) {
    Pointer& p = Get(id);
    if (p.pressed) Cancel(id);
    if (!IsOnCanvas(point)) {
        // A press on a bar is no press; the mouse still leaves what it hovered.
        if (id == 0) {
            SetPosition(p, point);
            Hover(p, nullptr);
        }
        return;
    }
    SetPosition(p, point);
    // A press is not a movement, even when it lands away from the last position.
    p.delta = {};
    Hover(p, HitAt(scene, point));
    Node* hit = p.hit.get();  // an enter handler may have destroyed it
    p.pressed = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = point;
    Node* down = Nearest<IPointerDownHandler>(hit);
    p.clickTarget = Nearest<IPointerClickHandler>(hit);
    // Looked up apart from the down handler, so the press and the release may go to different
    // nodes.
    p.upTarget = Nearest<IPointerUpHandler>(hit);
    p.dragTarget = NearestDragTarget(hit);
    p.pressTarget = down ? down : p.clickTarget.get();
    const PointerEventData d = Data(p);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void PointerRouter::Move(Scene& scene, int32_t id, Vec2 point, float dragThreshold) {
    Pointer& p = Get(id);
    // Also drops the moves of a finger whose press began on a bar.
    if (id != 0 && !p.pressed) return;
    if (p.known && p.position == point) return;
    SetPosition(p, point);
    Hover(p, HitAt(scene, point));
    PointerEventData d = Data(p);
    Send<IPointerMoveHandler>(Nearest<IPointerMoveHandler>(p.hit.get()),
                              [&](IPointerMoveHandler& h) { h.OnPointerMove(d); });
    if (!p.pressed) return;
    // Measured from the press point, not the previous move, so slow movement adds up. With a
    // threshold of 10, a press at x 100 is no drag at 110 but is one at 111.
    if (!p.dragging && p.dragTarget && Vec2::Distance(point, p.pressPosition) > dragThreshold) {
        p.dragging = true;
        p.eligibleForClick = false;
        d = Data(p);
        Send<IBeginDragHandler>(p.dragTarget.get(),
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // Tested again because OnBeginDrag may have ended the press.
    if (p.pressed && p.dragging) {
        d = Data(p);
        Send<IDragHandler>(p.dragTarget.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void PointerRouter::Up(Scene& scene, int32_t id, Vec2 point, float dragThreshold) {
    Pointer& p = Get(id);
    if (!p.pressed) {
        // A mouse release without a press still updates position and hover.
        if (id == 0) Move(scene, 0, point, dragThreshold);
        return;
    }
    if (!(p.position == point)) {
        Move(scene, id, point, dragThreshold);  // the last stretch of the way, first
        if (!p.pressed) return;                 // a handler ended the press
    } else {
        Hover(p, HitAt(scene, point));  // the scene may have moved under a still pointer
    }
    EndPress(p, &scene);
}

// Sends up, then click, then end-drag, and only afterwards forgets the targets, since each send
// reads them.
void PointerRouter::EndPress(Pointer& p, Scene* scene) {
    // Whether the release is over the node that would have taken the click, judged before any
    // up handler changes the scene.
    bool overSameClickTarget = scene && p.eligibleForClick && p.clickTarget &&
                               Nearest<IPointerClickHandler>(p.hit.get()) == p.clickTarget.get();
    // Cleared first so that a Cancel or Up from a handler does not end the same press twice.
    p.pressed = false;
    PointerEventData d = Data(p);
    Send<IPointerUpHandler>(p.upTarget.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (overSameClickTarget && p.clickTarget) {
        float now = scene->time();
        // Each click is compared with the one before it: clicks at 2.0, 2.3 and 2.6 seconds count
        // 1, 2, 3, and one at 3.1 starts again at 1.
        bool again = p.lastClickTarget && p.lastClickTarget == p.clickTarget &&
                     now - p.lastClickTime <= kMultiClickSeconds;
        p.clickCount = again ? p.clickCount + 1 : 1;
        p.lastClickTarget = p.clickTarget;
        p.lastClickTime = now;
        d = Data(p);
        Send<IPointerClickHandler>(p.clickTarget.get(),
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (p.dragging) {
        d = Data(p);
        Send<IEndDragHandler>(p.dragTarget.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // A handler may have pressed this pointer again meanwhile; that press stands.
    if (p.pressed) return;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pressTarget = p.upTarget = p.clickTarget = p.dragTarget = nullptr;
    if (p.id != 0) {
        Hover(p, nullptr);  // a lifted finger hovers nothing
        p.known = false;
    }
}

void PointerRouter::Scroll(Scene& scene, Vec2 point, Vec2 delta) {
    Node* hit = HitAt(scene, point);
    // Works on a copy, so scrolling leaves the mouse's stored position and hover as they were.
    PointerEventData d = Data(Get(0));
    d.position = point;
    d.delta = {};
    d.scrollDelta = delta;
    d.pointerEnter = hit;
    Send<IScrollHandler>(Nearest<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(d); });
}

void PointerRouter::Leave(int32_t id) {
    Pointer& p = Get(id);
    if (p.pressed) return;
    Hover(p, nullptr);
    // The next position then counts as a first sighting, with no jump in delta.
    p.known = false;
}

void PointerRouter::Cancel(int32_t id) {
    Pointer& p = Get(id);
    // The null scene is what rules out a click in EndPress.
    if (p.pressed) EndPress(p, nullptr);
}

void PointerRouter::CancelAll() {
    // Ids are collected first because handlers run by Cancel may add pointers to the map.
    std::vector<int32_t> ids;
    for (auto& [id, p] : pointers_)
        if (p.pressed) ids.push_back(id);
    for (int32_t id : ids)
        Cancel(id);
}

}  // namespace engine
