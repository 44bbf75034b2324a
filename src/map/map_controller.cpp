#include "map/map_controller.h"

void MapController::Init() {}
void MapController::isPause(bool value) { bPause = value; }
void MapController::isStop(bool value) { bStop = value; }
bool MapController::isPlayerRole_Exists() const { return false; }
void MapController::KeyBoardInputDirection(engine::Vec2) {}
