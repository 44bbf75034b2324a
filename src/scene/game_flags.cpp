#include "scene/game_flags.h"

#include <string_view>

std::vector<engine::FlagHook> GameFlagHooks(GameFlags& into) {
    std::vector<engine::FlagHook> hooks;
    hooks.push_back({"--scene", "NAME", "start at title, prepare, battle or gallery", "--stats",
                     "--scene needs one of title, prepare, battle, gallery",
                     [&into](std::string_view v) {
                         if (v != "title" && v != "prepare" && v != "battle" && v != "gallery")
                             return false;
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
    return hooks;
}
