// Steering: the joystick, the keyboard, a controller and the bot reach the hero through these.
#include "data/player_settings.h"
#include "engine/core/scene.h"
#include "kit/widgets/joystick_controller.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

using engine::Vec2;

void MapController::BindJoystick() {
    if (!joystick) return;
    engine::Ref<MapController> self(this);
    // The callback holds a handle, not a bare this, so a joystick that outlives the map calls it
    // without effect.
    joystick->SetCenterMovedCallack([self](engine::Vec2 direction) {
        if (self) self->OnJoystickCallback(direction);
    });
}

void MapController::OnJoystickCallback(Vec2 direction) {
    if (isPlayerRole_Exists()) SetPlayerRoleMove(direction);
}

void MapController::KeyBoardInputDirection(Vec2 direction) {
    if (isPlayerRole_Exists() && enableKeyBoardInput) SetPlayerRoleMove(direction);
}

void MapController::SetPlayerRoleMove(Vec2 direction) {
    if (!playerRole) return;
    // The tap is given the direction before the hero moves, whether it came from the joystick or
    // the keyboard.
    if (steeringTap) steeringTap(direction);
    playerRole->Move(direction);
}

void MapController::ApplyPlayerSettings() {
    engine::Scene* scene = node()->scene();
    const PlayerSettings& s = scene ? PlayerSettings::Of(*scene) : PlayerSettings::Current();
    if (joystick) {
        // The setting is a percentage: 15 becomes a ratio of 0.15.
        joystick->deadZoneRatio = static_cast<float>(s.joystickDeadZone) / 100.f;
        joystick->SetFloating(s.bJoystickFloating);
    }
    ForEachRole([](RoleController* r) { r->RefreshAttackAreaCircleColor(); });
}

void MapController::ListenToPlayerSettings() {
    // Registers once. Without a scene nothing is bound or applied, so a later call can still do
    // it. The final apply covers settings made before the listener existed.
    if (settingsListener_ || !node()->scene()) return;
    engine::Ref<MapController> self(this);
    settingsListener_ = PlayerSettings::Changed(*node()->scene()).Add([self] {
        if (self) self->ApplyPlayerSettings();
    });
    ApplyPlayerSettings();
}

void MapController::OnDestroy() {
    if (settingsListener_ && node()->scene())
        PlayerSettings::Changed(*node()->scene()).Remove(settingsListener_);
    // This listener captured a bare this, so leaving it on the scene would call into a destroyed
    // map.
    if (drawScene_) drawScene_->beforeDraw.Remove(drawListener_);
    drawScene_ = nullptr;
}
