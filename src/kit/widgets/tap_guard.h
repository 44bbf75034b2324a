#pragma once
// A window that opens under a finger must not take that finger's next tap for the player's
// answer: for a short moment after the guarded node is shown, the buttons below it take no
// press and no click. Calls to a button's operations (keys, bots) are not affected.
#include "engine/core/node.h"
#include "kit/tools/base_node.h"

class TapGuard : public BaseNode {
    INKBLADE_COMPONENT(TapGuard)
  public:
    static constexpr float kDefaultSeconds = 0.4f;
    float guardSeconds = kDefaultSeconds;

    // Whether taps are taken again (the guard time has passed since the node was shown).
    bool ready() const;
    // Whether a guard on `n` or above it still holds taps back.
    static bool Blocks(const engine::Node* n);

  protected:
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

  private:
    float shownAt_ = -1e9f;
};
