// A recorded battle plays back to the same state: a seeded bot battle (steering, the shop it
// walks into, the lesson and the hero's window it answers) is recorded, replayed headless, and
// must match the recorded hash at every second. A recording that is damaged, foreign or of
// another version is refused with one line and exit 2; one that was tampered with is caught.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string out;  // stdout and stderr
};

GameRun Game(const std::string& args, const std::string& env = "") {
    const std::string command = env + INKBLADE_BINARY + " " + args + " 2>&1";
    GameRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        r.out.append(buf.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Line(const std::string& text, const std::string& key) {
    const size_t at = text.find(key);
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Replay : public testing::Test {
  protected:
    test_support::TempDir dir;
    std::string Quiet() const {
        return " --prefs-dir " + (dir / "prefs").string() + " --log " + (dir / "run.log").string();
    }
    std::string Rec() const { return (dir / "battle.rec").string(); }
};

TEST_F(Replay, ABotBattlePlaysBackToTheSameHashEverySecond) {
    // Sixty seconds hold two merchant visits (the shop closed by its button) and the lesson
    // and hero's window answered.
    const GameRun recorded =
        Game("--headless --scene battle --autoplay --seed 7 --seconds 60 --stats" + Quiet() +
             " --record " + Rec());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    const std::string text = Read(Rec());
    ASSERT_EQ(text.rfind("inkblade replay\nversion 1\nseed 7\nscene battle\n", 0), 0u) << text;
    EXPECT_NE(text.find("CloseButton"), std::string::npos) << "no window was answered";

    // With a home of its own, to show the replay leaves the player's stored settings alone.
    const std::string home = (dir / "home").string();
    const GameRun replayed =
        Game("--replay " + Rec() + " --stats --log " + (dir / "r.log").string(),
             "env XDG_DATA_HOME= HOME=" + home + " ");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("the battle state hash as recorded at each of 60 seconds"),
              std::string::npos)
        << replayed.out;
    const std::string hash = Line(recorded.out, "battle state hash: ");
    ASSERT_FALSE(hash.empty()) << recorded.out;
    EXPECT_EQ(Line(replayed.out, "battle state hash: "), hash);
    EXPECT_EQ(Line(replayed.out, "battle merchant visits: "),
              Line(recorded.out, "battle merchant visits: "));
    struct stat st {};
    EXPECT_EQ(stat(home.c_str(), &st), -1) << "the replay made a preference folder";
}

TEST_F(Replay, ATamperedRecordingIsCaughtWhereItGoesAnotherWay) {
    ASSERT_EQ(Game("--headless --scene battle --autoplay --seed 3 --seconds 12" + Quiet() +
                   " --record " + Rec())
                  .exitCode,
              0);
    std::string text = Read(Rec());
    // Every steer ("s +GAP SLOT X Y") sent straight down instead.
    std::string tampered;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string kind, gap, slot, x, y;
        if (f >> kind >> gap >> slot >> x >> y && kind == "s")
            line = "s " + gap + " " + slot + " 0 -1";
        tampered += line + "\n";
    }
    ASSERT_NE(tampered, text);
    text = tampered;
    std::ofstream(Rec()) << text;
    const GameRun replayed = Game("--replay " + Rec() + " --log " + (dir / "r.log").string());
    EXPECT_EQ(replayed.exitCode, 4) << replayed.out;
    EXPECT_NE(replayed.out.find("replay: went another way at second "), std::string::npos)
        << replayed.out;
}

TEST_F(Replay, OtherTablesAreToldButDoNotStopTheReplay) {
    ASSERT_EQ(Game("--headless --scene battle --autoplay --seed 5 --seconds 3" + Quiet() +
                   " --record " + Rec())
                  .exitCode,
              0);
    EXPECT_NE(Read(Rec()).find("\ncontent "), std::string::npos);
    // The same tables and one more file beside them: another folder as far as it can tell.
    const std::filesystem::path copy = dir / "content";
    std::filesystem::copy(INKBLADE_SOURCE_CONTENT_DIR, copy,
                          std::filesystem::copy_options::recursive);
    std::ofstream(copy / "Text" / "Editor" / "notes.txt") << "x";
    const GameRun replayed = Game("--replay " + Rec() + " --data-dir " + copy.string() + Quiet());
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("inkblade: replay " + Rec() +
                                ": recorded with other tables than "
                                "those in " +
                                copy.string() + "; it may go another way\n"),
              std::string::npos)
        << replayed.out;
}

TEST_F(Replay, AFileThatIsNoRecordingOfThisBuildIsRefusedWithOneLine) {
    const std::string bad = (dir / "bad.rec").string();
    const std::string newer = (dir / "newer.rec").string();
    std::ofstream(bad)
        << "inkblade replay\nversion 1\nseed 7\nscene battle\nframes 9\ns +1 7 0 1\n";
    std::ofstream(newer) << "inkblade replay\nversion 9\nseed 7\n";
    const struct {
        std::string path;
        std::string says;
    } cases[] = {
        {bad, "inkblade: replay " + bad + ": line 6: an input's slot must be 0 to 3\n"},
        {newer,
         "inkblade: replay " + newer + ": line 2: version 9, but this build plays version 1\n"},
        {dir.str(), "inkblade: replay " + dir.str() + ": is not a regular file\n"},
        {(dir / "none.rec").string(),
         "inkblade: replay " + (dir / "none.rec").string() + ": no such file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const GameRun r = Game("--replay " + c.path + Quiet());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, c.says);
    }
}

TEST_F(Replay, ARecordingGoesOnlyWhereItIsToldAndOnlyIntoAFile) {
    const GameRun intoFolder =
        Game("--headless --scene battle --frames 1" + Quiet() + " --record " + dir.str());
    EXPECT_EQ(intoFolder.exitCode, 2);
    EXPECT_EQ(intoFolder.out, "inkblade: --record " + dir.str() + ": is not a regular file\n");
    const GameRun tools =
        Game("--headless --scene maptools --frames 1" + Quiet() + " --record " + Rec());
    EXPECT_EQ(tools.exitCode, 2) << tools.out;
    struct stat st {};
    EXPECT_EQ(stat(Rec().c_str(), &st), -1) << "a refused run made its file";
}

}  // namespace
