#pragma once
// Paints the game's pictures ahead of need on the art registry's warm-up thread.

// Queues every picture the shell and the battle show, those a battle needs first: the heroes,
// every role of the role table, then the fixed pictures. Call once the tables are loaded.
void WarmUpPictures();
