/*
 * Turns pointer events into the pressed look, an optional long press and the touch events of the
 * event mode. OnPointerDown starts a press and wakes Update, which counts towards the long press;
 * OnPointerUp or OnPointerExit puts the look and the counter back, and OnPointerClick judges
 * separately whether the click counts. An event that TakesPointer refuses changes nothing but the
 * note about the guard. AbandonPress ends a press when the button is hidden or switched off.
 */
#include "kit/widgets/base_button.h"

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/tools/base_node.h"
#include "kit/tools/position_transform.h"
#include "kit/widgets/tap_guard.h"

using engine::PointerEventData;
using engine::Vec2;

void BaseButton::Replace(engine::Event<>& event, std::function<void()> callback) {
    event.Clear();
    if (callback) event.Add(std::move(callback));
}

void BaseButton::PlayRootClickEffect() {
    if (rootPlayClickButtonEffect)
        rootPlayClickButtonEffect();
    else
        engine::Log::Debug("MainController.instance have not set yet.");
}

bool BaseButton::TakesPointer(const PointerEventData& eventData) const {
    return interactable() && (bEnableMultiTouch || eventData.isPrimary) &&
           !TapGuard::Blocks(node());
}

void BaseButton::NotePress() {
    pressHeldBack_ = TapGuard::Blocks(node());
}

bool BaseButton::TakesClick(const PointerEventData& eventData) {
    // Read and cleared at once, even if the click is then refused, so one held-back press cannot
    // block a later click.
    const bool heldBack = pressHeldBack_;
    pressHeldBack_ = false;
    return !heldBack && TakesPointer(eventData);
}

Vec2 BaseButton::LocalPoint(const PointerEventData& eventData) const {
    return PositionTransform::Screen2Rect(eventData.position, node());
}

Vec2 BaseButton::TouchPosition2LeftBottom() const {
    if (!node()) return touchPos;
    Vec2 size = node()->size();
    // Moves the origin from the pivot to the corner: in a 200 by 100 rectangle with pivot (0.5,
    // 0.5), a touch at (-100, -50) becomes (0, 0).
    return touchPos + Vec2{size.x * node()->pivot.x, size.y * node()->pivot.y};
}

// Two flags record the long press. The first stops a repeat and is cleared by ResetLongPress; the
// second outlasts the release, so OnPointerClick can still see it.
void BaseButton::ExecuteLongPress() {
    if (!bEnableLongPress || bLongPressActionExecuted) return;
    onLongPress.Invoke();
    if (bPressTipsShowedByLongPress) ShowPressTips(true);
    bLongPressActionExecuted = true;
    bLongPressActionExecuted_before_click = true;
}

void BaseButton::ShowPressTips(bool value) {
    if (pressTips) pressTips->SetActive(value);
}

void BaseButton::RefreshCombinedNodes(State_Name stateName) {
    // Own colours are captured on first use; entries added to the list later, when first seen.
    for (size_t i = combinedNodeColors.size(); i < combinedNodes.size(); ++i) {
        engine::Node* n = combinedNodes[i].get();
        bool graphic = n && (n->GetComponent<engine::Image>() || n->GetComponent<engine::Text>());
        // Entries that are empty or have no graphic get a colour too, which keeps both lists
        // matched by index.
        combinedNodeColors.push_back(graphic ? BaseNode::GetNodeColor(n) : engine::Color::clear());
    }
    engine::Color tint = stateName == State_Name::Pressed    ? colors.pressedColor
                         : stateName == State_Name::Disabled ? colors.disabledColor
                                                             : colors.normalColor;
    // The tint multiplies the captured colour, not the current one, so tints don't pile up over
    // repeated presses.
    for (size_t i = 0; i < combinedNodes.size(); ++i)
        if (engine::Node* n = combinedNodes[i].get())
            BaseNode::SetNodeColor(n, combinedNodeColors[i] * tint);
}

void BaseButton::RestoreScale() {
    // A button that has never played the effect keeps whatever scale its node has.
    if (bButtonScaled && node()) node()->localScale = commonScale;
}

void BaseButton::ResetLongPress() {
    longPressCount = 0;
    bPress_LongPress = false;
    bLongPressActionExecuted = false;
    Idle(true);
}

