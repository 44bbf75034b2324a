#pragma once
// The keys a desktop player expects: Escape closes the topmost window, or in a battle with none
// open asks whether to leave, or on the preparation screen goes back to the title; Enter presses
// a dialog's confirming button. A game controller's B and Start are Escape; over a window its
// stick steps the focus through the window's buttons and A presses the focused one.
#include <cstdint>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class ShellKeyListener : public BaseNode {
    INKBLADE_COMPONENT(ShellKeyListener)
  public:
    void PressEscape();
    void PressEnter();
    // How far the stick leans before it steps the focus.
    static constexpr float kPadStep = 0.5f;

  protected:
    void Update(float dt) override;

  private:
    void ListenPad();
    bool padStepHeld_ = false;
};
