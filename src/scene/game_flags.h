#pragma once
// The game's own command-line flags, added to the engine's through its flag hooks.
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/options.h"

struct GameFlags {
    std::string scene;  // a start screen or window, see game_flags.cpp (empty: the normal start)
    bool autoplay = false;
    bool careless = false;  // --autoplay careless: the bot walks straight and never shops
    // --figures: the battle prints its figures as one line when it ends, and the run ends then.
    bool figures = false;
    int balance = 0;  // --balance N: run N whole battles in child processes and report
    int jobs = 0;     // battles at a time (0: one per core)
    std::string balanceCsv;
    std::string exportAudio;  // a folder: write every sound as WAV into it and exit
    std::string record;       // a file: write the player's input of this run into it
    std::string replay;       // a file: play a recorded run back, headless
};

// Whether a run starting at `scene` can be recorded: the game's own screens, not the gallery or
// the map tools.
bool IsRecordableScene(std::string_view scene);

// The hooks fill `into`, which must outlive the parse.
std::vector<engine::FlagHook> GameFlagHooks(GameFlags& into);
