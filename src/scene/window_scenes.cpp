// Developer starts that open one window over a fresh battle, so each can be looked at and
// screenshotted without playing up to it.
#include "scene/window_scenes.h"

#include <array>

#include "engine/core/node.h"
#include "kit/tools/base_node.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "shell/game_layer.h"
#include "shell/layer_controller.h"
#include "windows/window_controller.h"

namespace {
// Each name needs its own branch in WindowSceneStarter::Open. A name listed here without one would
// pass IsWindowScene, pause the battle and open nothing.
constexpr std::array<const char*, 8> kScenes = {"role",  "enemy",  "shop",       "setting",
                                                "event", "lesson", "result-win", "result-lose"};

// Opens its window once the battle has run a moment (the first crowd has come in), then goes.
class WindowSceneStarter : public BaseNode {
    INKBLADE_COMPONENT(WindowSceneStarter)
  public:
    std::string scene;
    float after = 1.0f;

  protected:
    void Update(float dt) override {
        elapsed_ += dt;
        // With `after` at 1 and frames of 0.25 s, the fourth Update brings the sum to 1.0 and
        // opens the window.
        if (elapsed_ < after) return;
        Open();
        // There is one attempt: the starter switches itself off even when Open found no battle and
        // only logged.
        enabled(false);
    }

  private:
    void Open() {
        LayerController* layers = LayerController::instance.get();
        WindowController* windows = WindowController::instance.get();
        // Each link is tested, so a shell without its layers or map ends in the log line below
        // instead of a null dereference.
        MapController* map = layers && layers->gameLayer ? layers->gameLayer->map.get() : nullptr;
        if (!windows || !map) {
            Log("WindowSceneStarter: no battle to open '" + scene + "' over");
            return;
        }
        RoleController* hero = map->PlayerRole();
        if (scene == "result-win" || scene == "result-lose") {
            // A result belongs to a finished battle, so the map is stopped, not paused, before the
            // window opens.
            map->isStop(true);
            windows->OpenGameResultWindow(map, hero, scene == "result-win");
            return;
        }
        if (scene == "event") {
            windows->OpenSpecialEventWindow(map);
            return;
        }
        if (scene == "lesson") {
            windows->OpenLevelReduce_TeachingWindow(map, hero);
            return;
        }
        // Only role, enemy, shop and setting reach this pause; the event and lesson branches
        // return above without setting it.
        map->isPause(true);
        if (scene == "role") {
            windows->OpenRoleWindow(true, map, nullptr);
        } else if (scene == "enemy") {
            // Stays null, and is passed on as null, when the map holds no role other than the
            // player's.
            RoleController* enemy = nullptr;
            for (const auto& r : map->roles)
                if (r && !r->bPlayer) {
                    enemy = r.get();
                    break;
                }
            windows->OpenRoleWindow(false, map, enemy);
        } else if (scene == "shop") {
            // A purse that buys some of the goods and not others.
            if (hero && hero->attribute()) hero->attribute()->Money(700);
            windows->OpenShopWindow(map, nullptr);
        } else if (scene == "setting") {
            windows->OpenSettingWindow(map);
        }
    }
    float elapsed_ = 0;
};
}  // namespace

bool IsWindowScene(const std::string& name) {
    for (const char* s : kScenes)
        if (name == s) return true;
    return false;
}

void StartAtWindow(engine::Node* root, const std::string& name) {
    // Matching is exact, so "Shop" is not "shop"; an unknown name adds nothing and logs nothing.
    if (!root || !IsWindowScene(name)) return;
    // The name is copied into the component, which reads it after this call has returned.
    root->CreateChild("WindowSceneStarter")
        ->AddComponentWith<WindowSceneStarter>([&](WindowSceneStarter& s) { s.scene = name; });
}
