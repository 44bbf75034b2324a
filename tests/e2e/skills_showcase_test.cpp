// `inkblade --headless --scene skills --seconds 20 --stats`: every one of the six skills is cast
// within the twenty seconds, as its stats line counts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(SkillsShowcase, CastsEverySkillWithinTwentySeconds) {
    const test_support::TempDir temp;
    const std::filesystem::path dir = temp.path();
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
    // Each skill's count follows its name on the one stats line.
    const std::string head = "battle skill casts: ";
    const size_t line = text.find(head);
    ASSERT_NE(line, std::string::npos) << text;
    const std::string casts = text.substr(line, text.find('\n', line) - line);
    for (const char* name : {"飞龙剑", "横山岳", "虎涧行", "追影", "散魂镖", "纵天雷"}) {
        const size_t at = casts.find(std::string(name) + " ");
        ASSERT_NE(at, std::string::npos) << name << " missing from: " << casts;
        EXPECT_GT(std::stoi(casts.substr(at + std::string(name).size() + 1)), 0)
            << name << " never cast: " << casts;
    }
}

}  // namespace
