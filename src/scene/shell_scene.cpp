#include "scene/shell_scene.h"

#include "data/resource_controller.h"
#include "engine/core/scene.h"
#include "map/map_controller.h"
#include "scene/autoplay_windows.h"
#include "scene/battle_figures_probe.h"
#include "scene/battle_scene.h"
#include "scene/game_flags.h"
#include "scene/shell_builders.h"
#include "scene/shell_parts.h"
#include "scene/skills_showcase.h"
#include "scene/window_scenes.h"
#include "shell/base_setting.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/main_controller.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"
#include "shell/shell_keys.h"

using engine::Node;

ShellOptions ShellOptionsFrom(const GameFlags& flags) {
    ShellOptions o;
    o.startScene = flags.scene;
    o.autoplay = flags.autoplay;
    o.careless = flags.careless;
    o.figures = flags.figures;
    return o;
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
    layers->originalLayer = BuildTitleLayer(layersNode);
    layers->prepareLayer = BuildPrepareLayer(layersNode);
    GameLayer* game = BuildGameLayer(layersNode);
    layers->gameLayer = game;

    BuildPopUps(root);
    // Last, so dialogs and messages cover every layer.
    BuildWindows(root);

    if (options.autoplay && game && game->map) {
        EnableAutoplay(game->map.get(), options.careless);
        EnableAutoplayWindows(root);
    }
    if (options.figures && game && game->map) WatchBattleFigures(game->map.get());
    if (options.startScene == "skills" && game && game->map) EnableSkillsShowcase(game->map.get());
    StartAtWindow(root, options.startScene);
    root->SetActive(true);
    return main;
}
