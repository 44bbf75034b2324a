// The whole shell as the game builds it: start-up, the layer flow driven by clicks, the gender
// choice kept across launches, the exit confirmation, and the music and click sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "data/game_tables.h"
#include "data/player_settings.h"
#include "data/save_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "map/map_controller.h"
#include "scene/shell_scene.h"
#include "shell/audio_controller.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/main_controller.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "shell/screen_transition.h"
#include "support/temp_dir.h"
#include "windows/confirm_window.h"
#include "windows/player_card.h"
#include "windows/window_controller.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::Input;
using engine::Node;

namespace {

constexpr float kDt = 1.f / 60.f;
// The tint of the gender button that is not chosen; the chosen one is white.
const Color kGrey = Color::FromBytes(102, 102, 102, 255);

// Builds the real shell over preferences in a temporary folder. A test may call Launch several
// times: the scene is replaced, but the preferences folder stays until TearDown, which is how a
// second launch can find what the first one stored.
class ShellFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = temp / "prefs";
        engine::Prefs::Open(dir.string());
        engine::audio::Init(true);
    }
    void TearDown() override {
        // The scene goes first, so its nodes and sounds are destroyed while audio and preferences
        // are still open.
        scene.reset();
        engine::audio::Shutdown();
        engine::Prefs::Reset();
        fs::remove_all(dir);
    }
    // A launch of the game, up to the end of its first frame.
    void Launch(const std::string& start = "") {
        // The old scene has to be gone before the new one is built. Assigning alone would
        // construct the new scene while the old one still lived, with both behind the same static
        // instances such as LayerController::instance.
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        Node* root = CreateShellRoot(*scene);
        std::vector<std::string> faults;
        ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, root));
        ShellOptions options;
        options.startScene = start;
        BuildShellScene(root, options);
        scene->Tick(kDt);
        // Fetched again at each launch, because the pointer belongs to the scene just built and
        // dangles once that scene is replaced.
        layers = LayerController::instance.get();
        ASSERT_TRUE(layers);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt)
            scene->Tick(kDt);
    }
    // Clicks through the input system at the button's position instead of calling its handler, so
    // the path from pointer to button is tested as well. The single tick delivers the click, and
    // its effects can be checked straight after.
    void Click(MButton* button) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(button && button->node()->activeInHierarchy());
        const engine::Vec3 p = button->node()->position();
        Input::InjectClick(0, {p.x, p.y});
        scene->Tick(kDt);
    }
    // Which layers are shown, title / preparation / battle.
    std::vector<bool> Shown() const {
        return {layers->originalLayer->node()->activeInHierarchy(),
                layers->prepareLayer->node()->activeInHierarchy(),
                layers->gameLayer->node()->activeInHierarchy()};
    }
    static Color Tint(MButton* b) { return b->node()->GetComponent<engine::Image>()->color; }
    std::string CardPicture() const {
        return layers->prepareLayer->playerCard->node()->GetComponent<engine::Image>()->sprite;
    }
    // Returns the dialog that is open now, or null if there is none. It walks the container from
    // the last child back, so the newest window wins, and skips inactive ones. Tests call it again
    // after a dialog closes instead of keeping the old pointer.
    ConfirmWindow* OpenDialog() const {
        Node* c = WindowController::instance->tempWindowContainer.get();
        for (int i = c->childCount() - 1; i >= 0; --i)
            if (auto* w = c->GetChild(i)->GetComponent<ConfirmWindow>();
                w && c->GetChild(i)->activeInHierarchy())
                return w;
        return nullptr;
    }

    // Declared before the scene, so it is destroyed after it.
    test_support::TempDir temp;
    fs::path dir;
    std::unique_ptr<engine::Scene> scene;
    LogCapture log;
    // Not owned; valid only until the scene is reset.
    LayerController* layers = nullptr;
};

TEST_F(ShellFlow, StartsAtTheTitleAndTheMusicFollowsAfterItsDelay) {
    Launch();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(MainController::instance && BaseMainController::instance);
    EXPECT_TRUE(WindowController::instance);
    EXPECT_EQ(scene->targetFrameRate, 120);
    AudioController* audio = AudioController::instance.get();
    ASSERT_TRUE(audio);
    // The two runs bracket the one-second delay before the first track: about 0.9 s in it must
    // still be silent, and about 1.1 s in it must play.
    Run(0.9f);
    EXPECT_FALSE(audio->bgMusic_common->isPlaying());
    Run(0.2f);
    EXPECT_TRUE(audio->bgMusic_common->isPlaying());
}

