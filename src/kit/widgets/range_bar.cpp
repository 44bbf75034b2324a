/*
 * Converts between a place along the bar and a percentage, and draws the result. Start connects
 * the drag button; presses and drags then pass through ApplyTouch, which notifies listeners, while
 * setting Percent only redraws. bPress ties the two together: drags count only after a press
 * inside the node's rectangle.
 */
#include "kit/widgets/range_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"

using engine::Vec2;

// A missing bar or knob counts as length 0.
RangeBar::Axis RangeBar::GetAxis() const {
    Axis a;
    if (bar) a.B = Along(bar->size());
    if (knob) a.K = Along(knob->size());
    a.o = Along(knobOffset);
    return a;
}

float RangeBar::Position2Percent(Vec2 pos) const {
    Axis a = GetAxis();
    // A knob that cannot travel has no percentage to read; this keeps it a number.
    if (a.travel() <= 0) return 0;
    // With a bar of 200, a knob of 20 and no offset, the knob's centre runs from -90 to 90, so
    // position 45 reads as 135 / 180 = 0.75.
    return engine::Clamp01((Along(pos) - a.min()) / a.travel());
}

Vec2 RangeBar::Percent2Position(float per) const {
    Axis a = GetAxis();
    float along = a.min() + engine::Clamp01(per) * a.travel();
    return horizontal() ? Vec2{along, 0} : Vec2{0, along};
}

void RangeBar::Show(float pos) {
    Axis a = GetAxis();
    if (knob) {
        float along = std::max(a.min(), std::min(pos, a.max()));
        knob->anchoredPosition = horizontal() ? Vec2{along, 0} : Vec2{0, along};
    }
    // The fill is measured against the whole bar, not the knob's travel: position 45 on a bar of
    // 200 fills 145 / 200 = 0.725.
    if (filled && a.B > 0)
        if (auto* image = filled->GetComponent<engine::Image>())
            image->fillAmount = engine::Clamp01((pos + a.B / 2) / a.B);
}

void RangeBar::Percent(float value) {
    percent = engine::Clamp01(value);
    Show(Along(Percent2Position(percent)));
}

void RangeBar::SetOnChangeEvent(std::function<void(float)> callback) {
    onPercentChange.Clear();
    if (callback) onPercentChange.Add(std::move(callback));
}

void RangeBar::ClearCallback() {
    onPercentChange.Clear();
    onUpCallback = nullptr;
}

// Stretches the node over the knob's overhang at both ends, because OnPress accepts touches only
// within this rectangle.
void RangeBar::ResetWidgetSize() {
    if (!bar) return;
    Vec2 b = bar->size();
    Vec2 k = knob ? knob->size() : Vec2{};
    if (horizontal()) {
        node()->SetSizeWithCurrentAnchors(Node::Axis::Horizontal, b.x + 2 * knobOffset.x);
        node()->SetSizeWithCurrentAnchors(Node::Axis::Vertical, std::max(b.y, k.y));
    } else {
        node()->SetSizeWithCurrentAnchors(Node::Axis::Vertical, b.y + 2 * knobOffset.y);
        node()->SetSizeWithCurrentAnchors(Node::Axis::Horizontal, std::max(b.x, k.x));
    }
}

void RangeBar::Start() {
    button_ = node()->GetComponent<BaseDragButton>();
    if (!button_) {
        Log("【" + node()->name() + "】的 RangeBar 没有找到 BaseDragButton，无法拖动");
        return;
    }
    button_->buttonEventMode = BaseButton::Button_Event_Mode::Subdivision;
    button_->bEnableDrag = true;
    // The button keeps these callbacks, so they hold a reference they can test instead of a bare
    // pointer.
    engine::Ref<RangeBar> self(this);
    button_->OnPress().Add([self] {
        if (self) self->OnPress();
    });
    button_->OnTouchDrag().Add([self] {
        if (self) self->TouchDrag();
    });
    button_->OnUp().Add([self] {
        if (self) self->OnUp();
    });
}

void RangeBar::ApplyTouch() {
    Vec2 touch = button_->TouchPosition();
    percent = Position2Percent(touch);
    // Listeners run with `percent` already updated but before the knob and fill are redrawn.
    onPercentChange.Invoke(percent);
    Show(Along(touch));
}

void RangeBar::OnPress() {
    bPress = button_ && RectContainsPoint(node()->rect(), button_->TouchPosition());
    if (bPress) ApplyTouch();
}

void RangeBar::TouchDrag() {
    if (bPress && button_) ApplyTouch();
}

void RangeBar::OnUp() {
    bPress = false;
    // Called on each release, even if the press began outside the rectangle.
    if (onUpCallback) onUpCallback();
}
