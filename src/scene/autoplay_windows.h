#pragma once
// The autoplay bot's hand on the windows: the battle's windows pause the map until someone
// answers, so a bot that steers the hero must also read the lesson and the hero's window it
// leads to, and answer the special event (it lies low). It leaves the result screen alone.
namespace engine {
class Node;
}

// Adds the reader as the last child of `root`, so it answers in the frame a window opened.
void EnableAutoplayWindows(engine::Node* root);
