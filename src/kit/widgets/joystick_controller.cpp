/*
 * Turns drag positions into a knob offset and a unit steering direction. Each drag step goes
 * through RefreshCenterPosition, which moves the knob and hands the direction to MoveNormalized,
 * where onCenterMoved hears it only if it changed. Ending a drag or switching modes recentres the
 * knob the same way, so listeners get a zero direction if it was steering.
 */
#include "kit/widgets/joystick_controller.h"

#include <algorithm>

#include "engine/render/canvas_group.h"

using engine::Vec2;

void JoystickController::Awake() {
    rt = node();
    rtCenter = centerIcon;
    radius = node()->size().x / 2;
}

void JoystickController::MoveNormalized(Vec2 value) {
    if ((value - moveNormalized).SqrLength() >= kSameDirectionSqr && onCenterMoved)
        onCenterMoved(value);
    moveNormalized = value;
}

void JoystickController::ShowResting(bool resting) {
    if (auto* group = node()->GetComponent<engine::CanvasGroup>())
        group->alpha = resting && !bFloating ? idleAlpha : 1.f;
}

void JoystickController::OnBeginDrag(Vec2 pos) {
    node()->SetActive(true);
    ShowResting(false);
    if (!bFloating) {
        // The finger is already off the centre it steers round.
        node()->anchoredPosition = fixedPosition;
        RefreshCenterPosition(pos - fixedPosition);
        return;
    }
    node()->anchoredPosition = pos;
    // A floating joystick is centred on the touch, so a new drag starts with no direction.
    ResetCenterPosition();
}

void JoystickController::OnDrag(Vec2 pos) {
    RefreshCenterPosition(pos - node()->anchoredPosition);
}

void JoystickController::OnEndDrag(Vec2) {
    node()->SetActive(!bFloating);
    ShowResting(true);
    ResetCenterPosition();
}

void JoystickController::SetFloating(bool floating) {
    if (bFloating == floating) return;
    bFloating = floating;
    // Recentring comes first, so a drag in progress stops steering before the node moves or hides.
    ResetCenterPosition();
    if (!floating) node()->anchoredPosition = fixedPosition;
    node()->SetActive(!floating);
    ShowResting(true);
}

void JoystickController::ResetCenterPosition() {
    if (centerIcon) centerIcon->anchoredPosition = {0, 0};
    MoveNormalized({0, 0});
}

// With radius 128 and deadZoneRatio 0.25 the dead zone is 32: offset (20, 0) moves the knob by 20
// without steering, while (200, 0) steers (1, 0) with the knob held at 128.
void JoystickController::RefreshCenterPosition(Vec2 offset) {
    float length = offset.Length();
    const Vec2 towards = length > kCentreLength ? offset / length : Vec2{};
    // Inside the dead zone the knob still follows the finger; it only steers beyond it.
    MoveNormalized(length > deadZoneRatio * radius ? towards : Vec2{});
    if (centerIcon) centerIcon->anchoredPosition = towards * std::min(radius, length);
}

void JoystickController::RefreshSize() {
    SetNodeSize(node(), joystickSize);
    if (centerIcon) SetNodeSize(centerIcon.get(), joystickSize * centerSizeRatio);
    SetNodeAlpha(node(), alpha);
    if (centerIcon) SetNodeAlpha(centerIcon.get(), alpha);
}
