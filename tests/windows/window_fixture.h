#pragma once
// The whole game as it is built, started straight into a battle, with its preferences in a
// folder of the test's own: the windows are driven by clicks on their own buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "data/game_tables.h"
#include "engine/audio/audio.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/tap_guard.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "scene/shell_scene.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "windows/window_controller.h"

class WindowFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              (std::string("ib-windows-") +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        engine::audio::Init(true);
        Launch();
    }
    void TearDown() override {
        scene.reset();
        engine::Input::Reset();
        engine::audio::Shutdown();
        engine::Prefs::Reset();
        std::filesystem::remove_all(dir);
    }
    // A launch of the game into a battle, up to the end of its first frame; the preferences
    // of earlier launches stay.
    void Launch(const std::string& start = "battle", bool autoplay = false) {
        scene.reset();
        engine::Prefs::Reset();
        engine::Prefs::Open(dir.string());
        engine::Input::Reset();
        scene = std::make_unique<engine::Scene>();
        engine::Node* root = CreateShellRoot(*scene);
        std::vector<std::string> faults;
        ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, root));
        ShellOptions options;
        options.startScene = start;
        options.autoplay = autoplay;
        BuildShellScene(root, options);
        scene->Tick(kDt);
        layers = LayerController::instance.get();
        windows = WindowController::instance.get();
        ASSERT_TRUE(layers && windows);
        game = layers->gameLayer.get();
        map = game->map.get();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt)
            scene->Tick(kDt);
    }
    // A player's tap: once a window that has just appeared takes taps (TapGuard).
    void Click(MButton* button) {
        ASSERT_TRUE(button && button->node()->activeInHierarchy());
        for (int i = 0; i < 120 && TapGuard::Blocks(button->node()); ++i)
            scene->Tick(kDt);
        const engine::Vec3 p = button->node()->position();
        engine::Input::InjectClick(0, {p.x, p.y});
        scene->Tick(kDt);
    }
    // A key pressed for one frame and released in the next, as the app loop would see it.
    void Key(engine::KeyCode key) {
        engine::Input::InjectKey(key, true);
        scene->Tick(kDt);
        engine::Input::BeginFrame();
        engine::Input::InjectKey(key, false);
        scene->Tick(kDt);
        engine::Input::BeginFrame();
    }
    RoleController* Hero() const { return map->PlayerRole(); }
    RoleAttribute* HeroAttr() const { return Hero()->attribute(); }

    std::filesystem::path dir;
    std::unique_ptr<engine::Scene> scene;
    LogCapture log;
    LayerController* layers = nullptr;
    WindowController* windows = nullptr;
    GameLayer* game = nullptr;
    MapController* map = nullptr;
};
