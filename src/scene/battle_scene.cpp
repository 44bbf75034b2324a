// Stand-ins until the battle work lands: a bare map node under the battle layer and the
// joystick's place, so the shell can be built, run and tested around them.
#include "scene/battle_scene.h"

#include "engine/core/node.h"
#include "map/map_controller.h"

MapController* BuildBattleLayer(engine::Node* gameLayerNode) {
    if (!gameLayerNode) return nullptr;
    engine::Node* mapNode = gameLayerNode->CreateChild("Map");
    mapNode->sizeDelta = {3240, 5760};
    auto* map = mapNode->AddComponent<MapController>();
    MapController::instance = map;
    engine::Node* joystickPanel = gameLayerNode->CreateChild("JoystickPanel");
    joystickPanel->anchorMin = {0, 0};
    joystickPanel->anchorMax = {1, 1};
    joystickPanel->sizeDelta = {0, 0};
    return map;
}

void EnableAutoplay(MapController*) {}

std::string BattleStatsText() {
    return {};
}
