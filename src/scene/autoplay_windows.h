#pragma once
// The autoplay bot's hand on the windows: the battle's windows pause the map until someone
// answers, so a bot that steers the hero must also read the lesson and the hero's window it
// leads to, answer the special event (it lies low), and do its shopping. It acts as a finger
// does, by tapping the windows' buttons, one tap a frame; it leaves the result screen alone.
//
// At the shop the competent bot buys, while it can pay, the offered item that adds most to the
// hero for its price, restocks once when it is rich and nothing on offer is worth it, and then
// closes the shop; the careless bot closes it at once.
namespace engine {
class Node;
}
class BaseButton;

// Adds the reader as the last child of `root`, so it answers in the frame a window opened.
void EnableAutoplayWindows(engine::Node* root);
// A tap on `button` that lands: its Click, as a finger's release over it makes (and a recording
// hears). Nothing happens to a hidden or switched-off button.
void TapButton(BaseButton* button);
