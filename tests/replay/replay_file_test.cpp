// The recording's file: what is written reads back to the same inputs, bit for bit, and every
// kind of damage or foreign file is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "replay/replay_file.h"
#include "support/temp_dir.h"

namespace {

using replay::Input;
using replay::Recording;

// The kind stays at its default, which the writer puts out as an "s" line; `path` stays empty, and
// the round trip compares it for steering inputs too.
Input Steer(int64_t frame, int slot, float x, float y) {
    Input in;
    in.frame = frame;
    in.slot = slot;
    in.direction = {x, y};
    return in;
}

// Sets the kind explicitly and leaves the direction at its default. `path` is taken by value so it
// can be moved into the input.
Input Press(int64_t frame, int slot, std::string path) {
    Input in;
    in.kind = Input::Kind::Click;
    in.frame = frame;
    in.slot = slot;
    in.path = std::move(path);
    return in;
}

// Inputs are listed in rising frame order because the file stores each frame as a gap from the
// input before: frames 1, 5, 5 become +1, +4, +0. The last input sits on frame 500, equal to
// `frames`, so the upper bound is inclusive. The final two directions, 0 and -0, compare equal as
// floats but differ in bits, so writing the second as "=" would lose its sign.
Recording Sample() {
    Recording r;
    r.seed = 18446744073709551557ull;  // above the signed range
    r.content = 0x00c0ffee00000001ull;
    r.scene = "battle";
    r.prefs = {{"gender", 1}, {"mvl", -2}};
    r.frames = 500;
    // Awkward floats (a third, the smallest normal, a negative zero) and a repeat, which the
    // file writes as "=".
    r.inputs = {Steer(1, 0, 1.f / 3, -0.7071068f),
                Steer(5, 2, 1.f / 3, -0.7071068f),
                Steer(5, 2, 1.17549435e-38f, -0.f),
                Press(9, 3, "Main/Windows/Frame #2/Ok#1"),
                Steer(499, 1, 0, 0),
                Steer(500, 1, -0.f, 0)};
    // The first hash has a leading zero digit, so the writer must pad it: printed bare it has
    // fifteen digits, and the parser insists on sixteen.
    r.hashes = {0x0123456789abcdefull, 0xfedcba9876543210ull};
    return r;
}

// Compares the bytes because == would accept 0 for -0, which is one of the values the sample is
// there to check.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ReplayFile, ReadsBackWhatItWroteToTheBit) {
    const Recording r = Sample();
    const std::string text = replay::Serialise(r);
    // The second steer comes 5 - 1 = 4 frames after the first and is for slot 2, not slot 0, so
    // "=" repeats the last direction written whichever slot it was for.
    EXPECT_NE(text.find("s +4 2 =\n"), std::string::npos) << text;
    Recording back;
    std::string error;
    ASSERT_TRUE(replay::Parse(text, back, error)) << error << "\n" << text;
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.scene, r.scene);
    EXPECT_EQ(back.content, r.content);
    EXPECT_EQ(back.prefs, r.prefs);
    EXPECT_EQ(back.frames, r.frames);
    EXPECT_EQ(back.hashes, r.hashes);
    // Fatal on a mismatch, since the loop below indexes both lists by the length of the original.
    ASSERT_EQ(back.inputs.size(), r.inputs.size());
    for (size_t i = 0; i < r.inputs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.inputs[i].kind, r.inputs[i].kind);
        EXPECT_EQ(back.inputs[i].frame, r.inputs[i].frame);
        EXPECT_EQ(back.inputs[i].slot, r.inputs[i].slot);
        EXPECT_EQ(back.inputs[i].path, r.inputs[i].path);
        EXPECT_TRUE(SameBits(back.inputs[i].direction.x, r.inputs[i].direction.x));
        EXPECT_TRUE(SameBits(back.inputs[i].direction.y, r.inputs[i].direction.y));
    }
}

TEST(ReplayFile, TheNormalStartAndWindowsLineEndsReadBack) {
    Recording r;
    r.frames = 3;
    std::string text = replay::Serialise(r);
    // An empty scene name is written as "-" and must come back as the empty string, not as a dash.
    EXPECT_NE(text.find("scene -\n"), std::string::npos);
    // Inserting '\r' at `at` pushes the newline to at + 1, so the search resumes at at + 2; from
    // at + 1 it would find the same newline forever.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, 1, '\r');
    Recording back;
    std::string error;
    ASSERT_TRUE(replay::Parse(text, back, error)) << error;
    EXPECT_EQ(back.scene, "");
    EXPECT_EQ(back.frames, 3);
}

