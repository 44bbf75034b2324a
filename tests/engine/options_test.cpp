#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/options.h"

using namespace engine;

namespace {
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "inkblade");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(Options, ReadsEveryFlag) {
    auto r =
        Parse({"--headless", "--frames",     "120",      "--seconds",  "2.5",        "--seed",
               "7",          "--prefs-dir",  "/tmp/p",   "--data-dir", "d",          "--log",
               "l.txt",      "--stats",      "--scene",  "battle",     "--autoplay", "--screenshot",
               "a.png@1.5",  "--screenshot", "b@x.png@3"});
    ASSERT_TRUE(r.ok) << r.error;
    const auto& o = r.options;
    EXPECT_TRUE(o.headless && o.stats && o.autoplay);
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.seed.value(), 7u);
    EXPECT_EQ(o.scene, "battle");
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
        {"--scene", "nowhere"},
        {"--screenshot", "a.png"},
        {"--screenshot", "@3"},
        {"--bogus"},
    };
    for (auto& args : bad)
        EXPECT_FALSE(Parse(args).ok) << args[0];
}

// The binary itself: an empty headless run exits 0, a usage error exits 2 with the usage text.
TEST(Binary, HeadlessRunAndUsageExitCodes) {
    std::string bin = INKBLADE_BINARY;
    std::string prefs = " --prefs-dir " + (std::string(::testing::TempDir()) + "ib-bin-prefs");
    EXPECT_EQ(std::system((bin + " --headless --frames 120" + prefs + " >/dev/null 2>&1").c_str()),
              0);
    int rc = std::system((bin + " --frames nope >/dev/null 2>&1").c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 2);
}
