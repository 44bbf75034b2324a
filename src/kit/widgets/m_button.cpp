/*
 * Adds the click sound to both button kinds: a handler first checks that the button takes the
 * event, lets the base class act on it, then plays the sound if whenToPlayEffet names that moment.
 */
#include "kit/widgets/m_button.h"

using engine::PointerEventData;

void MButton::OnPointerDown(const PointerEventData& eventData) {
    // Noted before the check, so a press the button does not take is noted too.
    NotePress();
    if (!TakesPointer(eventData)) return;
    BaseButton::OnPointerDown(eventData);
    if (whenToPlayEffet == WhenToPlayEffet::Press) PlayClickEffect();
}

void MButton::OnPointerClick(const PointerEventData& eventData) {
    if (!TakesClick(eventData)) return;
    BaseButton::OnPointerClick(eventData);
    if (whenToPlayEffet == WhenToPlayEffet::Click) PlayClickEffect();
}

void MButton::Press() {
    if (!interactable() || !isActiveAndEnabled()) return;
    // Through Click, like a tap, so a recording hears a controller's press too.
    Click();
    // Plays whatever whenToPlayEffet says.
    PlayClickEffect();
}

void MDragButton::OnPointerDown(const PointerEventData& eventData) {
    NotePress();
    if (!TakesPointer(eventData)) return;
    BaseDragButton::OnPointerDown(eventData);
    if (whenToPlayEffet == WhenToPlayEffet::Press) PlayClickEffect();
}

void MDragButton::OnPointerClick(const PointerEventData& eventData) {
    if (!TakesClick(eventData)) return;
    BaseDragButton::OnPointerClick(eventData);
    if (whenToPlayEffet == WhenToPlayEffet::Click) PlayClickEffect();
}
