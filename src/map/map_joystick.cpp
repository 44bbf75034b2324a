#include "map/map_controller.h"

// The joystick's direction callback is bound here once the widget kit's joystick exists; until
// then the hero is steered by the keyboard and by OnJoystickCallback called directly (the
// autoplay bot does so).
void MapController::BindJoystick() {}