// `text` is a std::string because most cases are built by appending to a shared head; `name` only
// labels a failure.
struct Damage {
    const char* name;
    std::string text;
    const char* says;  // part of the error
};

TEST(ReplayFile, RefusesWhatIsNotARecordingItPlays) {
    const std::string head = "inkblade replay\nversion 1\nseed 7\nscene battle\nframes 10\n";
    // Several cases have no "end" line on purpose: the parser has to report the faulty line it
    // meets first, not the missing ending. An expected text without a line number leaves the
    // number unchecked.
    const Damage cases[] = {
        {"empty", "", "not a replay"},
        {"foreign", "P5\n4 4\n", "line 1: not a replay"},
        {"newer version", "inkblade replay\nversion 2\nseed 1\nscene -\nframes 1\nend\n",
         "line 2: version 2, but this build plays version 1"},
        {"no version", "inkblade replay\nseed 1\n", "line 2"},
        {"cut short", head + "s +1 0 1 0\n", "ends before its closing line"},
        {"text after end", head + "end\nh 0123456789abcdef\n", "line 7: text after"},
        {"no seed", "inkblade replay\nversion 1\nscene -\nframes 1\nend\n", "lacks"},
        {"seed not a number", "inkblade replay\nversion 1\nseed -4\n", "line 3: the seed"},
        {"gap without plus", head + "s 1 0 1 0\nend\n", "line 6: an input's frame gap"},
        {"slot out of range", head + "s +1 4 1 0\nend\n", "line 6: an input's slot"},
        {"past the last frame", head + "s +11 0 1 0\nend\n", "outside the 10 recorded"},
        {"frame 0", head + "s +0 0 1 0\nend\n", "at frame 0"},
        {"repeat of nothing", head + "s +1 0 =\nend\n", "none came before"},
        {"direction not numbers", head + "s +1 0 east north\nend\n", "not two numbers"},
        {"not finite", head + "s +1 0 inf 0\nend\n", "not two numbers"},
        {"press of nothing", head + "c +1 0\nend\n", "line 6"},
        {"short hash", head + "h 0123\nend\n", "sixteen hex digits"},
        {"a year long", "inkblade replay\nversion 1\nseed 7\nscene -\nframes 3784320000\n",
         "line 5: more frames than a week"},
        {"frames twice", head + "frames 20\nend\n", "line 6: \"frames\" given twice"},
        {"a setting twice", "inkblade replay\nversion 1\npref mvl 1\npref mvl 2\n",
         "line 4: the setting mvl given twice"},
        {"settings after the inputs", head + "s +1 0 1 0\npref mvl 1\nend\n",
         "line 7: \"pref\" after the inputs"},
        {"a screen of odd bytes", "inkblade replay\nversion 1\nscene bat\rtle\n",
         "line 3: the start screen"},
        {"content not hex", head + "content tables\nend\n", "line 6: the content fingerprint"},
        {"unknown line", head + "teleport 1 2\nend\n", "line 6: cannot read"},
        {"input before frames", "inkblade replay\nversion 1\nseed 7\nscene -\ns +1 0 1 0\n",
         "before the \"frames\" line"},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        Recording r;
        std::string error;
        EXPECT_FALSE(replay::Parse(d.text, r, error));
        // Looks for a part of the message, so the wording around it may change without breaking
        // the case.
        EXPECT_NE(error.find(d.says), std::string::npos) << error;
    }
}

TEST(ReplayFile, LoadsOnlyARegularFile) {
    test_support::TempDir dir;
    Recording r;
    std::string error;
    EXPECT_FALSE(replay::Load((dir / "none.rec").string(), r, error));
    EXPECT_EQ(error, "no such file");
    // A directory exists, so it must get a different error from the missing file above.
    EXPECT_FALSE(replay::Load(dir.str(), r, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Load opens it.
    std::ofstream(dir / "ok.rec") << replay::Serialise(Sample());
    EXPECT_TRUE(replay::Load((dir / "ok.rec").string(), r, error)) << error;
    EXPECT_EQ(r.inputs.size(), Sample().inputs.size());
}

}  // namespace
