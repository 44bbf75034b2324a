// The battle's bindings in the game as it is built: each one reaches the window controller, the
// pop-up service or the audio.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "data/game_tables.h"
#include "engine/audio/audio.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "map/map_controller.h"
#include "scene/shell_scene.h"
#include "shell/audio_controller.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/role_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

namespace {

namespace fs = std::filesystem;

// Calls the battle's bindings one by one in a fully built shell scene and checks that each has a
// visible effect elsewhere. SetUp opens preferences in a temporary folder, loads the tables,
// starts a battle and keeps its MapController, whose `bindings` the tests call directly. Pop-ups
// and sounds are checked by the number of children their containers gain, windows by whether they
// are open and whether the map is paused.
class BindingsReach : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / "ib-bindings-reach";
        // Clears what an earlier run may have left behind, so that saved preferences cannot affect
        // this one.
        fs::remove_all(dir);
        engine::Prefs::Open(dir.string());
        engine::audio::Init(true);
        engine::Input::Reset();
        engine::Node* root = CreateShellRoot(scene);
        std::vector<std::string> faults;
        ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, root));
        ShellOptions options;
        options.startScene = "battle";
        BuildShellScene(root, options);
        scene.Tick(kDt);
        map = scene.root()->GetComponentInChildren<MapController>();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        engine::audio::Shutdown();
        engine::Prefs::Reset();
        fs::remove_all(dir);
    }
    // Gives -1 for a null container, so one that is missing before and after the call fails the
    // check for one more child.
    static int Children(const engine::Ref<engine::Node>& n) { return n ? n->childCount() : -1; }

    static constexpr float kDt = 1.f / 60.f;
    LogCapture log;
    fs::path dir;
    engine::Scene scene;
    MapController* map = nullptr;
};

TEST_F(BindingsReach, PopUpsMessagesAndSoundsShow) {
    BattleBindings& b = map->bindings;
    WindowController* windows = WindowController::instance.get();
    AudioController* audio = AudioController::instance.get();
    ASSERT_TRUE(windows && audio);

    // The count is taken before the call and only the difference is checked, so it does not matter
    // what the container already holds.
    const int messages = Children(windows->tempMessageContainer);
    b.popMessage("等级已降至35");
    EXPECT_EQ(Children(windows->tempMessageContainer), messages + 1);

    const int texts = Children(map->textAnimContainer);
    b.popText("-12", engine::Color::white(), {0, 0}, map->textAnimContainer.get(), 1);
    b.popText("-30", engine::Color::white(), {0, 0}, map->textAnimContainer.get(), 1.5f);
    b.popTextWithMoneyIcon("+5", {0, 0}, map->textAnimContainer.get());
    ASSERT_EQ(Children(map->textAnimContainer), texts + 3);
    // The size rate multiplies the template's size.
    const engine::Node* plain = map->textAnimContainer->GetChild(texts);
    // The new texts are expected behind the older children in the order they were made: the one of
    // size 1 at index `texts`, the one of size 1.5 right after it.
    const engine::Node* big = map->textAnimContainer->GetChild(texts + 1);
    const auto* plainText = plain->GetComponentInChildren<engine::Text>(true);
    const auto* bigText = big->GetComponentInChildren<engine::Text>(true);
    ASSERT_TRUE(plainText && bigText);
    EXPECT_FLOAT_EQ(bigText->fontSize, plainText->fontSize * 1.5f);

    const int banners = Children(map->UIAnimContainer);
    b.popTextPlaceName("百草乡", "江南", map->UIAnimContainer.get());
    bool done = false;
    b.playResultTextAnim(true, map->UIAnimContainer.get(), [&] { done = true; });
    // Counted before the scene ticks again, while the place name and the result text have both
    // just been added.
    EXPECT_EQ(Children(map->UIAnimContainer), banners + 2);
    // Waits up to 600 frames, which is 10 seconds, for the callback; the limit makes a text that
    // never finishes fail the test and not hang it.
    for (int i = 0; i < 600 && !done; ++i)
        scene.Tick(kDt);
    EXPECT_TRUE(done) << "the result text never finished";

    const int sounds = Children(audio->tempEffectContainer);
    b.playEffectCure();
    b.playEffectCritical();
    b.playEffectHit();
    EXPECT_EQ(Children(audio->tempEffectContainer), sounds + 3);
}

TEST_F(BindingsReach, WindowBindingsOpenTheirWindows) {
    BattleBindings& b = map->bindings;
    WindowController* windows = WindowController::instance.get();
    RoleController* hero = map->PlayerRole();
    b.openSpecialEventWindow(map);
    EXPECT_TRUE(windows->specialEventWindow->isOpen());
    EXPECT_TRUE(map->isPause());
    // Opening this window paused the map, and choosing no change must release it again.
    windows->specialEventWindow->ClickNoChangeButton();
    EXPECT_FALSE(map->isPause());

    b.openLevelReduceTeachingWindow(map, hero);
    EXPECT_TRUE(windows->levelReduceTeachingWindow->isOpen());
    // The teaching window's check button has to lead on to the role window, so this covers the
    // step between the two as well.
    windows->levelReduceTeachingWindow->ClickCheckButton();
    EXPECT_TRUE(windows->roleWindow->isOpen());
    windows->roleWindow->Close();

    map->isPause(true);
    b.openRoleWindow(map, hero, true);
    EXPECT_TRUE(windows->roleWindow->isOpen());
    // The role window serves two bindings, and isEndGame tells them apart: false when opened
    // during the battle, true when opened below as the game's result.
    EXPECT_FALSE(windows->roleWindow->isEndGame());
    windows->roleWindow->Close();

    b.openGameResultWindow(map, hero, true);
    EXPECT_TRUE(windows->roleWindow->isEndGame());
}

}  // namespace
