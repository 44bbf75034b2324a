#pragma once
// A recorded battle: what the player did (each steer of the hero and each button pressed, by
// frame), what it started from (the seed, the start screen, the stored settings) and the battle's
// state hash at the end of every second, so a replay can tell where it first went another way.
//
// The file is text, one item a line:
//   inkblade replay
//   version 1
//   seed 7
//   scene battle                       (the start screen; "-" for the normal start)
//   content 0123456789abcdef           (the tables it was played with; optional)
//   pref gender 0                      (each stored setting that shapes the battle)
//   frames 7200                        (how many 1/120 s frames the battle ran)
//   s +4 2 0.6 -0.8                    (a steer: frames since the last input, slot, x, y)
//   s +4 2 =                           (a steer the same as the last one)
//   c +0 3 Main/Layers/...             (a button pressed, by its node's path)
//   h 0123456789abcdef                 (one a second, in order)
//   end
// Frames count from 1, the first frame of the run. The slot says where in its frame an input came:
// 0 before the frame's walk (the platform's events), 1 in the walk before the battle's step
// (keys), 2 on the map's own node after its step (the bot), 3 later in the walk (the bot's hand
// on the windows). Numbers are written so they read back to the same bits.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace replay {

constexpr int kVersion = 1;
constexpr int kSlots = 4;

struct Input {
    enum class Kind { Steer, Click };
    Kind kind = Kind::Steer;
    int64_t frame = 0;
    int slot = 0;
    engine::Vec2 direction;  // a steer
    std::string path;        // a click: the button's node
};

struct Recording {
    uint64_t seed = 0;
    std::string scene;     // empty: the normal start
    uint64_t content = 0;  // a fingerprint of the tables; 0 when not known
    std::vector<std::pair<std::string, int32_t>> prefs;
    int64_t frames = 0;
    std::vector<Input> inputs;     // in the order they came (frame, then slot, ascending)
    std::vector<uint64_t> hashes;  // at the end of second 1, 2, ...
};

std::string Serialise(const Recording& r);
// False with `error` ("line 7: ...") when the text is not a recording this build plays.
bool Parse(std::string_view text, Recording& out, std::string& error);
// Reads and parses the regular file at `path`; false with `error` naming what is wrong.
bool Load(const std::string& path, Recording& out, std::string& error);

}  // namespace replay
