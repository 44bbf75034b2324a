#include "scene/game_flags.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
// Every screen a run can start at; the usage line and the refusal list them in this order.
constexpr std::array<std::string_view, 14> kScenes = {
    "title", "prepare", "battle",  "skills", "gallery", "maptools",   "role",
    "enemy", "shop",    "setting", "event",  "lesson",  "result-win", "result-lose"};
}  // namespace

bool IsRecordableScene(std::string_view scene) {
    if (scene.empty()) return true;
    return scene != "gallery" && scene != "maptools" &&
           std::find(kScenes.begin(), kScenes.end(), scene) != kScenes.end();
}

std::vector<engine::FlagHook> GameFlagHooks(GameFlags& into) {
    std::vector<engine::FlagHook> hooks;
    hooks.push_back(
        {"--scene", "NAME",
         "start at title, prepare, battle, skills, gallery, maptools (the\n"
         "                         developer's map tools), or at\n"
         "                         a window over a battle: role, enemy, shop, setting,\n"
         "                         event, lesson, result-win, result-lose",
         "--stats",
         "--scene needs one of title, prepare, battle, skills, gallery, maptools, role, enemy, "
         "shop, setting, event, lesson, result-win, result-lose",
         [&into](std::string_view v) {
             if (std::find(kScenes.begin(), kScenes.end(), v) == kScenes.end()) return false;
             into.scene = v;
             return true;
         }});
    hooks.push_back(
        {"--autoplay", "", "let a bot steer the hero", "--scene", "", [&into](std::string_view) {
             into.autoplay = true;
             return true;
         }});
    hooks.push_back({"--export-audio", "DIR",
                     "write every synthesised sound as WAV into DIR and exit", "--screenshot",
                     "--export-audio needs a folder", [&into](std::string_view v) {
                         if (v.empty()) return false;
                         into.exportAudio = v;
                         return true;
                     }});
    hooks.push_back({"--record", "FILE",
                     "write the player's input (steering, buttons, seed) into FILE", "--autoplay",
                     "--record needs a file", [&into](std::string_view v) {
                         if (v.empty()) return false;
                         into.record = v;
                         return true;
                     }});
    hooks.push_back({"--replay", "FILE",
                     "play a --record FILE back headless; compares the hash every second",
                     "--record", "--replay needs a file", [&into](std::string_view v) {
                         if (v.empty()) return false;
                         into.replay = v;
                         return true;
                     }});
    return hooks;
}
