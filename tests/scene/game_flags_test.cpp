/*
 * Checks how the game's command-line flags are read alongside the engine's own. Parse feeds a list
 * of arguments to engine::ParseOptions with the hooks made from a GameFlags: engine values come
 * back in the result's options, game values land in the GameFlags, and a refusal comes back as ok
 * being false with a message. Each command line gets a new GameFlags, so no value carries over
 * from an earlier parse. Messages and the usage text are compared word for word, so rewording
 * either one means changing the expectation here.
 */
#include "scene/game_flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the arguments by value so that it can put a program name in front, as argv[0] holds one on
// a real command line. The tests therefore list only the flags themselves.
engine::ParseResult Parse(GameFlags& flags, std::vector<const char*> args) {
    args.insert(args.begin(), "inkblade");
    return engine::ParseOptions(static_cast<int>(args.size()), args.data(), GameFlagHooks(flags));
}

TEST(GameFlags, ReadTheGameFlagsBesideTheEngines) {
    GameFlags flags;
    auto r =
        Parse(flags, {"--headless", "--scene", "battle", "--autoplay", "--export-audio", "wav"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(flags.scene, "battle");
    EXPECT_TRUE(flags.autoplay);
    EXPECT_EQ(flags.exportAudio, "wav");
    GameFlags recording;
    ASSERT_TRUE(Parse(recording, {"--record", "a.rec", "--replay", "b.rec"}).ok);
    EXPECT_EQ(recording.record, "a.rec");
    EXPECT_EQ(recording.replay, "b.rec");
    // The --autoplay above came without a value, so the bot is on but not careless.
    EXPECT_FALSE(flags.careless);
}

TEST(GameFlags, TheCarelessBotAndTheBalanceReportReadTheirValues) {
    GameFlags flags;
    // Here --autoplay is followed by its one optional value, which turns on both autoplay and
    // careless. --seed belongs to the engine, so it is looked up in r.options and not in flags.
    auto r = Parse(flags, {"--balance", "16", "--autoplay", "careless", "--jobs", "4",
                           "--balance-csv", "rows.csv", "--seed", "3"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(flags.balance, 16);
    EXPECT_TRUE(flags.autoplay);
    EXPECT_TRUE(flags.careless);
    EXPECT_EQ(flags.jobs, 4);
    EXPECT_EQ(flags.balanceCsv, "rows.csv");
    EXPECT_EQ(r.options.seed, 3u);
    // A bare --autoplay leaves the next flag alone.
    GameFlags bare;
    r = Parse(bare, {"--autoplay", "--figures"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(bare.autoplay);
    EXPECT_FALSE(bare.careless);
    EXPECT_TRUE(bare.figures);
}

TEST(GameFlags, RefuseBadValuesWithTheirOwnMessage) {
    // A missing value and an unusable one give the same message, as the two --scene cases show.
    // Zero lies just below the allowed range of --balance and --jobs, and "12x" must be refused
    // whole instead of being read as 12. The messages spell out the scene names in order, so a new
    // scene changes them.
    const std::vector<std::pair<std::vector<const char*>, std::string>> bad = {
        {{"--scene", "nowhere"},
         "--scene needs one of title, prepare, battle, skills, gallery, maptools, role, "
         "enemy, shop, setting, event, lesson, result-win, result-lose"},
        {{"--scene"},
         "--scene needs one of title, prepare, battle, skills, gallery, maptools, role, "
         "enemy, shop, setting, event, lesson, result-win, result-lose"},
        {{"--export-audio", ""}, "--export-audio needs a folder"},
        {{"--autoplay", "reckless"}, "--autoplay takes no value but careless"},
        {{"--balance", "0"}, "--balance needs a number of battles, 1 to 100000"},
        {{"--balance", "12x"}, "--balance needs a number of battles, 1 to 100000"},
        {{"--balance"}, "--balance needs a number of battles, 1 to 100000"},
        {{"--jobs", "0"}, "--jobs needs a number, 1 to 1024"},
        {{"--balance-csv", ""}, "--balance-csv needs a file"},
        {{"--export-audio"}, "--export-audio needs a folder"},
        {{"--record", ""}, "--record needs a file"},
        {{"--replay"}, "--replay needs a file"},
    };
    for (const auto& [args, message] : bad) {
        GameFlags flags;
        auto r = Parse(flags, args);
        // args[0] is the flag being refused, which tells the cases apart when one fails.
        EXPECT_FALSE(r.ok) << args[0];
        EXPECT_EQ(r.error, message);
    }
}

// The usage text players and scripts read: the game's flags in their old places.
TEST(GameFlags, UsageTextIsTheWholeFlagList) {
    // Nothing is parsed here; the object exists only because the hooks are made from one.
    GameFlags flags;
    // The comparison covers order, spacing and line breaks of engine and game flags in one list.
    // Neighbouring string literals are joined, so a literal that ends without \n, such as the one
    // ending in "every ", continues on the same printed line.
    EXPECT_EQ(
        engine::UsageText(GameFlagHooks(flags)),
        "usage: inkblade [options]\n"
        "  --headless             run without a window (fixed 1/120 s frames)\n"
        "  --frames N             stop after N frames\n"
        "  --seconds S            stop after S seconds of game time\n"
        "  --seed N               seed the random source (repeatable runs)\n"
        "  --prefs-dir DIR        keep preferences in DIR instead of the per-user folder\n"
        "  --data-dir DIR         read the tables from DIR instead of the shipped content\n"
        "  --log FILE             write the developer log to FILE\n"
        "  --stats                print frame-time median, 99th percentile, peak nodes and\n"
        "                         the start-up time\n"
        "  --scene NAME           start at title, prepare, battle, skills, gallery, maptools (the\n"
        "                         developer's map tools), or at\n"
        "                         a window over a battle: role, enemy, shop, setting,\n"
        "                         event, lesson, result-win, result-lose\n"
        "  --autoplay [careless]  let a bot steer the hero; careless: it walks straight and never\n"
        "                         shops\n"
        "  --record FILE          write the player's input (steering, buttons, seed) into FILE\n"
        "  --replay FILE          play a --record FILE back headless; compares the hash every "
        "second\n"
        "  --balance N            play N seeded whole battles headless, --jobs at a time in "
        "processes\n"
        "                         of their own (seeds from --seed on, 1 by default),\n"
        "                         and print a table and a summary\n"
        "  --jobs J               battles --balance runs at a time (default: one per core)\n"
        "  --balance-csv FILE     write the --balance table as CSV into FILE\n"
        "  --figures              print the battle's figures as one line when it is won, lost or "
        "20\n"
        "                         minutes old, and end the run then\n"
        "  --speed                in a window, run as fast as possible\n"
        "  --screenshot FILE@S    write a PNG at S seconds of game time (repeatable)\n"
        "  --export-audio DIR     write every synthesised sound as WAV into DIR and exit\n"
        "  --help                 show this text\n");
}

}  // namespace
