#pragma once
// The game's own command-line flags, added to the engine's through its flag hooks.
#include <string>
#include <vector>

#include "engine/app/options.h"

struct GameFlags {
    std::string scene;  // a start screen or window, see game_flags.cpp (empty: the normal start)
    bool autoplay = false;
    std::string exportAudio;  // a folder: write every sound as WAV into it and exit
};

// The hooks fill `into`, which must outlive the parse.
std::vector<engine::FlagHook> GameFlagHooks(GameFlags& into);
