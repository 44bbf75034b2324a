// PNGs of the shell's screens, for a person to look at: INKBLADE_SHELL_SHOTS=/some/dir runs it
// (title, preparation with the female choice, the exit dialog over the battle, a message).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../render/render_fixture.h"
#include "data/game_tables.h"
#include "data/save_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "scene/shell_scene.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/prepare_layer.h"
#include "support/temp_dir.h"
#include "windows/window_controller.h"

namespace fs = std::filesystem;

namespace {

// Skipped unless the variable names a folder, so an ordinary test run writes no pictures. The
// preferences live in a temporary folder, which keeps the gender chosen below out of the player's
// own settings.
TEST(ShellShots, WritesTheScreensWhenAsked) {
    const char* out = std::getenv("INKBLADE_SHELL_SHOTS");
    if (!out || !*out) GTEST_SKIP() << "set INKBLADE_SHELL_SHOTS to a folder";
    fs::create_directories(out);
    const test_support::TempDir temp;
    const fs::path prefs = temp / "prefs";
    engine::Prefs::Open(prefs.string());
    engine::audio::Init(true);

    // The size headless runs draw at.
    render_test::Canvas canvas(540, 960);
    engine::Node* root = CreateShellRoot(canvas.scene);
    std::vector<std::string> faults;
    ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, root));
    BuildShellScene(root, {});
    // Lets game time pass, then draws and saves. The scene is not reset between calls, so each
    // picture continues from the one before and the order of the shots matters.
    auto shoot = [&](const char* name, float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60)
            canvas.scene.Tick(1.f / 60);
        canvas.Draw();
        EXPECT_TRUE(canvas.platform->SaveScreenshot((fs::path(out) / name).string()));
    };
    shoot("title.png", 0.5f);
    LayerController::instance->ToPrepareLayer();
    LayerController::instance->prepareLayer->SelectGender(SaveController::Player_Gender::Female);
    shoot("prepare.png", 0.5f);
    LayerController::instance->ToGameLayer();
    // The exit dialog and the message are both opened before any time passes, so the 0.6 s of the
    // next shot covers the appearance of both and they share one picture.
    LayerController::instance->gameLayer->ClickExitButton();
    WindowController::instance->PopMessage("商人已至，可前往购买道具");
    shoot("exit_dialog.png", 0.6f);

    engine::audio::Shutdown();
    engine::Prefs::Reset();
    fs::remove_all(prefs);
}

}  // namespace
