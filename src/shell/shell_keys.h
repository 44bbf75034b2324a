#pragma once
// The keys a desktop player expects: Escape closes the topmost window, or in a battle with none
// open asks whether to leave, on the preparation screen goes back to the title, on the title asks
// whether to leave the game; Enter presses a dialog's confirming button. A game controller's B and
// Start are Escape; over a window, the title and the preparation screen its stick steps a focus
// through the buttons and A presses the focused one.
#include <cstdint>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/button_focus.h"

class ShellKeyListener : public BaseNode {
    INKBLADE_COMPONENT(ShellKeyListener)
  public:
    void PressEscape();
    void PressEnter();
    void AskToQuit();
    // How far the stick leans before it steps the focus.
    static constexpr float kPadStep = 0.5f;

  protected:
    void Update(float dt) override;

  private:
    void ListenPad();
    // The screen the controller's focus walks (the title or the preparation), and the button it
    // starts on; nullptr elsewhere.
    engine::Node* PadScreen(MButton*& start) const;
    bool padStepHeld_ = false;
    ButtonFocus screenFocus_;
};
