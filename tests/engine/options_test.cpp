#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/options.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {
ParseResult Parse(std::vector<const char*> args, const std::vector<FlagHook>& hooks = {}) {
    args.insert(args.begin(), "inkblade");
    return ParseOptions(static_cast<int>(args.size()), args.data(), hooks);
}

// What a game adds: a flag with a value it checks, and a switch.
struct Added {
    std::string level;
    bool cheat = false;
    std::vector<FlagHook> Hooks() {
        return {{"--level", "N", "start at level N", "--seed", "--level needs 1 to 3",
                 [this](std::string_view v) {
                     if (v != "1" && v != "2" && v != "3") return false;
                     level = std::string(v);
                     return true;
                 }},
                {"--cheat", "", "never lose", "--level", "",
                 [this](std::string_view) { return cheat = true; }}};
    }
};
}  // namespace

TEST(Options, ReadsEveryFlag) {
    auto r = Parse({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7",
                    "--prefs-dir", "/tmp/p", "--data-dir", "d", "--log", "l.txt", "--stats",
                    "--screenshot", "a.png@1.5", "--screenshot", "b@x.png@3"});
    ASSERT_TRUE(r.ok) << r.error;
    const auto& o = r.options;
    EXPECT_TRUE(o.headless && o.stats);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.seed.value(), 7u);
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1].path, "b@x.png");
    EXPECT_DOUBLE_EQ(o.screenshots[1].seconds, 3);
}

TEST(Options, RejectsBadUsage) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--seconds", "nan"},
        {"--seed", "abc"},
        {"--screenshot", "a.png"},
        {"--screenshot", "@3"},
        {"--bogus"},
        // Past a week of game time, or no time at all: a headless run would never end.
        {"--seconds", "1e30"},
        {"--seconds", "inf"},
        {"--seconds", "604801"},
        {"--frames", "72576001"},
        {"--screenshot", "x.png@inf"},
        {"--screenshot", "x.png@1e30"},
        {"--screenshot", "x.png@nan"},
        {"--screenshot", "x.png@-1"},
    };
    for (auto& args : bad)
        EXPECT_FALSE(Parse(args).ok) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_TRUE(
        Parse({"--seconds", "604800", "--frames", "72576000", "--screenshot", "a@604800"}).ok);

    // A hundred screenshots are plenty; thousands due at once would stall one frame.
    std::vector<const char*> many;
    for (int i = 0; i < 101; ++i) {
        many.push_back("--screenshot");
        many.push_back("s.png@1");
    }
    EXPECT_TRUE(Parse(std::vector<const char*>(many.begin(), many.end() - 2)).ok);
    EXPECT_FALSE(Parse(many).ok);
}

TEST(Options, HooksAddFlagsTheirValuesAndTheirUsageLines) {
    Added added;
    const std::vector<FlagHook> hooks = added.Hooks();
    auto r = Parse({"--headless", "--level", "2", "--cheat"}, hooks);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(added.level, "2");
    EXPECT_TRUE(added.cheat);

    // A refused or missing value is the hook's own usage error; the engine still knows its own.
    for (const auto& args : std::vector<std::vector<const char*>>{{"--level", "9"}, {"--level"}}) {
        auto bad = Parse(args, hooks);
        EXPECT_FALSE(bad.ok);
        EXPECT_EQ(bad.error, "--level needs 1 to 3");
    }
    EXPECT_FALSE(Parse({"--cheat"}).ok) << "without the hook the flag is unknown";

    // Each line sits after the flag it names, in the engine's column.
    const std::string usage = UsageText(hooks);
    const size_t seed = usage.find("  --seed N"),
                 level = usage.find("  --level N              start at level N\n"),
                 cheat = usage.find("  --cheat                never lose\n"),
                 prefs = usage.find("  --prefs-dir");
    ASSERT_NE(level, std::string::npos) << usage;
    ASSERT_NE(cheat, std::string::npos) << usage;
    EXPECT_LT(seed, level);
    EXPECT_LT(level, cheat);
    EXPECT_LT(cheat, prefs);
}

// The binary itself: an empty headless run exits 0, a usage error exits 2 with the usage text.
TEST(Binary, HeadlessRunAndUsageExitCodes) {
    std::string bin = INKBLADE_BINARY;
    const test_support::TempDir temp;
    std::string prefs = " --prefs-dir " + (temp / "prefs").string();
    EXPECT_EQ(std::system((bin + " --headless --frames 120" + prefs + " >/dev/null 2>&1").c_str()),
              0);
    int rc = std::system((bin + " --frames nope >/dev/null 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}