TEST_F(ShellFlow, ADeveloperStartGoesStraightToItsLayer) {
    struct Case {
        const char* start;
        std::vector<bool> shown;
    };
    for (const Case& c :
         {Case{"title", {true, false, false}}, Case{"prepare", {false, true, false}},
          Case{"battle", {false, false, true}}}) {
        // Launch replaces the previous scene, so each start begins from nothing.
        Launch(c.start);
        EXPECT_EQ(Shown(), c.shown) << c.start;
    }
}

TEST_F(ShellFlow, EachScreenEnteredClearsItsInkWashAndEndsOnThatScreen) {
    Launch();
    ScreenTransition* wash = layers->transition.get();
    ASSERT_TRUE(wash);
    EXPECT_FALSE(wash->node()->activeInHierarchy()) << "the first screen shows without a wash";
    struct Step {
        const char* what;
        std::function<void()> go;
        std::vector<bool> shown;
    };
    // The order matters: each step starts on the screen the one before it ended on, and the
    // buttons clicked exist only there.
    const Step steps[] = {
        {"title to preparation",
         [&] { Click(layers->originalLayer->beginGameButton.get()); },
         {false, true, false}},
        {"preparation to battle",
         [&] { Click(layers->prepareLayer->beginGameButton.get()); },
         {false, false, true}},
        {"back to the title", [&] { layers->ToOriginalLayer(); }, {true, false, false}},
    };
    for (const Step& step : steps) {
        step.go();
        // Checked before the wash has had time to run, since the change of screen must not wait
        // for it.
        EXPECT_EQ(Shown(), step.shown) << step.what << ": the screen is live at once";
        EXPECT_TRUE(wash->node()->activeInHierarchy()) << step.what;
        // A tenth of a second beyond the wash's own length leaves room for whole frames.
        Run(wash->duration + 0.1f);
        EXPECT_FALSE(wash->node()->activeInHierarchy()) << step.what;
        EXPECT_EQ(Shown(), step.shown) << step.what;
    }
    // Works on a copy of the settings in force and changes one field, so the others are applied
    // back as they were. The steps above end on the title, which makes the move to preparation a
    // real change of screen that would otherwise start a wash.
    PlayerSettings reduced = PlayerSettings::Of(*wash->node()->scene());
    reduced.bReduceMotion = true;
    PlayerSettings::Apply(*wash->node()->scene(), reduced);
    layers->ToPrepareLayer();
    EXPECT_FALSE(wash->node()->activeInHierarchy()) << "reduced motion cuts straight";
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(ShellFlow, GenderChoiceTintsTheSealsChangesTheCardAndOutlivesTheRun) {
    Launch("prepare");
    PrepareLayer* prep = layers->prepareLayer.get();
    // Nothing stored yet: male.
    EXPECT_EQ(Tint(prep->maleButton.get()), Color::white());
    EXPECT_EQ(Tint(prep->femaleButton.get()), kGrey);
    EXPECT_EQ(CardPicture(), "card/hero_male");

    Click(prep->femaleButton.get());
    EXPECT_EQ(Tint(prep->femaleButton.get()), Color::white());
    EXPECT_EQ(Tint(prep->maleButton.get()), kGrey);
    EXPECT_EQ(CardPicture(), "card/hero_female");

    engine::Prefs::Open(dir.string());  // what the next launch reads from disk
    // The fallback of -1 tells a missing key apart from a stored choice; the female choice is
    // stored as 1.
    EXPECT_EQ(engine::Prefs::GetInt(SaveController::key_playerGender, -1), 1);
    // From here on prep points into the destroyed scene, so the checks go through layers, which
    // Launch has renewed.
    Launch();
    Click(layers->originalLayer->beginGameButton.get());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Tint(layers->prepareLayer->femaleButton.get()), Color::white());
    EXPECT_EQ(CardPicture(), "card/hero_female");
}

