/*
 * Reports the running game's state as one JSON object, built afresh on each call. Screen and hero
 * come from components found under the scene's root, the gender from the save data and the held
 * pointers from the input.
 */
#include "scene/web_state.h"

#include <fmt/format.h>

#include "data/save_controller.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "shell/original_layer.h"
#include "shell/prepare_layer.h"

std::string WebStateJson(const engine::Scene& scene) {
    const char* screen = "none";
    auto* layers = scene.root()->GetComponentInChildren<LayerController>(true);
    if (layers && layers->currentLayer) {
        const BaseLayer* current = layers->currentLayer.get();
        if (current == static_cast<const BaseLayer*>(layers->originalLayer.get())) screen = "title";
        if (current == static_cast<const BaseLayer*>(layers->prepareLayer.get()))
            screen = "prepare";
        if (current == static_cast<const BaseLayer*>(layers->gameLayer.get())) screen = "battle";
    }
    std::string hero = "null";
    // Inactive nodes are left out here, unlike in the layer search above, so a map that is
    // switched off gives a null hero.
    if (auto* map = scene.root()->GetComponentInChildren<MapController>(false))
        if (map->isPlayerRole_Exists()) {
            engine::Vec2 p = map->PlayerRole()->position();
            hero = fmt::format("[{:.2f},{:.2f}]", p.x, p.y);
        }
    // The pointers held down (0 the mouse, fingers from 1), to tell a lost lift in a test.
    std::string down;
    for (int32_t id = 0; id < 6; ++id)
        if (engine::Input::IsPointerDown(id)) {
            if (!down.empty()) down += ',';
            down += std::to_string(id);
        }
    // Doubled braces print as single ones. A hero at (1, 2) with pointers 0 and 1 held gives
    // "hero":[1.00,2.00] and "down":[0,1].
    return fmt::format(R"({{"screen":"{}","time":{:.3f},"hero":{},"gender":{},"down":[{}]}})",
                       screen, scene.time(), hero, static_cast<int>(SaveController::GetGender()),
                       down);
}
