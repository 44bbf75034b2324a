#pragma once
// The buttons the scenes use: they play the shared click sound on click (or on press).
#include <cstdint>

#include "kit/widgets/base_button.h"
#include "kit/widgets/base_drag_button.h"

class MButton : public BaseButton {
    INKBLADE_COMPONENT(MButton)
  public:
    enum class WhenToPlayEffet : int32_t { Click = 0, Press = 1 };
    WhenToPlayEffet whenToPlayEffet = WhenToPlayEffet::Click;

    // The root controller's shared click sound, or a developer line when there is none yet.
    void PlayClickEffect() { PlayRootClickEffect(); }
    // The click a controller's press gives: what a tap's click does, sound included; nothing
    // while the button is switched off or hidden.
    void Press();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

class MDragButton : public BaseDragButton {
    INKBLADE_COMPONENT(MDragButton)
  public:
    enum class WhenToPlayEffet : int32_t { None = 0, Click = 1, Press = 2 };
    WhenToPlayEffet whenToPlayEffet = WhenToPlayEffet::Click;

    void PlayClickEffect() { PlayRootClickEffect(); }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};
