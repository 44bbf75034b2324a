// The preference store: values round-trip, a broken file is set aside, and a write interrupted
// at any step leaves either the old or the new preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "support/temp_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Gives each test its own preference folder and collects log messages in `lines`, so a test can
// count what the store reported. Prefs and Log are static and outlive the fixture, so whatever a
// test sets on them has to be undone in TearDown.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = temp / "prefs";
        Log::SetCapture([this](Log::Level, std::string_view m) { lines.emplace_back(m); });
        Log::SetStderrEnabled(false);
    }
    // The hooks go before Reset because a test's hook may refer to locals that no longer exist by
    // now. The log capture holds `this` and must be dropped before the fixture is gone.
    void TearDown() override {
        Prefs::SetFaultHook({});
        Prefs::SetWrittenHook({});
        Prefs::Reset();
        Log::SetCapture({});
        Log::SetStderrEnabled(true);
        fs::remove_all(dir);
    }
    // Puts text in the store's file without going through Prefs. The temporary stream closes at
    // the end of the statement, so a following Open sees the whole text.
    void Write(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "prefs.json") << text;
    }
    test_support::TempDir temp;
    fs::path dir;
    std::vector<std::string> lines;
};
}  // namespace

TEST_F(PrefsTest, ValuesSurviveARestart) {
    Prefs::Open(dir.string());
    EXPECT_FALSE(Prefs::HasKey("gender"));
    EXPECT_EQ(Prefs::GetInt("gender", 5), 5);
    Prefs::SetInt("gender", 1);
    Prefs::SetFloat("mvl", 0.75f);
    Prefs::SetString("name", "少侠");
    ASSERT_TRUE(Prefs::Flush());
    // Opening the same folder again stands in for a restart: the values below have to come from
    // the file.
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("gender"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("mvl"), 0.75f);
    EXPECT_EQ(Prefs::GetString("name"), "少侠");
    EXPECT_EQ(Prefs::GetFloat("gender", -1), -1);  // another type reads as missing
    Prefs::DeleteKey("gender");
    EXPECT_FALSE(Prefs::HasKey("gender"));
}

TEST_F(PrefsTest, BrokenFilesAreSetAsideOnceAndDefaultsApply) {
    // The third text is valid JSON but has no "format" entry, unlike the file in the next test,
    // and counts as broken too. The last is an empty file.
    const std::string broken[] = {"{not json", "[1,2,3]", "{\"ints\":{\"a\":1}}", ""};
    for (const auto& text : broken) {
        Write(text);
        lines.clear();
        Prefs::Open(dir.string());
        EXPECT_FALSE(Prefs::HasKey("a")) << text;
        EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt")) << text;
        EXPECT_FALSE(fs::exists(dir / "prefs.json")) << text;
        EXPECT_EQ(lines.size(), 1u) << text;
        // Removed so that the next round's check finds only a file set aside in that round.
        fs::remove(dir / "prefs.json.corrupt");
    }
}

TEST_F(PrefsTest, WrongTypesAndUnknownSectionsAreSkippedWithALine) {
    Write(R"({"format":1,"ints":{"ok":3,"bad":"x","big":99999999999},"floats":{"f":"no"},
              "colours":{"c":1},"strings":{"s":"y"}})");
    Prefs::Open(dir.string());
    EXPECT_EQ(Prefs::GetInt("ok"), 3);
    EXPECT_FALSE(Prefs::HasKey("bad"));
    EXPECT_FALSE(Prefs::HasKey("big"));
    EXPECT_FALSE(Prefs::HasKey("f"));
    EXPECT_EQ(Prefs::GetString("s"), "y");
    // One line each for "bad", "big", "f" and the section "colours"; 99999999999 does not fit a
    // 32-bit int.
    EXPECT_EQ(lines.size(), 4u);
}

// For each step, 1 is stored safely, then the write of 2 is stopped at that step and the folder is
// opened again as a new start would.
TEST_F(PrefsTest, AWriteInterruptedAtAnyStepLeavesOldOrNew) {
    using Step = Prefs::WriteStep;
    const Step steps[] = {Step::OpenTemp, Step::WriteHalf, Step::WriteAll,
                          Step::SyncTemp, Step::Rename,    Step::SyncFolder};
    for (Step crashAt : steps) {
        fs::remove_all(dir);
        Prefs::SetFaultHook({});
        Prefs::Open(dir.string());
        Prefs::SetInt("v", 1);
        ASSERT_TRUE(Prefs::Flush());
        Prefs::SetInt("v", 2);
        Prefs::SetFaultHook([crashAt](Step s) { return s == crashAt; });
        Prefs::Flush();  // "dies" at crashAt
        // Cleared first, so the reopening itself runs without a fault.
        Prefs::SetFaultHook({});
        Prefs::Open(dir.string());  // the next start
        int v = Prefs::GetInt("v", -1);
        EXPECT_TRUE(v == 1 || v == 2) << "step " << static_cast<int>(crashAt) << " read " << v;
        // The new value counts from the rename on. A stop at Rename comes before it takes effect
        // and leaves 1; at SyncFolder the new file is already in place and reads 2.
        EXPECT_EQ(v, crashAt == Step::SyncFolder ? 2 : 1);
        EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
        EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    }
}

TEST_F(PrefsTest, TheWrittenHookRunsOnlyAfterACompleteWrite) {
    int written = 0;
    Prefs::SetWrittenHook([&] { ++written; });
    Prefs::Open(dir.string());
    Prefs::SetInt("v", 1);
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(Prefs::Flush());  // nothing changed: nothing written, nothing to copy
    EXPECT_EQ(written, 1);
    Prefs::SetInt("v", 2);
    // The value 2 is pending, so this Flush has something to write and stops at the rename; the
    // count staying at 1 shows that the hook waits for the end.
    Prefs::SetFaultHook([](Prefs::WriteStep s) { return s == Prefs::WriteStep::Rename; });
    Prefs::Flush();
    EXPECT_EQ(written, 1) << "a write that stopped short must not be copied as if complete";
}
