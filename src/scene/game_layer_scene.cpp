// The battle layer: the map and its HUD (the battle work builds them), the joystick over the
// whole screen and the exit, setting, hero and shop buttons above it.
#include "engine/render/canvas_group.h"
#include "kit/widgets/drag_panel.h"
#include "kit/widgets/joystick_controller.h"
#include "kit/widgets/joystick_panel.h"
#include "map/map_controller.h"
#include "scene/battle_scene.h"
#include "scene/shell_builders.h"
#include "scene/shell_parts.h"
#include "shell/game_layer.h"

using engine::Node;
using namespace shell_parts;

namespace {
JoystickController* Joystick(Node* layer) {
    // The map leaves the panel's place in its drawing order; the shell fills it.
    Node* panel = layer->Find("JoystickPanel");
    if (!panel) panel = Stretch(layer, "JoystickPanel");
    // Invisible, but the whole screen takes the drags.
    Flat(panel, engine::Color::clear(), true);
    panel->AddComponent<MDragPanel>();
    Node* stick = Centred(panel, "Joystick", {0, 0}, {256, 256});
    Picture(stick, "ui/joystick_base");
    Node* knob = Centred(stick, "Knob", {0, 0}, {128, 128});
    Picture(knob, "ui/joystick_knob");
    auto* joystick = stick->AddComponentWith<JoystickController>(
        [&](JoystickController& j) { j.centerIcon = knob; });
    // Faint while a fixed joystick rests.
    stick->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // Shown where a drag begins.
    stick->SetActive(false);
    panel->AddComponentWith<JoystickPanel>([&](JoystickPanel& p) { p.joystick = joystick; });
    return joystick;
}
}  // namespace

GameLayer* BuildGameLayer(Node* parent) {
    Node* n = Stretch(parent, "GameLayer");
    auto* layer = n->AddComponent<GameLayer>();
    n->AddComponent<GameLayer_KeyboardListener>();
    Flat(Stretch(n, "Ground"), kPaperShade);
    MapController* map = BuildBattleLayer(n);
    layer->map = map;
    JoystickController* joystick = Joystick(n);
    if (map) map->joystick = joystick;

    MButton* exit = InkButton(n, "ExitButton", {0, -72}, {180, 88}, "退出", 42);
    Node* e = exit->node();
    e->anchorMin = e->anchorMax = {0.5f, 1};
    layer->exitButton = exit;

    // Down the right edge, under the money line.
    auto side = [n](const char* name, float y, const char* word) {
        MButton* b = SealButton(n, name, {-96, y}, {150, 96}, word, 40);
        b->node()->anchorMin = b->node()->anchorMax = {1, 1};
        return b;
    };
    layer->settingButton = side("SettingButton", -170, "设置");
    layer->playerButton = side("PlayerButton", -286, "角色");
    layer->shopButton = side("ShopButton", -402, "商店");
    layer->shopButton->node()->SetActive(false);
    return layer;
}
