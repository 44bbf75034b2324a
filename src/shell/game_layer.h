#pragma once
// The battle layer: the map with its exit, setting, hero and shop buttons (the shop's only while
// a merchant waits) and the listener that steers the hero with W, A, S and D (by key position)
// or the arrow keys, and with a game controller's stick.
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/widgets/m_button.h"
#include "shell/base_layer.h"

class MapController;

class GameLayer_KeyboardListener : public BaseNode {
    INKBLADE_COMPONENT(GameLayer_KeyboardListener)
  public:
    // Sends the held keys' direction to the map; once (0, 0) when the last key is released, and
    // nothing at all while no key is involved, so the joystick keeps its say.
    void ListenKeyboard(MapController* map);
    // What ListenKeyboard sends this frame, or nothing.
    static std::optional<engine::Vec2> KeyboardDirection();
    // The unit direction of the held keys (S beats W, D beats A), or (0, 0).
    static engine::Vec2 KeyDirection(bool w, bool a, bool s, bool d);

    // A controller's stick steers through the joystick's own entry of the map: the stick's
    // direction whenever it changes, (0, 0) once when it comes back to rest (inside the
    // player's dead zone), and nothing while it rests, so the screen's joystick keeps its say.
    void ListenPad(MapController* map);
    // The direction a stick stands for with the given dead zone (0..1), or (0, 0).
    static engine::Vec2 StickDirection(engine::Vec2 stick, float deadZone);

  private:
    engine::Vec2 padDirection_;

  protected:
    bool WantsUpdate() const override { return false; }
};

class GameLayer : public BaseLayer {
    INKBLADE_COMPONENT(GameLayer)
  public:
    engine::Ref<MapController> map;
    engine::Ref<MButton> exitButton, settingButton, playerButton, shopButton;

    GameLayer_KeyboardListener* keyboardListener();

    // Shows the layer, closes any window left open, starts a new battle and the battle music.
    void EnterLayer() override;
    // Pauses the battle and asks whether to leave it.
    void ClickExitButton();
    // Each pauses the battle and opens its window over it.
    void ClickSettingButton();
    void ClickPlayerButton();
    void ClickShopButton();
    // Shows the shop button while a merchant waits on the map.
    void RefreshShopButton();

  protected:
    void Awake() override;
    void Update(float dt) override;

  private:
    engine::Ref<GameLayer_KeyboardListener> keyboardListener_;
};
