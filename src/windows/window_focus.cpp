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

MButton* WindowController::FocusStart() const {
    // A dialog starts on its confirming button, as Enter would press it.
    ConfirmWindow* dialog = TopDialog();
    return dialog && dialog->confirmButton ? dialog->confirmButton.get() : nullptr;
}

std::vector<MButton*> WindowController::FocusableButtons() const {
    return ButtonFocus::ButtonsBelow(TopWindowNode());
}

MButton* WindowController::FocusedButton() {
    return focus_.Focused(TopWindowNode(), FocusStart());
}

void WindowController::MoveFocus(int32_t steps) {
    focus_.Move(TopWindowNode(), steps, FocusStart());
}

bool WindowController::PressFocusedButton() {
    return focus_.Press(TopWindowNode(), FocusStart());
}

void WindowController::ClearFocus() {
    focus_.Clear();
}
