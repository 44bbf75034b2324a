// The battle's place-name banner goes through the shell's pop-up service. The map only knows its
// seam; the authored scene joins the two. The service is looked up when the banner is due, so a
// battle built without the shell (tests, benchmarks) simply shows none.
#include "map/battle_seams.h"
#include "scene/battle_scene.h"
#include "shell/game_animation_controller.h"

void BindBattlePopUps() {
    // A binding the shell made itself stays.
    if (!BattleSeams::popTextPlaceName)
        BattleSeams::popTextPlaceName = [](const std::string& mainName, const std::string& subName,
                                           engine::Node* container) {
            if (GameAnimationController* pops = GameAnimationController::instance.get())
                pops->PopText_PlaceName(mainName, subName, container);
        };
}
