// Stored settings: defaults of a fresh install, the exact encodings, persistence across a
// restart; the file-backed saver and its key refusal; the log-pool switch.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "data/data_folder.h"
#include "data/save_controller.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "kit/tools/base_log.h"
#include "shell/base_data_saver.h"
#include "shell/base_data_saver_prefs.h"
#include "shell/base_setting.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using engine::Prefs;
using SC = SaveController;

namespace {

// Exercises the stored settings, the file saver and the log switch against real files in a
// temporary folder. Set-up opens the preference store there and diverts log messages into a list,
// which the tests search for expected lines. Reopening the store on the same folder stands for a
// new run, so what is read afterwards has been through the disk. Store, log capture and data paths
// are shared by the whole process, so tear-down and the tests that change the paths undo their
// changes.
class Settings : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = temp.path();
        Prefs::Open((dir / "prefs").string());
        engine::Log::SetStderrEnabled(false);
        // The capture holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed; TearDown does that first.
        engine::Log::SetCapture(
            [this](engine::Log::Level, std::string_view m) { lines.emplace_back(m); });
    }
    void TearDown() override {
        engine::Log::SetCapture({});
        engine::Log::SetStderrEnabled(true);
        Prefs::Reset();
        fs::remove_all(dir);
    }
    // What a new run would read.
    void Restart() { Prefs::Open((dir / "prefs").string()); }
    // Matches a substring in any line since the last clear, so a hit may come from an earlier step
    // unless the test clears the list first.
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    test_support::TempDir temp;
    fs::path dir;
    std::vector<std::string> lines;
};

}  // namespace

// Reads without writing anything first, so each value here is the getter's own default for a
// missing key.
TEST_F(Settings, AFreshInstall) {
    EXPECT_EQ(SC::GetGender(), SC::Player_Gender::Male);
    EXPECT_EQ(SC::MapViewSize(), 0);
    EXPECT_FALSE(SC::isMapViewAdaptive());
    EXPECT_FALSE(SC::enableClickAvatarCheckDetail());
    EXPECT_FALSE(SC::enterGame_Meet_TooManyEnemy_Probabily_IsOrNot());
    EXPECT_FALSE(SC::hasLevelReduceTeachingDone());
}

TEST_F(Settings, EverySetterIsOnDiskAtOnceUnderItsKey) {
    SC::SaveGender(SC::Player_Gender::Female);
    SC::SetMapViewAdaptive(true);
    SC::SetMapViewSize(3);
    SC::SetClickAvatarCheckDetailSetting(true);
    SC::SetEnterGame_Meet_TooManyEnemy_Probabily(true);
    SC::DoLevelReduceTeaching();
    // Reopening without a flush makes a setter that only changed memory fail below.
    Restart();  // no explicit flush: each setter wrote the file
    struct Case {
        const char* key;
        int32_t value;
    } cases[] = {{"gender", 1}, {"mva", 1}, {"mvl", 3}, {"cacd", 1}, {"emtp", 1}, {"lrt", 1}};
    // The fallback of -1 is none of the expected values, so a missing key can't pass for a stored
    // one.
    for (const auto& c : cases)
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.value) << c.key;
    EXPECT_EQ(SC::GetGender(), SC::Player_Gender::Female);
    EXPECT_TRUE(SC::isMapViewAdaptive());
    EXPECT_TRUE(SC::enableClickAvatarCheckDetail());
    EXPECT_TRUE(SC::enterGame_Meet_TooManyEnemy_Probabily_IsOrNot());
    EXPECT_TRUE(SC::hasLevelReduceTeachingDone());

    SC::SetMapViewAdaptive(false);
    SC::Editor_ResetLevelReduceTeaching();
    Restart();
    // Switching off stores 0 instead of removing the key: a removed key would read as -1 here.
    EXPECT_EQ(Prefs::GetInt("mva", -1), 0);
    EXPECT_EQ(Prefs::GetInt("lrt", -1), 0);
    EXPECT_FALSE(SC::hasLevelReduceTeachingDone());
}

