/*
 * Assembles the game's node tree in code and then switches it on. CreateShellRoot makes an
 * inactive root; BuildShellScene hangs the controllers, layers, pop-ups, windows and overlays
 * below it, wires their references, applies the start options and activates the root near the end.
 * Build order doubles as drawing order, so a later child of the root covers an earlier one.
 * MainController also carries the quit request that ShellWantsQuit reads.
 */
#include "scene/shell_scene.h"

#include "engine/render/image.h"
#include "shell/screen_transition.h"

#include "data/resource_controller.h"
#include "data/save_controller.h"
#include "engine/core/scene.h"
#include "kit/widgets/m_text.h"
#include "map/map_controller.h"
#include "scene/autoplay_windows.h"
#include "scene/battle_figures_probe.h"
#include "scene/battle_scene.h"
#include "scene/game_flags.h"
#include "scene/shell_builders.h"
#include "scene/shell_parts.h"
#include "scene/skills_showcase.h"
#include "scene/window_scenes.h"
#include "shell/away_pause.h"
#include "shell/base_setting.h"
#include "shell/fps_readout.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/main_controller.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "shell/shell_keys.h"

using engine::Node;

namespace {
// The frame-rate readout in the lower-left corner, over everything and clear of the HUD.
void BuildFpsReadout(Node* root) {
    // The component sits on the outer node and only the label's node starts hidden, so hiding the
    // text leaves the component's own node active.
    Node* n = shell_parts::Stretch(root, "FpsReadout");
    // Offsets run from the centre of a 1080 by 1920 canvas: the label's centre lands at (-430,
    // -920), so its box starts 10 units from the left edge and 16 from the bottom.
    Node* corner = shell_parts::Centred(n, "Label", {-540 + 110, -960 + 40}, {200, 48});
    corner->SetActive(false);
    MText* label = shell_parts::Label(corner, "", 30, shell_parts::kInkWash, false, true);
    n->AddComponentWith<FpsReadout>([&](FpsReadout& f) { f.label = label; });
}
}  // namespace

// `keyboard` keeps its default of true and `attachInput` stays empty; a caller that wants them
// otherwise sets them on the result.
ShellOptions ShellOptionsFrom(const GameFlags& flags) {
    ShellOptions o;
    o.startScene = flags.scene;
    o.autoplay = flags.autoplay;
    o.careless = flags.careless;
    o.figures = flags.figures;
    return o;
}

namespace {
ScreenTransition* BuildScreenTransition(Node* root) {
    Node* n = shell_parts::Stretch(root, "ScreenTransition");
    auto* t = n->AddComponent<ScreenTransition>();
    auto image = [](Node* at, engine::Color color) {
        auto* img = at->AddComponent<engine::Image>();
        img->color = color;
        img->raycastTarget = false;  // the new screen answers taps at once
        return img;
    };
    // Same bytes as shell_parts::kPaper, and the wash below matches kInkWash, so a palette change
    // has to reach both places.
    t->paper = image(shell_parts::Stretch(n, "Paper"), engine::Color::FromBytes(0xEF, 0xE8, 0xD8));
    Node* drop = n->CreateChild("Wash");
    drop->sizeDelta = {2200, 2200};
    engine::Image* wash = image(drop, engine::Color::FromBytes(0x5A, 0x54, 0x4B));
    wash->sprite = "ui/fog";
    t->wash = wash;
    return t;
}
}  // namespace

// False as well while no MainController exists.
bool ShellWantsQuit() {
    return MainController::instance && MainController::instance->bQuitAsked;
}

Node* CreateShellRoot(engine::Scene& scene) {
    Node* root = shell_parts::Stretch(scene.root(), "Main");
    root->SetActive(false);
    return root;
}

MainController* BuildShellScene(Node* root, const ShellOptions& options) {
    // The root controller comes first: activating the root wakes it before everything below.
    auto* main = root->AddComponent<MainController>();
    main->bEnableKeyBoardInput = options.keyboard;
    main->bEnableMultiTouch = false;
    // An empty, "title" or unknown name matches neither test and leaves startLayer at its own
    // default. The showcase and the window scenes need a battle beneath them, so they start in
    // Game.
    if (options.startScene == "prepare") main->startLayer = MainController::Start_Layer::Prepare;
    if (options.startScene == "battle" || options.startScene == "skills" ||
        IsWindowScene(options.startScene))
        main->startLayer = MainController::Start_Layer::Game;
    root->AddComponent<BaseSetting>();

    BuildAudio(root);
    root->CreateChild("ResourceController")->AddComponent<ResourceController>();

    Node* layersNode = shell_parts::Stretch(root, "Layers");
    auto* layers = layersNode->AddComponent<LayerController>();
    layersNode->AddComponent<ShellKeyListener>();
    layersNode->AddComponent<AwayPause>();
    layers->originalLayer = BuildTitleLayer(layersNode);
    layers->prepareLayer = BuildPrepareLayer(layersNode);
    GameLayer* game = BuildGameLayer(layersNode);
    layers->gameLayer = game;

    BuildPopUps(root);
    // Last, so dialogs and messages cover every layer.
    BuildWindows(root);
    BuildFpsReadout(root);
    // Over everything, while a screen is entered.
    layers->transition = BuildScreenTransition(root);

    // The bot, the input hook, the figures and the showcase each need the battle map and are
    // silently skipped without one. They are attached while the root is still inactive, so a hook
    // must not count on components having woken.
    if (options.autoplay && game && game->map) {
        EnableAutoplay(game->map.get(), options.careless);
        EnableAutoplayWindows(root);
    }
    if (options.attachInput && game && game->map) options.attachInput(root, game->map.get());
    if (options.figures && game && game->map) WatchBattleFigures(game->map.get());
    if (options.startScene == "skills" && game && game->map) EnableSkillsShowcase(game->map.get());
    StartAtWindow(root, options.startScene);
    root->SetActive(true);
    // The player's settings, once everything that follows them listens.
    PlayerSettings::Apply(*root->scene(), SaveController::LoadPlayerSettings());
    return main;
}