void BaseButton::OnPointerDown(const PointerEventData& eventData) {
    // Noted before the refusal below, so a press the guard turns away is still remembered when its
    // click arrives.
    NotePress();
    if (!TakesPointer(eventData)) return;
    if (bUseScaleAnim) {
        // Scaled from commonScale, not the current scale, so repeated presses cannot shrink the
        // button step by step.
        node()->localScale = commonScale * pressScaleRatio;
        bButtonScaled = true;
    }
    SelectableButton::OnPointerDown(eventData);
    RefreshCombinedNodes(State_Name::Pressed);
    bPress_LongPress = true;
    Idle(false);
    bLongPressActionExecuted_before_click = false;
    if (!bPressTipsShowedByLongPress) ShowPressTips(true);
    // In Default mode bPress stays false, and the later handlers raise no touch events. The
    // position is stored before the event, so listeners can read it.
    if (buttonEventMode != Button_Event_Mode::Default) {
        bPress = true;
        pressPos = touchPos = LocalPoint(eventData);
        onPress.Invoke();
    }
}

void BaseButton::Update(float dt) {
    if (!bPress_LongPress || !bEnableLongPress || bLongPressActionExecuted) return;
    longPressCount += dt;
    // The first frame at or past the threshold fires; the flag set there makes later frames return
    // early.
    if (longPressCount >= longPressThreshold) ExecuteLongPress();
}

void BaseButton::OnPointerMove(const PointerEventData& eventData) {
    if (!TakesPointer(eventData) || !bPress) return;
    touchPos = LocalPoint(eventData);
    if (buttonEventMode == Button_Event_Mode::Subdivision) {
        onMove.Invoke();
    } else if (buttonEventMode == Button_Event_Mode::PressAndRelease &&
               (touchPos - pressPos).Length() > pressAndReleaseMoveDistance) {
        onRelease.Invoke();
    }
}

void BaseButton::OnPointerUp(const PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    RestoreScale();
    SelectableButton::OnPointerUp(eventData);
    RefreshCombinedNodes(State_Name::Normal);
    ShowPressTips(false);
    ResetLongPress();
    // Comes after the look is restored, because Default mode never sets bPress yet still needs the
    // press effects undone.
    if (!bPress) return;
    bPress = false;
    touchPos = LocalPoint(eventData);
    if (buttonEventMode == Button_Event_Mode::Subdivision)
        onUp.Invoke();
    else if (buttonEventMode == Button_Event_Mode::PressAndRelease)
        onRelease.Invoke();
}

void BaseButton::OnPointerExit(const PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    RestoreScale();
    SelectableButton::OnPointerExit(eventData);
    RefreshCombinedNodes(State_Name::Normal);
    ShowPressTips(false);
    ResetLongPress();
    // With dragging on, bPress survives leaving the rectangle, so moves go on and PressAndRelease
    // reports its release in OnPointerUp.
    if (!bEnableDrag) {
        if (!bPress) return;
        bPress = false;
        if (buttonEventMode == Button_Event_Mode::PressAndRelease) onRelease.Invoke();
    }
    touchPos = LocalPoint(eventData);
    if (buttonEventMode == Button_Event_Mode::Subdivision) onExit.Invoke();
}

void BaseButton::OnPointerClick(const PointerEventData& eventData) {
    if (!TakesClick(eventData)) return;
    RestoreScale();
    // Reads the flag that outlasts the release, since ResetLongPress clears the other one.
    bool cancelled =
        bEnableLongPress && bLongPressActionExecuted_before_click && bLongPressCancelClick;
    if (!cancelled) SelectableButton::OnPointerClick(eventData);
    RefreshCombinedNodes(State_Name::Normal);
}

void BaseButton::AbandonPress() {
    RestoreScale();
    ShowPressTips(false);
    ResetLongPress();
    bLongPressActionExecuted_before_click = false;
    // Without this, later moves or the release would still raise touch events for the dropped
    // press.
    bPress = false;
}

void BaseButton::OnDisable() {
    SelectableButton::OnDisable();
    AbandonPress();
    // No captured colours means no node has been tinted, so there is nothing to put back.
    if (!combinedNodeColors.empty())
        RefreshCombinedNodes(interactable() ? State_Name::Normal : State_Name::Disabled);
}

void BaseButton::OnInteractableChanged() {
    if (!interactable()) AbandonPress();
    RefreshCombinedNodes(interactable() ? State_Name::Normal : State_Name::Disabled);
}
