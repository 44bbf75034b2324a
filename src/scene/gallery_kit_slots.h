#pragma once
// The live controls and effects of the kit page: the joystick with its direction, the buttons in
// their states with a long press, the switch, the range bar with its value, and the pop-up text
// and pulse effects playing in a loop.
namespace engine {
class Node;
}

// Adds the slots to `page` (the 1080 x 1920 kit page), right of the list.
void BuildGalleryKitSlots(engine::Node* page);
