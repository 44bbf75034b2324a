/*
 * Creates the two transient dialogs from templates. A confirm dialog is cloned into its container
 * and opened with the caller's texts and callbacks, while a message is left to the template's own
 * Pop, which gets the shared position and container. When a template is missing, both log the text
 * they could not show and return nullptr, so a caller must test the result before using it.
 */
#include "windows/window_controller.h"

#include "kit/anim/effect_common.h"
#include "windows/confirm_window.h"
#include "windows/message_window.h"

ConfirmWindow* WindowController::PopConfirmWindow(const std::string& contentText,
                                                  const std::string& confirmText,
                                                  const std::string& cancelText,
                                                  std::function<void()> confirmCallback,
                                                  std::function<void()> cancelCallback) {
    if (!confirmWindowTemplate || !tempWindowContainer) {
        Log("WindowController: no confirm dialog template or container for '" + contentText + "'");
        return nullptr;
    }
    // Cloning leaves the template untouched, so several dialogs can stand in the container at
    // once, each with its own callbacks.
    Node* copy = CloneNode(confirmWindowTemplate.get(), tempWindowContainer.get());
    auto* window = copy->GetComponent<ConfirmWindow>();
    if (!window) {
        Log("WindowController: the confirm dialog template has no ConfirmWindow");
        // The copy already hangs in the container, so it has to be removed again, or a dialog that
        // was never opened would remain there.
        kit::anim::DestroyAtFrameEnd(copy);
        return nullptr;
    }
    // The callbacks are moved into the window, so they must not be used here after this call.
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

void WindowController::OpenRoleWindow(bool bPlayer, MapController*, RoleController*) {
    Log(bPlayer ? "WindowController: the role window (hero) is not built yet"
                : "WindowController: the role window is not built yet");
}

void WindowController::OpenSpecialEventWindow(MapController*) {
    Log("WindowController: the special event window is not built yet");
}

void WindowController::OpenShopWindow(MapController*, std::function<void()> closeCallback) {
    Log("WindowController: the shop window is not built yet");
    // A shop that cannot stay open closes at once, so whoever paused for it resumes.
    if (closeCallback) closeCallback();
}

void WindowController::CloseShopWindow() {
    Log("WindowController: the shop window is not built yet (close)");
}

void WindowController::OpenGameResultWindow(MapController*, RoleController*, bool bWin) {
    Log(bWin ? "WindowController: the end-of-battle window (won) is not built yet"
             : "WindowController: the end-of-battle window (lost) is not built yet");
}

void WindowController::OpenLevelReduce_TeachingWindow(MapController*, RoleController*) {
    Log("WindowController: the level-reduction teaching window is not built yet");
}
