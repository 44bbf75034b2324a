/*
 * Turns the game's command-line flags into hooks for the engine's parser. Each hook carries its
 * help and refusal texts and a function that checks the value and stores it in the caller's
 * GameFlags. A function returns false to refuse a value, and it does so before storing anything,
 * so a refused flag leaves the earlier settings as they were. The hooks only note what was asked
 * for; acting on it is left to whoever reads the GameFlags afterwards.
 */
#include "scene/game_flags.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {
// Every screen a run can start at; the usage line and the refusal list them in this order.
constexpr std::array<std::string_view, 14> kScenes = {
    "title", "prepare", "battle",  "skills", "gallery", "maptools",   "role",
    "enemy", "shop",    "setting", "event",  "lesson",  "result-win", "result-lose"};

// Accepts only a whole decimal number within lo to hi, both included. from_chars stops at the
// first character it cannot use, so the end pointer is compared as well: "12x" parses as 12 but is
// refused. A number too large for int sets ec, and a leading plus sign or space is not accepted.
// out is written only on success.
bool Count(std::string_view v, int lo, int hi, int& out) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc{} || p != v.data() + v.size() || n < lo || n > hi)
        return false;
    out = n;
    return true;
}
}  // namespace

// An empty name is the normal start and counts as recordable. The list is still searched for other
// names because a scene can also come from a recording file, where no flag hook has checked it;
// InputLog::Prepare calls this for both.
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
             // The match is exact and case-sensitive, and an empty value is refused since the list
             // has no empty name. A new start screen must be added to kScenes, and to the two
             // texts above that spell the names out.
             if (std::find(kScenes.begin(), kScenes.end(), v) == kScenes.end()) return false;
             into.scene = v;
             return true;
         }});
    {
        engine::FlagHook h{"--autoplay",
                           "[careless]",
                           "let a bot steer the hero; careless: it walks straight and never\n"
                           "                         shops",
                           "--scene",
                           "--autoplay takes no value but careless",
                           [&into](std::string_view v) {
                               // Three outcomes: an empty value turns the bot on, "careless" turns
                               // it on with careless set, anything else is refused. careless is
                               // assigned both ways, so an empty value after an earlier "careless"
                               // clears it again.
                               if (!v.empty() && v != "careless") return false;
                               into.autoplay = true;
                               into.careless = v == "careless";
                               return true;
                           }};
        // Set on a named hook because the braces above end with the function; this is the only
        // hook that changes it.
        h.optionalValue = true;
        hooks.push_back(std::move(h));
    }
    // Zero is outside the range, so balance == 0 can keep meaning that no balance run was asked
    // for.
    hooks.push_back({"--balance", "N",
                     "play N seeded whole battles headless, --jobs at a time in processes\n"
                     "                         of their own (seeds from --seed on, 1 by default),\n"
                     "                         and print a table and a summary",
                     "--autoplay", "--balance needs a number of battles, 1 to 100000",
                     [&into](std::string_view v) { return Count(v, 1, 100000, into.balance); }});
    // Zero is refused here too: it is the field's default and stands for one battle per core.
    hooks.push_back({"--jobs", "J", "battles --balance runs at a time (default: one per core)",
                     "--balance", "--jobs needs a number, 1 to 1024",
                     [&into](std::string_view v) { return Count(v, 1, 1024, into.jobs); }});
    hooks.push_back({"--balance-csv", "FILE", "write the --balance table as CSV into FILE",
                     "--jobs", "--balance-csv needs a file", [&into](std::string_view v) {
                         // An empty path would look the same as the flag not being given, so it is
                         // refused; the folder and file flags below follow the same rule.
                         if (v.empty()) return false;
                         into.balanceCsv = v;
                         return true;
                     }});
    hooks.push_back({"--figures", "",
                     "print the battle's figures as one line when it is won, lost or 20\n"
                     "                         minutes old, and end the run then",
                     "--balance-csv", "", [&into](std::string_view) {
                         // Takes no value, so the argument is ignored and the function cannot
                         // refuse.
                         into.figures = true;
                         return true;
                     }});
    hooks.push_back({"--export-audio", "DIR",
                     "write every synthesised sound as WAV into DIR and exit", "--screenshot",
                     "--export-audio needs a folder", [&into](std::string_view v) {
                         if (v.empty()) return false;
                         into.exportAudio = v;
                         return true;
                     }});
    // Only the path is kept here. InputLog::Prepare opens the file and turns down --record
    // together with --replay, which works whatever order the two flags came in.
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
