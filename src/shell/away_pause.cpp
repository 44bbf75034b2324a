/*
 * Listens to the scene's app events and turns leaving into quieter music and, during a live
 * battle, a press of the exit button. Any event that IsLeaving does not accept counts as coming
 * back, which restores the music but leaves the battle as it is. The listener lives from Awake to
 * OnDestroy.
 */
#include "shell/away_pause.h"

#include "engine/core/scene.h"
#include "map/map_controller.h"
#include "shell/audio_controller.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "windows/window_controller.h"

void AwayPause::Awake() {
    if (!node()->scene()) return;
    engine::Ref<AwayPause> self(this);
    listener_ = engine::AppEvents::Of(*node()->scene()).Add([self](engine::AppEvent e) {
        if (self) self->OnAppEvent(e);
    });
}

void AwayPause::OnDestroy() {
    if (listener_ && node()->scene()) engine::AppEvents::Of(*node()->scene()).Remove(listener_);
}

void AwayPause::OnAppEvent(engine::AppEvent e) {
    if (engine::AppEvents::IsLeaving(e))
        PlayerLeft();
    else
        PlayerCameBack();
}

void AwayPause::PlayerLeft() {
    // Done before the battle checks, so the music also falls on layers where there is nothing to
    // pause.
    if (AudioController::instance) AudioController::instance->PlayerAway(true);
    LayerController* layers = LayerController::instance.get();
    if (!layers || !layers->gameLayer || layers->currentLayer.get() != layers->gameLayer.get())
        return;
    MapController* map = layers->gameLayer->map.get();
    // A window or dialog already holds the battle; a finished battle has nothing to pause.
    if (!map || map->isPause() || map->isStop()) return;
    if (WindowController::instance && WindowController::instance->isAnyWindowOpen()) return;
    layers->gameLayer->ClickExitButton();
}

void AwayPause::PlayerCameBack() {
    if (AudioController::instance) AudioController::instance->PlayerAway(false);
}
