#include "windows/window_controller.h"

#include "kit/anim/effect_common.h"
#include "windows/confirm_window.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/message_window.h"
#include "windows/role_window.h"
#include "windows/setting_window.h"
#include "windows/shop_window.h"
#include "windows/special_event_window.h"

namespace {
// A window that is missing is logged; nothing pauses the map without a window to resume it.
template <class W>
W* Have(const engine::Ref<W>& window, const char* what) {
    if (!window) BaseNode::Log(std::string("WindowController: no ") + what);
    return window.get();
}
}  // namespace

void WindowController::OpenSettingWindow(MapController* map) {
    if (auto* w = Have(settingWindow, "setting window")) w->Open(map);
}
void WindowController::CloseSettingWindow() {
    if (settingWindow && settingWindow->isOpen()) settingWindow->Close();
}

void WindowController::OpenRoleWindow(bool bPlayer, MapController* map, RoleController* role) {
    if (auto* w = Have(roleWindow, "role window")) w->Open_Common(bPlayer, map, role);
}
void WindowController::CloseRoleWindow() {
    if (roleWindow && roleWindow->isOpen()) roleWindow->Close();
}

void WindowController::OpenShopWindow(MapController* map, std::function<void()> closeCallback) {
    if (auto* w = Have(shopWindow, "shop window")) w->Open(map, std::move(closeCallback));
}
void WindowController::CloseShopWindow() {
    if (shopWindow && shopWindow->isOpen()) shopWindow->Close();
}

void WindowController::OpenSpecialEventWindow(MapController* map) {
    if (auto* w = Have(specialEventWindow, "special event window")) w->Open(map);
}

void WindowController::OpenGameResultWindow(MapController* map, RoleController* r, bool bWin) {
    if (auto* w = Have(roleWindow, "role window for the result")) w->Open_EndGame(map, r, bWin);
}

void WindowController::OpenLevelReduce_TeachingWindow(MapController* map, RoleController* role) {
    if (auto* w = Have(levelReduceTeachingWindow, "level-reduction lesson")) w->Open(map, role);
}

ConfirmWindow* WindowController::PopConfirmWindow(const std::string& contentText,
                                                  const std::string& confirmText,
                                                  const std::string& cancelText,
                                                  std::function<void()> confirmCallback,
                                                  std::function<void()> cancelCallback) {
    if (!confirmWindowTemplate || !tempWindowContainer) {
        Log("WindowController: no confirm dialog template or container for '" + contentText + "'");
        return nullptr;
    }
    Node* copy = CloneNode(confirmWindowTemplate.get(), tempWindowContainer.get());
    auto* window = copy->GetComponent<ConfirmWindow>();
    if (!window) {
        Log("WindowController: the confirm dialog template has no ConfirmWindow");
        kit::anim::DestroyAtFrameEnd(copy);
        return nullptr;
    }
    window->Open(contentText, confirmText, cancelText, std::move(confirmCallback),
                 std::move(cancelCallback));
    return window;
}

MessageWindow* WindowController::PopMessage(const std::string& message) {
    if (!messageWindowTemplate) {
        Log("WindowController: no message template for '" + message + "'");
        return nullptr;
    }
    return messageWindowTemplate->Pop(message, messagePosition, tempMessageContainer.get());
}

ConfirmWindow* WindowController::TopDialog() const {
    Node* c = tempWindowContainer.get();
    if (!c) return nullptr;
    for (int i = c->childCount() - 1; i >= 0; --i) {
        Node* n = c->GetChild(i);
        if (!n->activeSelf()) continue;  // closed, gone at the end of the frame
        if (auto* w = n->GetComponent<ConfirmWindow>()) return w;
    }
    return nullptr;
}

bool WindowController::isAnyWindowOpen() const {
    if (TopDialog()) return true;
    return (roleWindow && roleWindow->isOpen()) || (shopWindow && shopWindow->isOpen()) ||
           (settingWindow && settingWindow->isOpen()) ||
           (specialEventWindow && specialEventWindow->isOpen()) ||
           (levelReduceTeachingWindow && levelReduceTeachingWindow->isOpen());
}

bool WindowController::CloseTopmostWindow() {
    if (ConfirmWindow* dialog = TopDialog()) {
        if (dialog->cancelButton && dialog->cancelButton->node()->activeSelf())
            dialog->ClickCancelButton();
        else
            dialog->ClickConfirmButton();
        return true;
    }
    // The windows that must be answered keep Escape from reaching anything below them.
    if (specialEventWindow && specialEventWindow->isOpen()) return true;
    if (levelReduceTeachingWindow && levelReduceTeachingWindow->isOpen()) {
        levelReduceTeachingWindow->ClickCheckButton();
        return true;
    }
    if (roleWindow && roleWindow->isOpen()) {
        if (!roleWindow->isEndGame()) roleWindow->Close();
        return true;
    }
    if (shopWindow && shopWindow->isOpen()) {
        shopWindow->Close();
        return true;
    }
    if (settingWindow && settingWindow->isOpen()) {
        settingWindow->Close();
        return true;
    }
    return false;
}

bool WindowController::PressConfirmButton() {
    if (ConfirmWindow* dialog = TopDialog()) {
        dialog->ClickConfirmButton();
        return true;
    }
    if (levelReduceTeachingWindow && levelReduceTeachingWindow->isOpen()) {
        levelReduceTeachingWindow->ClickCheckButton();
        return true;
    }
    return false;
}
