#pragma once
// The one entry point for the battle layer's windows and the two transient dialogs: the confirm
// dialog and the short message. (The modal windows join as they are built.)
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/widgets/base_node.h"

class ConfirmWindow;
class MapController;
class MessageWindow;
class RoleController;

class WindowController : public BaseNode {
    INKBLADE_COMPONENT(WindowController)
  public:
    static inline engine::Ref<WindowController> instance;
    // Where messages appear, over the upper part of the screen.
    static inline engine::Vec2 messagePosition{0, 675};

    engine::Ref<Node> tempWindowContainer;
    engine::Ref<Node> confirmWindowTemplate;
    engine::Ref<Node> tempMessageContainer;
    engine::Ref<MessageWindow> messageWindowTemplate;

    void Init() { instance = this; }
    // A new dialog; nullptr (logged) when the template or its container is missing.
    ConfirmWindow* PopConfirmWindow(const std::string& contentText, const std::string& confirmText,
                                    const std::string& cancelText,
                                    std::function<void()> confirmCallback,
                                    std::function<void()> cancelCallback);
    MessageWindow* PopMessage(const std::string& message);

    // The battle's modal windows, not built yet: each logs that it was asked for and opens
    // nothing, so the map is never paused by a window that cannot unpause it.
    void OpenRoleWindow(bool bPlayer, MapController* map, RoleController* role);
    void OpenSpecialEventWindow(MapController* map);
    void OpenShopWindow(MapController* map, std::function<void()> closeCallback);
    void CloseShopWindow();
    void OpenGameResultWindow(MapController* map, RoleController* r, bool bWin);
    void OpenLevelReduce_TeachingWindow(MapController* map, RoleController* role);

  protected:
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
    bool WantsUpdate() const override { return false; }
};
