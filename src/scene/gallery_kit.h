#pragma once
// The gallery's kit page: the widget kit at work on one screen. A recycling list of a hundred
// items (wheel and drag), a carousel of role cards (drag, tap to centre), and the slots of the
// joystick, the buttons in their states, the switch, the range bar and the pop-up and pulse
// effects.
namespace engine {
class Node;
}

// Fills `page`, a node covering the whole 1080 x 1920 canvas.
void BuildGalleryKit(engine::Node* page);
