// Steering: the joystick, the keyboard and the bot reach the hero through these.
#include "kit/widgets/joystick_controller.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

using engine::Vec2;

void MapController::BindJoystick() {
    if (!joystick) return;
    engine::Ref<MapController> self(this);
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
    if (steeringTap) steeringTap(direction);
    playerRole->Move(direction);
}
