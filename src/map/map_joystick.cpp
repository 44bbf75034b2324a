#include "kit/widgets/joystick_controller.h"
#include "map/map_controller.h"

void MapController::BindJoystick() {
    if (!joystick) return;
    engine::Ref<MapController> self(this);
    joystick->SetCenterMovedCallack([self](engine::Vec2 direction) {
        if (self) self->OnJoystickCallback(direction);
    });
}
