#pragma once
// Where a scene's button operations can be heard: every click a button carries out (a tap, or a
// bot pressing it) passes here first, so a recorder of the player's input hears them all without
// knowing any window. One per scene (`Scene::State<ButtonTap>()`).
#include <functional>

class SelectableButton;

struct ButtonTap {
    std::function<void(SelectableButton&)> heard;
};
