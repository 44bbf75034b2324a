// The seeded demo battle, run by the game itself, ends in a known state: a refactor that keeps
// the game's behaviour keeps this hash.
//
// To update: run
//   build/debug/inkblade --headless --scene battle --autoplay --seed 7 --seconds 60 --stats
// and copy its "battle state hash" here, in a commit whose message says why the battle changed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr const char* kGoldenHash = "77951fdb71e7c12d";

TEST(GoldenBattle, TheSeededSixtySecondBattleEndsInItsRecordedState) {
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / "inkblade_golden_battle";
    std::filesystem::remove_all(prefs);
    const std::string command = std::string(INKBLADE_BINARY) +
                                " --headless --scene battle --autoplay --seed 7 --seconds 60"
                                " --stats --prefs-dir " +
                                prefs.string() + " --log " + (prefs / "run.log").string() +
                                " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(out) << command;
    std::string text;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), out.get()))
        text.append(buf.data(), n);
    const int status = pclose(out.release());
    EXPECT_EQ(status, 0) << text;
    const std::string key = "battle state hash: ";
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at + key.size(), 16), kGoldenHash) << text;
}

}  // namespace
