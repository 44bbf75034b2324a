/*
 * Fills in a dialog, arranges its one or two buttons and routes a press to the matching callback.
 * Awake records where the buttons stand and binds their clicks; both ways of opening build on
 * those positions, store the callbacks and end with PopFrame.
 */
#include "windows/confirm_window.h"

#include "data/player_settings.h"
#include "engine/core/scene.h"
#include "kit/anim/anim_scale.h"
#include "kit/anim/effect_common.h"

void ConfirmWindow::Awake() {
    // Recorded before a button is moved, because OpenWithConfirmOnly shifts this one and Open
    // needs the original place to put it back.
    if (confirmButton) originalConfirmButtonPosition = confirmButton->node()->anchoredPosition;
    if (cancelButton) originalCancelButtonPosition = cancelButton->node()->anchoredPosition;
    // Bound at once, so a press in the frame after the dialog appears already counts.
    engine::Ref<ConfirmWindow> self(this);
    // The handlers hold a Ref and test it, so a click that comes after the dialog has gone does
    // nothing.
    if (confirmButton)
        confirmButton->SetClickEvent([self] {
            if (self) self->ClickConfirmButton();
        });
    if (cancelButton)
        cancelButton->SetClickEvent([self] {
            if (self) self->ClickCancelButton();
        });
}

void ConfirmWindow::PopFrame() {
    if (!windowFrame) return;
    auto* pop = windowFrame->GetComponent<ScaleElastic>();
    if (!pop) return;
    // With reduced motion the dialog opens straight out, without the overshoot.
    engine::Scene* scene = node()->scene();
    // The settings of the dialog's own scene come first; Current() serves only when the node has
    // no scene.
    if ((scene ? PlayerSettings::Of(*scene) : PlayerSettings::Current()).bReduceMotion) {
        pop->ratio = 0;
        pop->duration *= 0.5f;
    }
    pop->Run(nullptr);
}

void ConfirmWindow::Open(const std::string& contentText, const std::string& confirmText,
                         const std::string& cancelText, std::function<void()> onConfirm,
                         std::function<void()> onCancel) {
    node()->SetActive(true);
    if (contentLabel) contentLabel->text = contentText;
    if (confirmLabel) confirmLabel->text = confirmText;
    if (cancelLabel) cancelLabel->text = cancelText;
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    // Both buttons are shown and put back, which undoes the one-button layout if it was used
    // before.
    for (auto [button, position] : {std::pair{confirmButton.get(), originalConfirmButtonPosition},
                                    std::pair{cancelButton.get(), originalCancelButtonPosition}}) {
        if (!button) continue;
        button->node()->SetActive(true);
        button->node()->anchoredPosition = position;
    }
    PopFrame();
}

void ConfirmWindow::OpenWithConfirmOnly(const std::string& contentText,
                                        std::function<void()> onConfirm) {
    node()->SetActive(true);
    if (contentLabel) contentLabel->text = contentText;
    confirmCallback = std::move(onConfirm);
    // Cleared so that a cancel action from an earlier Open cannot linger.
    cancelCallback = nullptr;
    if (confirmButton) {
        confirmButton->node()->SetActive(true);
        // Only x changes: a button recorded at (-150, -80) goes to (0, -80).
        confirmButton->node()->anchoredPosition = {0, originalConfirmButtonPosition.y};
    }
    if (cancelButton) cancelButton->node()->SetActive(false);
    PopFrame();
}

void ConfirmWindow::Close() {
    // Hidden at once, since the destruction waits for the end of the frame.
    node()->SetActive(false);
    kit::anim::DestroyAtFrameEnd(node());
}

void ConfirmWindow::ClickConfirmButton() {
    // The callback outlives the dialog: it runs after the copy is gone.
    auto callback = std::move(confirmCallback);
    // A moved-from callback need not be empty, so it is cleared explicitly; a second press then
    // finds nothing to run.
    confirmCallback = nullptr;
    Close();
    if (callback) callback();
}

void ConfirmWindow::ClickCancelButton() {
    auto callback = std::move(cancelCallback);
    cancelCallback = nullptr;
    // Closing comes first here too, so a callback that opens another dialog finds this one already
    // hidden.
    Close();
    if (callback) callback();
}
