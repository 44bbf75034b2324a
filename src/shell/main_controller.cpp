/*
 * Brings the game up and takes its shared hooks down again. Awake publishes the root and the
 * animation speed hook, InitControllers finds each controller below the root and readies it, and
 * Start opens the layer chosen by startLayer. Start depends on LayerController's Init having run,
 * since that sets the instance it uses.
 */
#include "shell/main_controller.h"

#include "data/base_text_asset.h"
#include "kit/anim/base_animation.h"
#include "shell/audio_controller.h"
#include "shell/base_setting.h"
#include "shell/game_animation_controller.h"
#include "shell/layer_controller.h"
#include "data/resource_controller.h"
#include "windows/window_controller.h"

void MainController::Awake() {
    // The instance and the speed hook are set before the base Awake, so whatever that runs can
    // already use them.
    instance = this;
    // The stored UI animation speed reaches the effect components through the kit-wide switch.
    BaseSetting::setUIAnimGroupSpeed = [](float speed) {
        BaseAnimation::SetAnimGroupSpeed(BaseAnimation::Anim_Speed_Group::UI, speed);
    };
    BaseMainController::Awake();
}

void MainController::InitControllers() {
    Node* root = node();
    // A controller that is not found is skipped without a log, and the rest are still set up.
    if (auto* audio = root->GetComponentInDescendants<AudioController>(true)) audio->Init();
    if (auto* tables = root->GetComponentInDescendants<TextAssetController>(true)) tables->Init();
    if (auto* resources = root->GetComponentInDescendants<ResourceController>(true))
        resources->Init();
    if (auto* layers = root->GetComponentInDescendants<LayerController>(true)) layers->Init();
    if (auto* windows = root->GetComponentInDescendants<WindowController>(true))
        WindowController::instance = windows;
    if (auto* pops = root->GetComponentInDescendants<GameAnimationController>(true))
        GameAnimationController::instance = pops;
}

void MainController::Start() {
    BaseMainController::Start();
    LayerController* layers = LayerController::instance.get();
    if (!layers) {
        Log("MainController: no LayerController below the root, nothing to show");
        return;
    }
    switch (startLayer) {
        case Start_Layer::Prepare:
            layers->ToPrepareLayer();
            break;
        case Start_Layer::Game:
            layers->ToGameLayer();
            break;
        default:
            layers->ToOriginalLayer();
            break;
    }
}

void MainController::OnDestroy() {
    // Destroying a root that is no longer the current one must not clear the newer one's instance
    // and hook.
    if (instance.get() == this) {
        instance = nullptr;
        BaseSetting::setUIAnimGroupSpeed = nullptr;
    }
    BaseMainController::OnDestroy();
}
