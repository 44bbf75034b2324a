#pragma once
// A controller's focus over the buttons below one node (a window, a screen): one of them is
// focused and drawn a little larger, the stick steps it round, A presses it. A new node starts
// on the button it is given, or its first one.
#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"

class MButton;

class ButtonFocus {
  public:
    static constexpr float kFocusScale = 1.08f;

    // The buttons below `root` the focus moves over, in tree order: shown, switched on, and
    // not a window's mask.
    static std::vector<MButton*> ButtonsBelow(const engine::Node* root);

    // The focused button below `root` (nullptr when it has none); `start` for a new root.
    MButton* Focused(engine::Node* root, MButton* start = nullptr);
    // Steps by `steps`, round at the ends.
    void Move(engine::Node* root, int32_t steps, MButton* start = nullptr);
    // Clicks the focused button; false when there is none.
    bool Press(engine::Node* root, MButton* start = nullptr);
    // Lets go: the focused button goes back to its size.
    void Clear();

  private:
    void Show(MButton* button);
    engine::Ref<engine::Node> root_;
    engine::Ref<MButton> focused_;
};
