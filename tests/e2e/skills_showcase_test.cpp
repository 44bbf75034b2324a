// `inkblade --headless --scene skills --seconds 20 --stats`: every one of the six skills is cast
// within the twenty seconds, as its stats line counts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {

TEST(SkillsShowcase, CastsEverySkillWithinTwentySeconds) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "inkblade_skills_showcase";
    std::filesystem::remove_all(dir);
    const std::string cmd = std::string(INKBLADE_BINARY) +
                            " --headless --scene skills --seconds 20 --stats --prefs-dir " +
                            (dir / "prefs").string() + " 2>/dev/null";
    FILE* out = popen(cmd.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, out))
        text.append(buf, n);
    EXPECT_EQ(pclose(out), 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        text, m,
        std::regex("battle skill casts: 飞龙剑 (\\d+), 横山岳 (\\d+), 虎涧行 (\\d+), 追影 (\\d+), "
                   "散魂镖 (\\d+), 纵天雷 (\\d+)")))
        << text;
    for (size_t i = 1; i < m.size(); ++i)
        EXPECT_GT(std::stoi(m[i].str()), 0) << i;
}

}  // namespace
