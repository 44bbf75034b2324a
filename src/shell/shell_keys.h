#pragma once
// The keys a desktop player expects: Escape closes the topmost window, or in a battle with none
// open asks whether to leave, on the preparation screen goes back to the title, on the title asks
// whether to leave the game; Enter presses a dialog's confirming button.
#include "engine/core/object.h"
#include "kit/tools/base_node.h"

class ShellKeyListener : public BaseNode {
    INKBLADE_COMPONENT(ShellKeyListener)
  public:
    void PressEscape();
    void PressEnter();
    void AskToQuit();

  protected:
    void Update(float dt) override;
};
