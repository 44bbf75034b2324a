/*
 * Keeps one button below a root focused and enlarged, collecting the candidates from the tree
 * afresh on each call. Move and Press both go through Focused first, which replaces a focus that
 * has gone or belongs to another root. Each change of focus goes through Show, so enlarging one
 * button and restoring the last stay paired.
 */
#include "kit/widgets/button_focus.h"

#include "kit/widgets/m_button.h"

std::vector<MButton*> ButtonFocus::ButtonsBelow(const engine::Node* root) {
    std::vector<MButton*> out;
    if (!root || !root->activeInHierarchy()) return out;
    for (MButton* b : root->GetComponentsInChildren<MButton>())
        if (b->isActiveAndEnabled() && b->interactable() && b->node()->name() != "Mask")
            out.push_back(b);
    return out;
}

void ButtonFocus::Show(MButton* button) {
    if (focused_.get() == button) return;
    // Restored from commonScale rather than divided back, so repeated focus changes leave no
    // rounding drift.
    if (focused_) focused_->node()->localScale = focused_->commonScale;
    focused_ = button;
    if (button) button->node()->localScale = button->commonScale * kFocusScale;
}

MButton* ButtonFocus::Focused(engine::Node* root, MButton* start) {
    const std::vector<MButton*> buttons = ButtonsBelow(root);
    bool stillThere = false;
    for (MButton* b : buttons)
        stillThere = stillThere || b == focused_.get();
    if (root != root_.get() || !stillThere) {
        root_ = root;
        bool startThere = false;
        for (MButton* b : buttons)
            startThere = startThere || b == start;
        Show(startThere ? start : buttons.empty() ? nullptr : buttons.front());
    }
    return focused_.get();
}

void ButtonFocus::Move(engine::Node* root, int32_t steps, MButton* start) {
    MButton* current = Focused(root, start);
    const std::vector<MButton*> buttons = ButtonsBelow(root);
    if (buttons.empty() || !current) return;
    const int32_t n = static_cast<int32_t>(buttons.size());
    int32_t at = 0;
    for (int32_t i = 0; i < n; ++i)
        if (buttons[static_cast<size_t>(i)] == current) at = i;
    // The second modulo brings negative steps into range: at 0 with 3 buttons, a step of -1 gives
    // -1, then 2.
    Show(buttons[static_cast<size_t>(((at + steps) % n + n) % n)]);
}

bool ButtonFocus::Press(engine::Node* root, MButton* start) {
    MButton* b = Focused(root, start);
    if (!b) return false;
    Clear();  // the press may close the window; what comes next starts afresh
    b->Press();
    return true;
}

void ButtonFocus::Clear() {
    Show(nullptr);
    root_ = nullptr;
}
