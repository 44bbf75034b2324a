#pragma once
// Paints the game's pictures ahead of need on the art registry's warm-up threads.
#include <string>

// At start-up, before the window opens: the pictures of the first screen ("title", "prepare"
// or "battle"; empty is the title), then every other fixed picture.
void WarmUpPictures(const std::string& startScene);
// Once the tables are loaded: the heroes and every role's face, ahead of what still waits, then
// the role cards at the end.
void WarmUpRolePictures();
