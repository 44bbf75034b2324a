// A headless run shows no picture unless it takes a screenshot, so only then does it paint any:
// the game's own binary, with and without a screenshot, says how many it painted.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_dir.h"

namespace {

// The number after "pictures painted: " in the --stats of a short seeded battle; -1 if absent.
long PicturesPainted(const std::string& extra, const std::filesystem::path& dir) {
    const std::string command = std::string(INKBLADE_BINARY) +
                                " --headless --scene battle --autoplay --seed 7 --seconds 3"
                                " --stats --prefs-dir " +
                                (dir / "prefs").string() + " --log " + (dir / "run.log").string() +
                                " " + extra + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    if (!out) return -1;
    std::string text;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), out.get()))
        text.append(buf.data(), n);
    const std::string key = "pictures painted: ";
    const size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::stol(text.substr(at + key.size()));
}

TEST(HeadlessPainting, ARunWithoutScreenshotsPaintsNoPicture) {
    const test_support::TempDir temp;
    EXPECT_EQ(PicturesPainted("", temp.path()), 0);
}

TEST(HeadlessPainting, AScreenshotPaintsWhatItShows) {
    const test_support::TempDir temp;
    const std::filesystem::path shot = temp.path() / "shot.png";
    EXPECT_GT(PicturesPainted("--screenshot " + shot.string() + "@2", temp.path()), 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
