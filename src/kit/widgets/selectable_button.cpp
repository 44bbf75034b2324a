/*
 * Turns pointer events into a pressed flag, a tint and a click. The pointer handlers and the
 * interactable switch all recolour through ShowTint, which tracks the graphic's own colour; a
 * pointer click and a direct call both end in Click.
 */
#include "kit/widgets/selectable_button.h"

#include "engine/core/scene.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/button_tap.h"

using engine::PointerEventData;

engine::Node* SelectableButton::Graphic() const {
    return targetGraphic ? targetGraphic.get() : node();
}

void SelectableButton::ShowTint(const engine::Color& tint) {
    engine::Node* g = Graphic();
    if (!g) return;
    engine::Color now = BaseNode::GetNodeColor(g);
    // A colour other than the one last shown was set by someone else: it is the new own colour.
    if (!tinted_ || !(now == shown_)) base_ = now;
    // Multiplies the remembered colour, not the current one, so tints do not pile up: a channel of
    // 1 pressed twice stays 0.78 instead of falling to 0.61.
    shown_ = base_ * tint;
    tinted_ = true;
    BaseNode::SetNodeColor(g, shown_);
}

void SelectableButton::interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Dropped here because OnPointerUp returns early while the button is switched off.
    isPointerDown_ = false;
    ShowTint(value ? colors.normalColor : colors.disabledColor);
    OnInteractableChanged();
}

void SelectableButton::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    isPointerDown_ = true;
    ShowTint(colors.pressedColor);
}

void SelectableButton::OnPointerUp(const PointerEventData&) {
    if (!interactable_) return;
    isPointerDown_ = false;
    ShowTint(colors.normalColor);
}

void SelectableButton::OnPointerClick(const PointerEventData&) {
    Click();
}

void SelectableButton::Click() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    if (engine::Scene* scene = node() ? node()->scene() : nullptr) {
        const ButtonTap& tap = scene->State<ButtonTap>();
        // Hears direct Click calls as well as taps, and runs before the click listeners.
        if (tap.heard) tap.heard(*this);
    }
    onClick.Invoke();
}

void SelectableButton::OnPointerExit(const PointerEventData&) {
    if (!interactable_) return;
    isPointerDown_ = false;
    // Before the first tint there is no remembered colour to restore.
    if (tinted_) ShowTint(colors.normalColor);
}

void SelectableButton::OnDisable() {
    // A button hidden in the middle of a press never hears its release.
    isPointerDown_ = false;
    if (tinted_) ShowTint(interactable_ ? colors.normalColor : colors.disabledColor);
}
