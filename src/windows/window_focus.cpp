// A controller's way through the windows: the focus steps over the topmost window's buttons and
// A clicks the focused one, so every window can be answered without touching the screen.
#include "kit/widgets/m_button.h"
#include "windows/confirm_window.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/role_window.h"
#include "windows/setting_window.h"
#include "windows/shop_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

namespace {
constexpr float kFocusScale = 1.08f;

bool IsMask(const MButton* b) {
    return b->node()->name() == "Mask";
}
}  // namespace

engine::Node* WindowController::TopWindowNode() const {
    if (ConfirmWindow* dialog = TopDialog()) return dialog->node();
    // Later siblings are drawn over earlier ones.
    engine::Node* top = nullptr;
    const BaseNode* windows[] = {settingWindow.get(), roleWindow.get(), shopWindow.get(),
                                 specialEventWindow.get(), levelReduceTeachingWindow.get()};
    for (const BaseNode* w : windows) {
        if (!w || !w->node()->activeInHierarchy()) continue;
        if (!top || (w->node()->parent() == top->parent() &&
                     w->node()->GetSiblingIndex() > top->GetSiblingIndex()))
            top = w->node();
    }
    return top;
}

std::vector<MButton*> WindowController::FocusableButtons() const {
    std::vector<MButton*> out;
    engine::Node* top = TopWindowNode();
    if (!top) return out;
    for (MButton* b : top->GetComponentsInChildren<MButton>())
        if (b->isActiveAndEnabled() && b->interactable() && !IsMask(b)) out.push_back(b);
    return out;
}

void WindowController::ShowFocus(MButton* button) {
    if (focused_.get() == button) return;
    if (focused_) focused_->node()->localScale = focused_->commonScale;
    focused_ = button;
    if (button) button->node()->localScale = button->commonScale * kFocusScale;
}

MButton* WindowController::FocusedButton() {
    engine::Node* top = TopWindowNode();
    const std::vector<MButton*> buttons = FocusableButtons();
    bool stillThere = false;
    for (MButton* b : buttons)
        stillThere = stillThere || b == focused_.get();
    if (top != focusWindow_.get() || !stillThere) {
        // A new window: a dialog starts on its confirming button, any other on its first.
        focusWindow_ = top;
        MButton* start = buttons.empty() ? nullptr : buttons.front();
        if (ConfirmWindow* dialog = TopDialog())
            if (dialog->confirmButton && dialog->confirmButton->isActiveAndEnabled())
                start = dialog->confirmButton.get();
        ShowFocus(start);
    }
    return focused_.get();
}

void WindowController::MoveFocus(int32_t steps) {
    const std::vector<MButton*> buttons = FocusableButtons();
    MButton* current = FocusedButton();
    if (buttons.empty() || !current) return;
    int32_t at = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(buttons.size()); ++i)
        if (buttons[static_cast<size_t>(i)] == current) at = i;
    const int32_t n = static_cast<int32_t>(buttons.size());
    ShowFocus(buttons[static_cast<size_t>(((at + steps) % n + n) % n)]);
}

void WindowController::ClearFocus() {
    ShowFocus(nullptr);
    focusWindow_ = nullptr;
}

bool WindowController::PressFocusedButton() {
    MButton* b = FocusedButton();
    if (!b) return false;
    ShowFocus(nullptr);  // the window may close; the next one starts afresh
    b->Press();
    return true;
}