TEST_F(Settings, SwitchesAreOnOnlyForExactlyOneAndValuesComeBackUnchanged) {
    for (const char* key : {"mva", "cacd", "emtp", "lrt"}) {
        for (int32_t v : {2, -1, 0}) {
            Prefs::SetInt(key, v);
            // The key is a plain char pointer, so one side is made a std::string to compare the
            // text and not the addresses.
            bool on = key == std::string("mva")    ? SC::isMapViewAdaptive()
                      : key == std::string("cacd") ? SC::enableClickAvatarCheckDetail()
                      : key == std::string("emtp")
                          ? SC::enterGame_Meet_TooManyEnemy_Probabily_IsOrNot()
                          : SC::hasLevelReduceTeachingDone();
            EXPECT_FALSE(on) << key << "=" << v;
        }
    }
    // These two are neither clamped nor replaced when read: 7 passes through the enum and back as
    // 7.
    Prefs::SetInt("gender", 7);
    Prefs::SetInt("mvl", 9);
    EXPECT_EQ(static_cast<int32_t>(SC::GetGender()), 7);
    EXPECT_EQ(SC::MapViewSize(), 9);
}

TEST_F(Settings, PrefsWrappersWriteAndFlush) {
    BaseDataSaver_Prefs::Save("i", 5);
    BaseDataSaver_Prefs::Save("f", 0.5f);
    BaseDataSaver_Prefs::Save("s", "墨");
    Restart();
    EXPECT_TRUE(BaseDataSaver_Prefs::HasKey("i"));
    EXPECT_EQ(BaseDataSaver_Prefs::GetInt("i"), 5);
    EXPECT_FLOAT_EQ(BaseDataSaver_Prefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(BaseDataSaver_Prefs::GetString("s"), "墨");
    // A missing integer reads as 0, the same as a stored 0; HasKey is what tells them apart.
    EXPECT_EQ(BaseDataSaver_Prefs::GetInt("none"), 0);
    EXPECT_EQ(BaseDataSaver_Prefs::GetString("none"), "");
}

TEST_F(Settings, DataSaverFilesAndCache) {
    engine::Scene scene;
    BaseDataSaver::persistentDataPath = (dir / "user").string();
    auto* saver = scene.root()->AddComponent<BaseDataSaver>();
    EXPECT_FALSE(saver->testSaveMode);
    // Added as a component, the saver is out of test mode and uses FileDatas with .data; one
    // constructed directly uses SaveData with .txt, as the key refusal test shows.
    EXPECT_EQ(saver->GetSavePath("k"), (dir / "user").string() + "/FileDatas/k.data");
    EXPECT_TRUE(fs::is_directory(dir / "user" / "FileDatas"));

    EXPECT_EQ(saver->Save("k", "一二三"), "一二三");
    EXPECT_TRUE(Logged("--->>>Save：" + saver->GetSavePath("k")));
    // The temporary stream closes at the end of the statement, so the file really holds the new
    // text before Load runs.
    std::ofstream(saver->GetSavePath("k"), std::ios::trunc) << "changed behind its back";
    EXPECT_EQ(saver->Load("k", "d"), "一二三");  // from the cache, not the file

    // Loading an unknown key returns the caller's default but doesn't write it: the file it
    // creates stays at zero bytes.
    EXPECT_EQ(saver->Load("fresh", "默认"), "默认");
    EXPECT_TRUE(fs::exists(saver->GetSavePath("fresh")));  // created empty
    EXPECT_EQ(fs::file_size(saver->GetSavePath("fresh")), 0u);
    EXPECT_TRUE(Logged("--->>>Load："));

    // An existing but empty file counts as having no value, so the default comes back and not an
    // empty string.
    std::ofstream(saver->GetSavePath("empty")) << "";
    EXPECT_EQ(saver->Load("empty", "d"), "d");
    // The path is static and would otherwise point later tests at this test's deleted folder.
    BaseDataSaver::persistentDataPath.clear();
}

TEST_F(Settings, DataSaverWithNoUserFolderKeepsDataInMemoryOnly) {
    const char* keep[] = {"HOME", "XDG_DATA_HOME"};
    std::string saved[2];
    // Kept apart from the text because a variable set to an empty string must be restored as such,
    // while an unset one must stay unset.
    bool had[2];
    for (int i = 0; i < 2; ++i) {
        const char* v = std::getenv(keep[i]);
        had[i] = v != nullptr;
        if (v) saved[i] = v;
        ::unsetenv(keep[i]);
    }
    Prefs::Reset();
    // With no user folder an empty root would turn the path into /FileDatas. The machine may
    // already have that folder, so the test compares before and after instead of expecting none.
    const bool rootHadIt = fs::exists("/FileDatas");
    {
        // The inner scope destroys the saver before the folder check, so anything written on its
        // way out would be noticed too.
        engine::Scene scene;
        auto* saver = scene.root()->AddComponent<BaseDataSaver>();
        EXPECT_EQ(saver->Save("k", "v"), "v");
        EXPECT_EQ(saver->Load("k", "d"), "v");
        EXPECT_EQ(saver->Load("other", "d"), "d");
    }
    EXPECT_EQ(fs::exists("/FileDatas"), rootHadIt);
    // The checks above are non-fatal, so a failing one still lets the environment be restored
    // here.
    for (int i = 0; i < 2; ++i)
        if (had[i]) ::setenv(keep[i], saved[i].c_str(), 1);
}

TEST_F(Settings, DataSaverRefusesKeysThatLeaveItsFolder) {
    BaseDataSaver saver;  // made in code: test mode, the data folder
    std::string savedRoot = DataFolder::root;
    DataFolder::root = (dir / "data").string();
    EXPECT_EQ(saver.GetSavePath("k"), (dir / "data").string() + "/SaveData/k.txt");
    // The explicit length of 3 keeps the embedded null; built from the bare literal, the string
    // would end at "a", a plain key.
    const std::string keys[] = {"../../evil", "a/b", "..\\x", "", std::string("a\0b", 3)};
    for (const std::string& key : keys) {
        lines.clear();
        // A refused Save still returns the value it was given, so the return value doesn't show
        // whether anything was kept; the Load after it does, by giving the default.
        EXPECT_EQ(saver.Save(key, "v"), "v");
        EXPECT_EQ(saver.Load(key, "def"), "def") << key;
        EXPECT_TRUE(Logged("refused")) << key;
        // Refused keys must stay out of memory as well, or a later Load would serve them from the
        // cache.
        EXPECT_TRUE(saver.cache.empty()) << key;
    }
    // From data/SaveData, "../../evil" climbs two levels to the temporary folder itself; the next
    // check covers a climb of one level.
    EXPECT_FALSE(fs::exists(dir / "evil.txt"));
    EXPECT_FALSE(fs::exists(dir / "data" / "evil.txt"));
    // Dots alone stay inside: "..", with its extension, is a plain file name.
    EXPECT_EQ(saver.Save("..", "ok"), "ok");
    EXPECT_TRUE(fs::exists(dir / "data" / "SaveData" / "...txt"));
    DataFolder::root = savedRoot;
}

TEST_F(Settings, TheLogPoolFollowsTheSettingWhileItExists) {
    // The pool is a singleton that outlives each test, so it is emptied first for the final count
    // of one to hold.
    LogPool::GetInstance().Clear();
    {
        engine::Scene scene;
        auto* s = scene.root()->AddComponentWith<BaseSetting>(
            [](BaseSetting& b) { b.enableLogPool = true; });
        EXPECT_EQ(BaseSetting::instance.get(), s);
        BaseLog::Log("pooled");
        s->enableLogPool = false;
        BaseLog::Log("not pooled");
        float seen = 0;
        BaseSetting::setUIAnimGroupSpeed = [&](float v) { seen = v; };
        s->AnimTimeScale_UI(0.5f);
        EXPECT_EQ(seen, 0.5f);
        EXPECT_EQ(s->AnimTimeScale_UI(), 0.5f);
        // The hook refers to a local of this block, so it must be dropped before the block ends.
        BaseSetting::setUIAnimGroupSpeed = nullptr;
        // Switched back on so that the last message can be missing from the pool only because the
        // setting is gone, not because it was off.
        s->enableLogPool = true;
    }
    BaseLog::Log("after the setting is gone");
    ASSERT_EQ(LogPool::GetInstance().logQueue().size(), 1u);
    EXPECT_EQ(LogPool::GetInstance().logQueue().front(), "pooled");
    EXPECT_FALSE(BaseSetting::instance);
}

// The player's own settings: each round-trips through the store under its own key, beside the
// six, whose values stay as they were.
TEST_F(Settings, PlayerSettingsRoundTripUnderTheirOwnKeys) {
    using TS = PlayerSettings::Text_Size;
    // Values other than the fresh defaults, so that a player setting overwriting or resetting
    // either of them would show.
    SC::SetMapViewSize(3);
    SC::SaveGender(SC::Player_Gender::Female);
    const PlayerSettings defaults;
    EXPECT_EQ(SC::LoadPlayerSettings(), defaults) << "a fresh install";
    struct Case {
        const char* what;
        const std::string& key;
        int32_t stored;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(PlayerSettings&);
    };
    const Case cases[] = {
        {"music volume", SC::key_musicVolume, 30, [](PlayerSettings& p) { p.musicVolume = 30; }},
        {"effects volume", SC::key_effectsVolume, 0,
         [](PlayerSettings& p) { p.effectsVolume = 0; }},
        {"mute", SC::key_mute, 1, [](PlayerSettings& p) { p.bMute = true; }},
        {"reduce motion", SC::key_reduceMotion, 1,
         [](PlayerSettings& p) { p.bReduceMotion = true; }},
        {"text size", SC::key_textSize, 2, [](PlayerSettings& p) { p.textSize = TS::Larger; }},
        {"colour-safe cues", SC::key_colourSafe, 1,
         [](PlayerSettings& p) { p.bColourSafe = true; }},
        {"frame rate", SC::key_showFps, 1, [](PlayerSettings& p) { p.bShowFps = true; }},
        {"dead zone", SC::key_joystickDeadZone, 25,
         [](PlayerSettings& p) { p.joystickDeadZone = 25; }},
        {"fixed joystick", SC::key_joystickFloating, 0,
         [](PlayerSettings& p) { p.bJoystickFloating = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the defaults and saves the whole struct, so the value changed by
        // the case before must be overwritten for the full comparison to hold.
        PlayerSettings s;
        c.set(s);
        SC::SavePlayerSettings(s);
        Restart();
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.stored);
        EXPECT_EQ(SC::LoadPlayerSettings(), s);
        EXPECT_EQ(SC::MapViewSize(), 3);
        EXPECT_EQ(SC::GetGender(), SC::Player_Gender::Female);
    }
    const std::string keys[] = {SC::key_musicVolume,
                                SC::key_effectsVolume,
                                SC::key_mute,
                                SC::key_reduceMotion,
                                SC::key_textSize,
                                SC::key_colourSafe,
                                SC::key_showFps,
                                SC::key_joystickDeadZone,
                                SC::key_joystickFloating,
                                SC::key_playerGender,
                                SC::key_mapViewAdaptive,
                                SC::key_mapViewSize,
                                SC::key_clickAvatarCheckDetail,
                                SC::key_enterGame_Meet_TooManyEnemy_Probabily,
                                SC::key_levelReduceTeaching};
    // Compares each pair once: 15 keys give 105 pairs. Two settings sharing a key would overwrite
    // each other.
    for (size_t i = 0; i < std::size(keys); ++i)
        for (size_t j = i + 1; j < std::size(keys); ++j)
            EXPECT_NE(keys[i], keys[j]);
}

// A stored value out of its range: one line naming the key and the value, the default for that
// setting alone, and the stored value kept until the player changes the setting.
TEST_F(Settings, AnOutOfRangePlayerSettingFallsBackWithOneLine) {
    struct Case {
        const std::string& key;
        int32_t stored;
    };
    const Case cases[] = {
        {SC::key_musicVolume, 250}, {SC::key_effectsVolume, -1},    {SC::key_mute, 2},
        {SC::key_textSize, 7},      {SC::key_joystickDeadZone, 90}, {SC::key_joystickFloating, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without this, the bad value of the previous case would still be stored and add a second
        // log line.
        Prefs::DeleteAll();
        // A valid value next to the bad one shows that the fallback is per setting: it must still
        // load as true.
        Prefs::SetInt(SC::key_reduceMotion, 1);
        Prefs::SetInt(c.key, c.stored);
        lines.clear();
        PlayerSettings expected;
        expected.bReduceMotion = true;
        EXPECT_EQ(SC::LoadPlayerSettings(), expected);
        // Fatal because the next checks index the first line, which an empty list doesn't have.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("\"" + c.key + "\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::to_string(c.stored)), std::string::npos) << lines[0];
        // Loading must not repair the store: a music volume of 250 is still 250 afterwards,
        // although the default was used.
        EXPECT_EQ(Prefs::GetInt(c.key, 0), c.stored);
    }
}

// A value of the wrong type in the file is skipped by the store with its own line; the
// settings read their defaults.
TEST_F(Settings, APlayerSettingOfTheWrongTypeInTheFileReadsAsItsDefault) {
    Prefs::Reset();
    fs::create_directories(dir / "prefs");
    // "loud" is text among the integers and must be skipped, while the valid "rmo" beside it still
    // loads. The "evol" entry sits among the floats and must leave the loaded settings unchanged.
    std::ofstream(dir / "prefs" / "prefs.json")
        << R"({"format": 1, "ints": {"mvol": "loud", "rmo": 1}, "floats": {"evol": 0.5}})";
    Restart();
    PlayerSettings expected;
    expected.bReduceMotion = true;
    EXPECT_EQ(SC::LoadPlayerSettings(), expected);
    EXPECT_TRUE(Logged("mvol"));
}
