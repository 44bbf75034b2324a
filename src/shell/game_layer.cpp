/*
 * Runs the battle screen. Awake wires the four buttons, and each frame Update turns keyboard and
 * stick input into directions for the map and matches the shop button to the merchant. The two
 * inputs reach the map by different calls: held keys send a direction every frame, the stick only
 * when its direction changes. Button clicks pause the map before opening a window, and the exit
 * dialog's two callbacks decide whether it stays paused.
 */
#include "shell/game_layer.h"

#include <cmath>

#include "data/player_settings.h"
#include "data/string_definition.h"
#include "engine/input/input.h"
#include "kit/widgets/joystick_controller.h"
#include "map/map_controller.h"
#include "shell/audio_controller.h"
#include "shell/layer_controller.h"
#include "shell/main_controller.h"
#include "windows/window_controller.h"

using engine::Input;
using engine::KeyCode;

engine::Vec2 GameLayer_KeyboardListener::KeyDirection(bool w, bool a, bool s, bool d) {
    // Opposite keys do not cancel out: W and S together give y = -1, not 0.
    const float y = s ? -1.f : (w ? 1.f : 0.f);
    const float x = d ? 1.f : (a ? -1.f : 0.f);
    const float length = std::sqrt(x * x + y * y);
    // Keeps diagonals at the length of a straight move: W with D is (1, 1), length about 1.414,
    // and becomes about (0.707, 0.707).
    if (length > 0.00001f) return {x / length, y / length};
    return {0, 0};
}

std::optional<engine::Vec2> GameLayer_KeyboardListener::KeyboardDirection() {
    if (!MainController::instance || !MainController::instance->EnableKeyBoardInput()) return {};
    // Each direction by its letter's position and by its arrow.
    const KeyCode keys[4][2] = {{KeyCode::W, KeyCode::UpArrow},
                                {KeyCode::A, KeyCode::LeftArrow},
                                {KeyCode::S, KeyCode::DownArrow},
                                {KeyCode::D, KeyCode::RightArrow}};
    bool involved = false;
    bool held[4] = {};
    for (int i = 0; i < 4; ++i)
        for (KeyCode k : keys[i]) {
            // A key going up still counts, so the frame of the last release yields (0, 0) instead
            // of nothing. Without it the map would never hear that the keys were let go.
            involved = involved || Input::GetKeyUp(k) || Input::GetKey(k);
            held[i] = held[i] || Input::GetKey(k);
        }
    if (!involved) return {};
    // The rows of keys follow the parameter order W, A, S, D; reordering either one alone would
    // swap directions.
    return KeyDirection(held[0], held[1], held[2], held[3]);
}

engine::Vec2 GameLayer_KeyboardListener::StickDirection(engine::Vec2 stick, float deadZone) {
    const float length = stick.Length();
    // With a dead zone of 0 a centred stick still stops here, which keeps the division below from
    // dividing by zero. Past both limits, how far the stick is pushed no longer matters: the
    // result has length 1.
    if (length <= JoystickController::kCentreLength || length <= deadZone) return {0, 0};
    return stick / length;
}

void GameLayer_KeyboardListener::ListenPad(MapController* map) {
    if (!map) return;
    // The player's dead zone is a share of the joystick's reach; the stick's reach is 1.
    const float deadZone = static_cast<float>(PlayerSettings::Current().joystickDeadZone) / 100.f;
    const engine::Vec2 direction = StickDirection(Input::GetPadStick(), deadZone);
    // Compares with the last direction sent, not with last frame's, so a slow turn adds up until
    // it is large enough to send.
    if ((direction - padDirection_).SqrLength() < JoystickController::kSameDirectionSqr) return;
    padDirection_ = direction;
    map->OnJoystickCallback(direction);
}

void GameLayer_KeyboardListener::ListenKeyboard(MapController* map) {
    if (!map) return;
    if (std::optional<engine::Vec2> direction = KeyboardDirection())
        map->KeyBoardInputDirection(*direction);
}

GameLayer_KeyboardListener* GameLayer::keyboardListener() {
    // Looked up on first use and kept; while none is found, the lookup repeats on the next call.
    if (!keyboardListener_) keyboardListener_ = node()->GetComponent<GameLayer_KeyboardListener>();
    return keyboardListener_.get();
}

void GameLayer::EnterLayer() {
    BaseLayer::EnterLayer();
    if (WindowController* windows = WindowController::instance.get()) {
        windows->CloseRoleWindow();
        windows->CloseSettingWindow();
        windows->CloseShopWindow();
    }
    if (map) map->Init();
    // Comes after the map's Init, so the button reflects the new battle's merchant state.
    RefreshShopButton();
    if (AudioController::instance) AudioController::instance->PlayBgMusic_Battle();
}

void GameLayer::ClickExitButton() {
    // Without the dialog the battle would stay paused for good.
    if (!WindowController::instance) {
        Log("GameLayer: WindowController is not initialised, the exit cannot be confirmed");
        return;
    }
    if (map) map->isPause(true);
    // The callbacks may run after this method has returned, so they hold a Ref and test it before
    // using the map.
    engine::Ref<GameLayer> self(this);
    WindowController::instance->PopConfirmWindow(
        StringDefinition::confirm_window_exit_game_content_text,
        StringDefinition::confirm_window_exit_game_button_confirm_text,
        StringDefinition::confirm_window_exit_game_button_cancel_text,
        [self] {
            if (LayerController::instance) LayerController::instance->ToOriginalLayer();
            if (self && self->map) self->map->isPause(true);
        },
        [self] {
            if (self && self->map) self->map->isPause(false);
        });
}

void GameLayer::ClickSettingButton() {
    // Tested before pausing: with no window to open, the battle must not be left paused. The
    // window receives the map, as nothing here resumes it.
    if (!WindowController::instance || !map) return;
    map->isPause(true);
    WindowController::instance->OpenSettingWindow(map.get());
}

void GameLayer::ClickPlayerButton() {
    if (!WindowController::instance || !map) return;
    map->isPause(true);
    WindowController::instance->OpenRoleWindow(true, map.get(), nullptr);
}

void GameLayer::ClickShopButton() {
    if (!WindowController::instance || !map) return;
    map->isPause(true);
    WindowController::instance->OpenShopWindow(map.get(), nullptr);
}

void GameLayer::RefreshShopButton() {
    if (!shopButton) return;
    const bool waiting = map && map->isMerchantAppeared();
    // Runs every frame, so SetActive is called only on a change. A missing map counts as no
    // merchant and hides the button.
    if (shopButton->node()->activeSelf() != waiting) shopButton->node()->SetActive(waiting);
}

void GameLayer::Awake() {
    engine::Ref<GameLayer> self(this);
    auto bind = [&self](MButton* button, void (GameLayer::*click)()) {
        if (button)
            button->SetClickEvent([self, click] {
                if (self) ((*self).*click)();
            });
    };
    bind(exitButton.get(), &GameLayer::ClickExitButton);
    bind(settingButton.get(), &GameLayer::ClickSettingButton);
    bind(playerButton.get(), &GameLayer::ClickPlayerButton);
    bind(shopButton.get(), &GameLayer::ClickShopButton);
}

void GameLayer::Update(float) {
    if (auto* listener = keyboardListener()) {
        // The keyboard goes first, so when both report in one frame the stick's call reaches the
        // map last.
        listener->ListenKeyboard(map.get());
        listener->ListenPad(map.get());
    }
    RefreshShopButton();
}
