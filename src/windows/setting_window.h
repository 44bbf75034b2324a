#pragma once
// The settings of a running battle: the adaptive view, the four fixed zooms, tap-to-inspect and
// the enemy backlog kept into the next battle. Each change is stored at once and applied to the
// running map; the backlog is read when the next battle starts.
#include <cstdint>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/changer_button.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/node_arranger.h"

namespace engine {
class Image;
}
class MapController;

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

    void Open(MapController* map);
    void Init();
    void SelectMapView(int32_t viewSize);
    void RefreshMapViewButtons(int32_t viewSize);
    void ArrangeSettingItem();
    void Close();
    void OnAdaptiveChanged(bool bEnable);
    void OnClickAvatarChanged(bool bEnable);
    void OnBacklogChanged(bool bEnable);

    bool isOpen() const { return node() && node()->activeSelf(); }

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
