#pragma once
// The settings of a running battle: the adaptive view, the four fixed zooms, tap-to-inspect and
// the enemy backlog kept into the next battle. Each change is stored at once and applied to the
// running map; the backlog is read when the next battle starts. Below them, the player's own
// settings (PlayerSettings): each change is put in force at once (the sound, the running
// battle, the windows) and stored.
#include <cstdint>
#include <functional>

#include "data/player_settings.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/changer_button.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/node_arranger.h"

namespace engine {
class Image;
}
class MapController;
class MText;

// A value with a step down and a step up on either side of it.
struct SettingStepper {
    engine::Ref<MButton> down, up;
    engine::Ref<MText> value;
};

class SettingWindow : public BaseNode {
    INKBLADE_COMPONENT(SettingWindow)
  public:
    engine::Ref<MButton> closeButton, maskButton;
    engine::Ref<NodeArranger> settingItemArranger;
    engine::Ref<Node> mapViewAdaptiveToggleContainer;
    engine::Ref<ChangerButton> mapViewAdaptiveChangerButton;
    engine::Ref<Node> mapViewButtonContainer;
    engine::Ref<MButton> mapViewButton_superSmall, mapViewButton_small, mapViewButton_middle,
        mapViewButton_large;
    engine::Ref<engine::Image> mapViewButtonInner_superSmall, mapViewButtonInner_small,
        mapViewButtonInner_middle, mapViewButtonInner_large;
    engine::Ref<Node> clickAvatarCheckDetailContainer;
    engine::Ref<ChangerButton> clickAvatarCheckDetailChangerButton;
    engine::Ref<Node> enterGame_Meet_TooManyEnemy_Probabily_Container;
    engine::Ref<ChangerButton> enterGame_Meet_TooManyEnemy_Probabily_ChangerButton;
    engine::Ref<MapController> mapController;

    // ---- the player's own rows, below the battle's
    engine::Ref<Node> musicVolumeContainer, effectsVolumeContainer, muteContainer,
        reduceMotionContainer, textSizeContainer, colourSafeContainer, showFpsContainer,
        joystickDeadZoneContainer, joystickFloatingContainer;
    SettingStepper musicVolumeStepper, effectsVolumeStepper, joystickDeadZoneStepper;
    engine::Ref<ChangerButton> muteChangerButton, reduceMotionChangerButton,
        colourSafeChangerButton, showFpsChangerButton, joystickFloatingChangerButton;
    // Normal, Large, Larger.
    engine::Ref<MButton> textSizeButtons[3];
    engine::Ref<engine::Image> textSizeButtonInners[3];

    void Open(MapController* map);
    void Init();
    void SelectMapView(int32_t viewSize);
    void RefreshMapViewButtons(int32_t viewSize);
    void ArrangeSettingItem();
    void Close();
    void OnAdaptiveChanged(bool bEnable);
    void OnClickAvatarChanged(bool bEnable);
    void OnBacklogChanged(bool bEnable);

    // Sets the player's rows from the settings in force.
    void InitPlayerSettings();
    // Changes the settings in force by `change`, stores them and refreshes the rows.
    void ChangePlayerSettings(const std::function<void(PlayerSettings&)>& change);
    void StepMusicVolume(int32_t steps);
    void StepEffectsVolume(int32_t steps);
    void StepJoystickDeadZone(int32_t steps);
    void SelectTextSize(PlayerSettings::Text_Size size);
    void RefreshPlayerSettingRows();

    bool isOpen() const { return node() && node()->activeSelf(); }

  protected:
    void Awake() override;
    void BindPlayerSettingRows();
    bool WantsUpdate() const override { return false; }
};
