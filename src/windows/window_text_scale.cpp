// The player's text size on the windows: the whole frame grows, so its layout holds.
#include <algorithm>

#include "data/player_settings.h"
#include "engine/core/scene.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/role_window.h"
#include "windows/setting_window.h"
#include "windows/shop_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

namespace {
// A frame is scaled about its centre; it keeps a margin inside the design canvas.
void ScaleFrame(engine::Node* frame, float k) {
    if (!frame) return;
    const engine::Vec2 size = frame->size();
    // The wish is k, lowered to what the canvas allows and then raised to at least 1. With k at
    // 1.3, a frame with room for 1.1 gets 1.1, and one with room for only 0.9 stays at 1.
    float fit = k;
    // A size of 0 sets no limit and would otherwise be a divisor.
    if (size.x > 0) fit = std::min(fit, engine::Scene::kDesignWidth * 0.98f / size.x);
    if (size.y > 0) fit = std::min(fit, engine::Scene::kDesignHeight * 0.96f / size.y);
    fit = std::max(1.f, fit);
    // The scale is set, not multiplied, so repeated calls do not add up.
    frame->localScale = {fit, fit, 1};
}
}  // namespace

void WindowController::Awake() {
    if (!node()->scene()) return;
    engine::Ref<WindowController> self(this);
    // The id is kept for OnDestroy, where 0 means that no listener was added.
    settingsListener_ = PlayerSettings::Changed(*node()->scene()).Add([self] {
        if (self) self->ApplyTextScale();
    });
    ApplyTextScale();
}

void WindowController::OnDestroy() {
    if (settingsListener_ && node()->scene())
        PlayerSettings::Changed(*node()->scene()).Remove(settingsListener_);
    // Another controller may have taken over `instance` by now; only its current holder clears it.
    if (instance.get() == this) instance = nullptr;
}

void WindowController::ApplyTextScale() {
    engine::Scene* scene = node()->scene();
    const float k = (scene ? PlayerSettings::Of(*scene) : PlayerSettings::Current()).TextScale();
    const BaseNode* windows[] = {settingWindow.get(), roleWindow.get(), shopWindow.get(),
                                 specialEventWindow.get(), levelReduceTeachingWindow.get()};
    for (const BaseNode* w : windows)
        if (w) ScaleFrame(w->node()->Find("Frame"), k);
    // Scaling the containers also covers dialogs put into them later.
    for (Node* container : {tempWindowContainer.get(), tempMessageContainer.get()})
        if (container) container->localScale = {k, k, 1};
}
