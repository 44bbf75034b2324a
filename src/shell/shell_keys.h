#pragma once
// The keys a desktop player expects: Escape closes the topmost window, or in a battle with none
// open asks whether to leave, or on the preparation screen goes back to the title; Enter presses
// a dialog's confirming button. A game controller's A is Enter, its B and Start are Escape.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class ShellKeyListener : public BaseNode {
    INKBLADE_COMPONENT(ShellKeyListener)
  public:
    void PressEscape();
    void PressEnter();

  protected:
    void Update(float dt) override;
};
