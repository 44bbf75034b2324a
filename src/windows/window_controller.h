#pragma once
// The one entry point for the battle layer's windows and the two transient dialogs: the confirm
// dialog and the short message. The modal windows live for the whole battle layer on their own
// nodes, hidden while closed, so a closed window costs a frame nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/button_focus.h"

class ConfirmWindow;
class LevelReduceTeachingWindow;
class MapController;
class MButton;
class MessageWindow;
class RoleController;
class RoleWindow;
class SettingWindow;
class ShopWindow;
class SpecialEventWindow;

class WindowController : public BaseNode {
    INKBLADE_COMPONENT(WindowController)
  public:
    static inline engine::Ref<WindowController> instance;
    // Where messages appear, over the upper part of the screen.
    static inline engine::Vec2 messagePosition{0, 675};

    engine::Ref<SettingWindow> settingWindow;
    engine::Ref<RoleWindow> roleWindow;
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<SpecialEventWindow> specialEventWindow;
    engine::Ref<LevelReduceTeachingWindow> levelReduceTeachingWindow;
    engine::Ref<Node> tempWindowContainer;
    engine::Ref<Node> confirmWindowTemplate;
    engine::Ref<Node> tempMessageContainer;
    engine::Ref<MessageWindow> messageWindowTemplate;

    void Init() { instance = this; }

    // The player's text size on every window and dialog: each window's frame (and the dialogs'
    // containers) grows by the one text scale, as far as the canvas has room. Runs when the
    // controller wakes and whenever the settings change.
    void ApplyTextScale();

    void OpenSettingWindow(MapController* map);
    void CloseSettingWindow();
    void OpenRoleWindow(bool bPlayer, MapController* map, RoleController* role);
    void CloseRoleWindow();
    void OpenShopWindow(MapController* map, std::function<void()> closeCallback);
    void CloseShopWindow();
    void OpenSpecialEventWindow(MapController* map);
    void OpenGameResultWindow(MapController* map, RoleController* r, bool bWin);
    void OpenLevelReduce_TeachingWindow(MapController* map, RoleController* role);

    // A new dialog; nullptr (logged) when the template or its container is missing.
    ConfirmWindow* PopConfirmWindow(const std::string& contentText, const std::string& confirmText,
                                    const std::string& cancelText,
                                    std::function<void()> confirmCallback,
                                    std::function<void()> cancelCallback);
    MessageWindow* PopMessage(const std::string& message);

    // ---- keys a desktop player expects
    // Whether a dialog or a modal window stands.
    bool isAnyWindowOpen() const;
    // Escape: the newest dialog is cancelled, else the topmost window that may be left closes
    // (the lesson leads on to the hero's window). The special event and the result screen wait
    // for their own answers. True when Escape was used up.
    bool CloseTopmostWindow();
    // Enter: the newest dialog's confirming button, or the lesson's button. True when used.
    bool PressConfirmButton();

    // ---- a controller's focus: the buttons of the topmost dialog or window, one of them
    // focused (drawn a little larger); a dialog starts on its confirming button.
    // The buttons the focus moves over, in the topmost dialog or window (empty: none open).
    std::vector<MButton*> FocusableButtons() const;
    MButton* FocusedButton();
    // Steps the focus by `steps` through FocusableButtons, round at the ends.
    void MoveFocus(int32_t steps);
    // Clicks the focused button; false when nothing is open.
    bool PressFocusedButton();
    // Drops the focus (its button back to its size), as when every window has closed.
    void ClearFocus();

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

  private:
    ConfirmWindow* TopDialog() const;
    // The node of the topmost dialog or open window, or nullptr.
    Node* TopWindowNode() const;
    MButton* FocusStart() const;
    uint64_t settingsListener_ = 0;
    ButtonFocus focus_;
};
