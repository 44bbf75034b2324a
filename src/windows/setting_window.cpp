/*
 * Connects the setting controls to the saved settings and, while its map is valid, to the running
 * battle. Awake binds the buttons once; each Open stores the map and calls Init, which loads the
 * saved state into the switches and hands them their callbacks. A change goes to SaveController
 * and, where the battle needs it, to the map. ArrangeSettingItem lays out the rows that are
 * currently active.
 */
#include "windows/setting_window.h"

#include "data/color_style.h"
#include "data/save_controller.h"
#include "engine/render/image.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

using Size = MapController::Map_View_Size;

void SettingWindow::Awake() {
    engine::Ref<SettingWindow> self(this);
    if (closeButton)
        closeButton->SetClickEvent([self] {
            if (self) self->Close();
        });
    const std::pair<MButton*, Size> zooms[] = {{mapViewButton_superSmall.get(), Size::SuperSmall},
                                               {mapViewButton_small.get(), Size::Small},
                                               {mapViewButton_middle.get(), Size::Middle},
                                               {mapViewButton_large.get(), Size::Large}};
    for (auto [button, size] : zooms)
        if (button)
            button->SetClickEvent([self, value = static_cast<int32_t>(size)] {
                if (self) self->SelectMapView(value);
            });
    BindPlayerSettingRows();
}

void SettingWindow::Open(MapController* map) {
    node()->SetActive(true);
    // Stored before Init, as the switch callbacks handed over there read mapController.
    mapController = map;
    Init();
}

void SettingWindow::Init() {
    engine::Ref<SettingWindow> self(this);
    if (mapViewAdaptiveChangerButton)
        mapViewAdaptiveChangerButton->Init(
            SaveController::isMapViewAdaptive(),
            [self](bool on) {
                if (self) self->OnAdaptiveChanged(on);
            },
            "", "", true);
    if (clickAvatarCheckDetailChangerButton)
        clickAvatarCheckDetailChangerButton->Init(
            SaveController::enableClickAvatarCheckDetail(),
            [self](bool on) {
                if (self) self->OnClickAvatarChanged(on);
            },
            "", "", true);
    if (enterGame_Meet_TooManyEnemy_Probabily_ChangerButton)
        enterGame_Meet_TooManyEnemy_Probabily_ChangerButton->Init(
            SaveController::enterGame_Meet_TooManyEnemy_Probabily_IsOrNot(),
            [self](bool on) {
                if (self) self->OnBacklogChanged(on);
            },
            "", "", true);
    InitPlayerSettings();
}

void SettingWindow::SelectMapView(int32_t viewSize) {
    // With no valid map the size is still saved and the buttons are still repainted; only the live
    // view is skipped.
    if (isComponentValid(mapController)) mapController->MapViewSize(viewSize);
    SaveController::SetMapViewSize(viewSize);
    RefreshMapViewButtons(viewSize);
}

void SettingWindow::RefreshMapViewButtons(int32_t viewSize) {
    const std::pair<engine::Image*, Size> inners[] = {
        {mapViewButtonInner_superSmall.get(), Size::SuperSmall},
        {mapViewButtonInner_small.get(), Size::Small},
        {mapViewButtonInner_middle.get(), Size::Middle},
        {mapViewButtonInner_large.get(), Size::Large}};
    // The matching button turns white and the others gray: for Middle, three are gray. A number
    // that matches no size leaves them all gray.
    for (auto [inner, size] : inners)
        if (inner)
            inner->color =
                static_cast<int32_t>(size) == viewSize ? ColorStyle::white : ColorStyle::gray_102;
}

void SettingWindow::ArrangeSettingItem() {
    if (!settingItemArranger) return;
    std::vector<engine::Ref<Node>> shown;
    // The battle's rows, then the player's own.
    for (Node* row :
         {mapViewAdaptiveToggleContainer.get(), mapViewButtonContainer.get(),
          clickAvatarCheckDetailContainer.get(),
          enterGame_Meet_TooManyEnemy_Probabily_Container.get(), musicVolumeContainer.get(),
          effectsVolumeContainer.get(), muteContainer.get(), reduceMotionContainer.get(),
          textSizeContainer.get(), colourSafeContainer.get(), showFpsContainer.get(),
          joystickDeadZoneContainer.get(), joystickFloatingContainer.get()})
        if (row && row->activeSelf()) shown.emplace_back(row);
    settingItemArranger->nodes = std::move(shown);
    const engine::Vec2 size = settingItemArranger->Refresh();
    // Leaves 200 of extra height beyond the rows: a reported height of 900 gives 1100.
    settingItemArranger->node()->SetSizeWithCurrentAnchors(Node::Axis::Vertical, size.y + 200);
}

void SettingWindow::Close() {
    node()->SetActive(false);
    if (isComponentValid(mapController)) mapController->isPause(false);
}

void SettingWindow::OnAdaptiveChanged(bool bEnable) {
    SaveController::SetMapViewAdaptive(bEnable);
    // The fixed sizes are offered only while adaptive view is off. The row must change before
    // ArrangeSettingItem runs, because that reads its active flag.
    if (mapViewButtonContainer) mapViewButtonContainer->SetActive(!bEnable);
    if (isComponentValid(mapController)) mapController->isMapViewAdaptive(bEnable);
    // Leaving adaptive view brings back the saved fixed size, both on the map and in the button
    // colours.
    if (!bEnable) SelectMapView(SaveController::MapViewSize());
    ArrangeSettingItem();
}

void SettingWindow::OnClickAvatarChanged(bool bEnable) {
    SaveController::SetClickAvatarCheckDetailSetting(bEnable);
    if (isComponentValid(mapController)) mapController->enableClickAvatarToCheckDetail = bEnable;
}

// Only saved: unlike the two switches above, this one passes nothing to the running map.
void SettingWindow::OnBacklogChanged(bool bEnable) {
    SaveController::SetEnterGame_Meet_TooManyEnemy_Probabily(bEnable);
}