TEST_F(ShellFlow, ExitAsksFirstCancelResumesConfirmReturnsToTheTitle) {
    Launch();
    Click(layers->originalLayer->beginGameButton.get());
    Click(layers->prepareLayer->beginGameButton.get());
    ASSERT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    GameLayer* game = layers->gameLayer.get();
    MapController* map = game->map.get();
    ASSERT_TRUE(map);
    // Longer than the one-second delay of the first track, so the battle music must be playing by
    // now.
    Run(1.2f);
    EXPECT_TRUE(AudioController::instance->bgMusic_battle->isPlaying());

    Click(game->exitButton.get());
    EXPECT_TRUE(map->isPause());
    Run(0.5f);
    ConfirmWindow* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmLabel->text, "离开");
    EXPECT_EQ(dialog->cancelLabel->text, "留下");
    Click(dialog->cancelButton.get());
    // Cancelling has to lift the pause that opening the dialog set, within the same click, or the
    // battle would stand still with no window over it.
    EXPECT_FALSE(map->isPause());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(OpenDialog());

    Click(game->exitButton.get());
    Run(0.5f);
    ASSERT_TRUE(OpenDialog());
    // Looked up afresh, because the first dialog was closed by the cancel above.
    Click(OpenDialog()->confirmButton.get());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // Unlike cancelling, leaving keeps the map paused, so the battle does not run on behind the
    // title.
    EXPECT_TRUE(map->isPause());
    // The title music plays in the same frame: the delay applies only to the first track after
    // start-up.
    EXPECT_TRUE(AudioController::instance->bgMusic_common->isPlaying());
    EXPECT_FALSE(AudioController::instance->bgMusic_battle->isPlaying());
}

TEST_F(ShellFlow, EscapeStepsBackOnEveryScreenOrAsksToLeave) {
    Launch();
    // A key pressed for one frame, as the platform delivers it.
    auto escape = [&] {
        // Press and release each get a BeginFrame of their own. The release matters because
        // without it the key would still be held, and the next call would not be a new press. The
        // half second that follows gives windows time to open or close before they are looked up.
        Input::BeginFrame(*scene);
        Input::InjectKey(engine::KeyCode::Escape, true);
        scene->Tick(kDt);
        Input::BeginFrame(*scene);
        Input::InjectKey(engine::KeyCode::Escape, false);
        Run(0.5f);
    };
    // The title asks to leave the game; Escape again takes the question back.
    escape();
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(OpenDialog()->contentLabel->text, "要离开墨刃吗？");
    escape();
    EXPECT_FALSE(OpenDialog());
    // Taking the question back must not leave a request to quit behind.
    EXPECT_FALSE(ShellWantsQuit());
    // The preparation screen goes back to the title.
    Click(layers->originalLayer->beginGameButton.get());
    ASSERT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    escape();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // A battle asks to leave it; leaving lands on the title.
    Click(layers->originalLayer->beginGameButton.get());
    Click(layers->prepareLayer->beginGameButton.get());
    ASSERT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    escape();
    ASSERT_TRUE(OpenDialog());
    EXPECT_TRUE(layers->gameLayer->map->isPause());
    Click(OpenDialog()->confirmButton.get());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // Leaving the game from the title ends the run.
    escape();
    ASSERT_TRUE(OpenDialog());
    Click(OpenDialog()->confirmButton.get());
    // The same confirm button led to the title from a battle; only from the title does it end the
    // run.
    EXPECT_TRUE(ShellWantsQuit());
}

TEST_F(ShellFlow, EveryClickSoundsAndTheShellWithoutAudioOnlySaysSo) {
    Launch();
    Node* effects = AudioController::instance->tempEffectContainer.get();
    Click(layers->originalLayer->beginGameButton.get());
    // One click makes one copy of the sound, still present after the single tick that Click runs.
    EXPECT_EQ(effects->childCount(), 1);

    // Removes the full shell first, so the bare scene's MainController is the only one. It has no
    // click sound set up, and asking for one must log the message and carry on.
    scene.reset();
    engine::Scene bare;
    auto* main = bare.root()->AddComponent<MainController>();
    main->PlayClickButtonEffect();
    EXPECT_TRUE(log.Contains("共用的按钮点击音效未初始化！"));
}

}  // namespace
