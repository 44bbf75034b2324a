/*
 * Scrolls a content node behind a viewport by changing its anchoredPosition, and mirrors the
 * result in optional scroll bars. The pointer handlers place the content directly, while Update
 * applies the spring and the coasting and reports movement. CalculateOffset is the shared measure
 * of how far the content has left its limits, with all rectangles taken in the content's parent
 * space. OnBeginDrag must record the starting points before OnDrag can use them, and Update stores
 * prevPosition_ last because it first compares against the previous frame's value.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/rect_mask.h"

namespace engine {

namespace {

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards `target` (the springs of the view's overshoot).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x). It stays between 0 and 1 for positive x, so a long
    // frame does not make the spring blow up.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot: stop on the target
        out = target;
        velocity = 0;
    }
    return out;
}

// Pulling past the end moves the content less and less: a rubber band.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // k rises from 0 towards 1, so the result never reaches viewSize. With a view of 100, a pull
    // of 100 gives k = 1 - 1/1.55, about 0.355, and the content moves about 35.5.
    float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

Rect BoundsOf(const Rect& r, const Affine2& m) {
    // All four corners are mapped because a rotation in `m` can make any of them the extreme one;
    // the result is the axis-aligned box around them.
    Vec2 c[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                 m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Below this the content counts as in place (the spring would otherwise creep for ever).
constexpr float kSettle = 0.01f;
// Coasting slower than this (units per second) stops.
constexpr float kMinSpeed = 1.f;

}  // namespace

// ---------------------------------------------------------------- scroll bar

void Scrollbar::value(float v) {
    value_ = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::size(float s) {
    size_ = Clamp01(s);
    UpdateVisuals();
}

float Scrollbar::thickness() const {
    if (!node()) return 0;
    Vec2 s = node()->size();
    return direction == Direction::BottomToTop ? s.x : s.y;
}

void Scrollbar::UpdateVisuals() {
    Node* h = handleRect.get();
    if (!h) return;
    // The handle travels only over the part of the track it does not cover. With size 0.25 and
    // value 0.5 it spans 0.375 to 0.625; with value 1 it ends exactly at 1.
    float lo = value_ * (1 - size_), hi = lo + size_;
    if (direction == Direction::BottomToTop) {
        h->anchorMin = {0, lo};
        h->anchorMax = {1, hi};
    } else {
        h->anchorMin = {lo, 0};
        h->anchorMax = {hi, 1};
    }
    // With no extra size or shift the handle fills exactly the span its anchors describe.
    h->sizeDelta = {0, 0};
    h->anchoredPosition = {0, 0};
}

// ---------------------------------------------------------------- scroll view

Node* ScrollView::viewRect() const {
    if (Node* v = viewport.get()) return v;
    return node();
}

Rect ScrollView::ViewBounds() const {
    Node* v = viewRect();
    Node* c = content.get();
    if (!v || !c || !c->parent()) return {};
    // Both rectangles already share a space here, so the matrix round trip is needed only for a
    // content node nested elsewhere.
    if (c->parent() == v) return v->rect();
    return BoundsOf(v->rect(), c->parent()->WorldToLocal() * v->LocalToWorld());
}

Rect ScrollView::ContentBounds() const {
    Node* c = content.get();
    if (!c) return {};
    return BoundsOf(c->rect(), c->LocalMatrix());
}

namespace {
// Content smaller than the view counts as the view's size, grown away from its pivot: a short
// list stays at its top (or left) instead of floating.
Rect Padded(Rect content, const Rect& view, Vec2 pivot) {
    float ex = view.width - content.width, ey = view.height - content.height;
    if (ex > 0) {
        // The pivot decides which edge stays put. For a view 400 high, content 100 high and pivot
        // y = 1, the bottom drops by 300 and the top does not move; with pivot y = 0 the bottom
        // stays and the top rises.
        content.x -= ex * pivot.x;
        content.width = view.width;
    }
    if (ey > 0) {
        content.y -= ey * pivot.y;
        content.height = view.height;
    }
    return content;
}
}  // namespace

// Returns the correction to add to the position after `delta` has been applied; zero means the
// view is still covered. For a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a
// gap at the left and yields -20. A locked axis yields 0, and so does everything in Unrestricted
// mode.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    Node* c = content.get();
    if (!c || movementType == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds();
    Rect b = Padded(ContentBounds(), view, c->pivot);
    float xMin = b.xMin() + delta.x, xMax = b.xMax() + delta.x;
    float yMin = b.yMin() + delta.y, yMax = b.yMax() + delta.y;
    if (horizontal) {
        if (xMin > view.xMin())
            offset.x = view.xMin() - xMin;
        else if (xMax < view.xMax())
            offset.x = view.xMax() - xMax;
    }
    if (vertical) {
        if (yMax < view.yMax())
            offset.y = view.yMax() - yMax;
        else if (yMin > view.yMin())
            offset.y = view.yMin() - yMin;
    }
    return offset;
}

Vec2 ScrollView::normalizedPosition() const {
    Node* c = content.get();
    if (!c) return {};
    Rect view = ViewBounds();
    Rect b = Padded(ContentBounds(), view, c->pivot);
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float vMin = Axis(view.min(), axis), cMin = Axis(b.min(), axis);
        // `hidden` is the length that does not fit into the view. With 1000 of content in a view
        // of 400 it is 600, so content whose lower edge lies 600 below the view's reads 1. Content
        // that fits has nothing to divide by and is handled apart.
        float hidden = Axis(b.size(), axis) - Axis(view.size(), axis);
        if (hidden <= kSettle)
            Axis(out, axis) = vMin > cMin + kSettle ? 1.f : 0.f;
        else
            Axis(out, axis) = (vMin - cMin) / hidden;
    }
    return out;
}

void ScrollView::normalizedPosition(Vec2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollView::SetNormalized(int axis, float value) {
    Node* c = content.get();
    if (!c) return;
    Rect view = ViewBounds();
    Rect b = Padded(ContentBounds(), view, c->pivot);
    float hidden = Axis(b.size(), axis) - Axis(view.size(), axis);
    // Inverse of normalizedPosition: with the view starting at 0 and 200 hidden, a value of 0.25
    // puts the content's lower edge at -50. The value is not clamped, so one outside 0..1 places
    // the content past its end.
    float target = Axis(view.min(), axis) - value * hidden;
    float delta = target - Axis(b.min(), axis);
    Axis(velocity_, axis) = 0;  // a jump does not keep the old coasting
    if (std::fabs(delta) < kSettle) return;
    Vec2 pos = c->anchoredPosition;
    Axis(pos, axis) += delta;
    c->anchoredPosition = pos;  // set even on a locked axis: code may place what drags may not
    UpdateScrollbars();
}

void ScrollView::SetContentPosition(Vec2 p) {
    Node* c = content.get();
    if (!c) return;
    // A locked axis keeps its current coordinate, so drags, the wheel and coasting cannot move it.
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    c->anchoredPosition = p;
}

bool ScrollView::PointerInContentSpace(Vec2 screen, Vec2& out) const {
    Node* c = content.get();
    if (!c || !c->parent()) return false;
    return c->parent()->ScreenPointToLocalPointInRectangle(screen, out);
}

void ScrollView::Awake() {
    // Makes the next Update refresh the scroll bars and raise onValueChanged even if the content
    // has not moved.
    hasPrev_ = false;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = {};
}

void ScrollView::OnPointerDown(const PointerEventData& data) {
    if (data.isPrimary) velocity_ = {};  // a touch stops the coasting
}

void ScrollView::OnBeginDrag(const PointerEventData& data) {
    // Only one drag runs at a time; its pointer id is kept so that OnDrag and OnEndDrag ignore
    // other pointers.
    if (!data.isPrimary || dragging_ || !content) return;
    if (!PointerInContentSpace(data.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
    dragPointer_ = data.pointerId;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerEventData& data) {
    if (!dragging_ || data.pointerId != dragPointer_ || !content) return;
    Vec2 local;
    if (!PointerInContentSpace(data.position, local)) return;
    // Measured from the start of the drag, not from the last event, so the rubber band's damping
    // does not build up from one event to the next.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    // The bounds reflect where the content is now, so the delta passed is the step from there to
    // the wanted position.
    Vec2 offset = CalculateOffset(pos - content->anchoredPosition);
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        // `pos` now sits at the limit, and part of the overshoot is given back. In a view of 100,
        // a pull 20 too far gives an offset of -20, and the content ends about 9.9 past its limit.
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(pos, axis) -= RubberDelta(Axis(offset, axis), Axis(view.size(), axis));
    }
    SetContentPosition(pos);
}

void ScrollView::OnEndDrag(const PointerEventData& data) {
    if (data.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollView::OnScroll(const PointerEventData& data) {
    if (dragging_ || !content) return;
    Vec2 d = data.scrollDelta;
    Vec2 move;
    if (vertical && !horizontal) {
        move.y = -d.y * scrollSensitivity;  // the wheel up shows what lies above
    } else if (horizontal && !vertical) {
        // A plain wheel scrolls a row too: down goes on to the right.
        float step = std::fabs(d.y) > std::fabs(d.x) ? d.y : -d.x;
        move.x = step * scrollSensitivity;
    } else {
        move = {-d.x * scrollSensitivity, -d.y * scrollSensitivity};
    }
    Vec2 pos = content->anchoredPosition + move;
    // The wheel stops at the ends in Elastic mode too; only drags stretch past them.
    if (movementType != MovementType::Unrestricted)
        pos += CalculateOffset(pos - content->anchoredPosition);
    velocity_ = {};
    SetContentPosition(pos);
}

void ScrollView::Start() {
    // The viewport clips what it shows; added here rather than on wake, where the node's
    // component list is still being walked.
    if (Node* v = viewRect(); v && !v->GetComponent<RectMask>()) v->AddComponent<RectMask>();
}

void ScrollView::Update(float dt) {
    Node* c = content.get();
    if (!c) return;
    Vec2 offset = CalculateOffset({});
    // While a drag is held the spring and coasting stay out of the way, since OnDrag sets the
    // position.
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity_, axis);
            float& p = Axis(pos, axis);
            float off = Axis(offset, axis);
            // The spring comes before the inertia branch, so an overshoot returns even with
            // inertia off. In Clamped mode the offset is corrected after the loop instead.
            if (movementType == MovementType::Elastic && off != 0) {
                if (std::fabs(off) < kSettle) {
                    p += off;
                    v = 0;
                } else {
                    // The target `p + off` is the nearest position at which the content covers the
                    // view again; any leftover coasting speed feeds into the spring through `v`.
                    p = SmoothDamp(p, p + off, v, elasticity, dt);
                    if (std::fabs(v) < kMinSpeed) v = 0;
                }
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate. At 0.135, a
                // speed of 100 falls to about 36.7 after half a second and to 13.5 after one.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < kMinSpeed) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            pos += CalculateOffset(pos - c->anchoredPosition);
        SetContentPosition(pos);
        // SetContentPosition ignores a locked axis, so its speed is dropped as well; otherwise it
        // would keep this block running with no visible effect.
        if (!horizontal) velocity_.x = 0;
        if (!vertical) velocity_.y = 0;
    }
    if (dragging_ && inertia && dt > 0) {
        // Tracks the speed of the drag so that coasting can carry on from it after release. The
        // blend smooths uneven pointer events: at 60 frames per second each frame takes about a
        // sixth of the new speed, and from 0.1 seconds upwards all of it.
        Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, now, std::min(dt * 10, 1.f));
    }
    // Comparing whole frames also catches moves made by the pointer handlers or by outside code,
    // and merges several moves within a frame into one event.
    if (!hasPrev_ || c->anchoredPosition != prevPosition_) {
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
    }
    prevPosition_ = c->anchoredPosition;
    hasPrev_ = true;
}

void ScrollView::UpdateScrollbars() {
    if (!horizontalScrollbar && !verticalScrollbar) return;
    Rect view = ViewBounds(), b = ContentBounds();
    Vec2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.get()) {
        // Uses the unpadded content size: 200 of view over 800 of content gives a quarter-length
        // handle. Shorter content gives a ratio above 1, which Scrollbar::size clamps to a full
        // track. The size is set first, so the final handle placement uses both new numbers.
        h->size(b.width > 0 ? view.width / b.width : 1);
        h->value(n.x);
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->size(b.height > 0 ? view.height / b.height : 1);
        v->value(n.y);
    }
}

}  // namespace engine
