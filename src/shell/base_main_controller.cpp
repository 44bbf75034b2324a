/*
 * Sets up the running game's root: Awake publishes the instance, applies frame rate and
 * multi-touch, hooks the button click sound and then lets the subclass initialise its controllers.
 * That call comes last so the controllers find the rest in place. OnDestroy undoes the instance
 * and the hook.
 */
#include "shell/base_main_controller.h"

#include "data/base_text_asset.h"
#include "data/string_definition.h"
#include "engine/core/scene.h"
#include "kit/widgets/base_button.h"
#include "shell/audio_controller.h"

void BaseMainController::SetMultiTouchEnable(bool bEnable) {
    bEnableMultiTouch = bEnable;
    BaseButton::bEnableMultiTouch = bEnable;
}

void BaseMainController::PlayClickButtonEffect() {
    // Looked up on the first click and kept, so later clicks skip the search; a failed search is
    // repeated on the next click.
    if (!audioCenter) audioCenter = node()->GetComponentInDescendants<BaseAudioController>(true);
    if (audioCenter)
        audioCenter->PlayEffect_ClickButton();
    else
        Log("共用的按钮点击音效未初始化！");
}

void BaseMainController::EditorInit() {
    if (auto* tables = node()->GetComponentInDescendants<BaseTextAssetController>(true))
        tables->EditorInit();
}

void BaseMainController::TestFunc() {
    for (const auto& name : StringDefinition::effect_name_set)
        Log(name);
}

void BaseMainController::RequestFrameRate() {
    engine::Scene::Current().targetFrameRate = targetFrameRate;
}

void BaseMainController::Awake() {
    instance = this;
    RequestFrameRate();
    SetMultiTouchEnable(bEnableMultiTouch);
    // The widget kit cannot see the root; it reaches the shared click sound through this.
    engine::Ref<BaseMainController> self(this);
    BaseButton::rootPlayClickButtonEffect = [self] {
        if (self) self->PlayClickButtonEffect();
    };
    InitControllers();
}

void BaseMainController::Start() {
    RequestFrameRate();
}

void BaseMainController::OnDestroy() {
    // A root that has already been replaced must leave its successor's instance and hook alone.
    if (instance.get() == this) {
        instance = nullptr;
        BaseButton::rootPlayClickButtonEffect = nullptr;
    }
}
