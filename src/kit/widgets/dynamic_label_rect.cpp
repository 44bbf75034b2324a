/*
 * Fits a label and its box to each other, once at start and again whenever the text differs from
 * the one last fitted. Start records the box and font size that later fits measure against.
 */
#include "kit/widgets/dynamic_label_rect.h"

engine::Text* DynamicLabelRect::Label() {
    if (!label_ && node()) label_ = node()->GetComponent<engine::Text>();
    return label_.get();
}

void DynamicLabelRect::Start() {
    engine::Text* t = Label();
    if (!t) return;
    rect = node()->rect();
    text = t->text;
    fontSize = t->fontSize;
    Refresh();
}

void DynamicLabelRect::Update(float) {
    engine::Text* t = Label();
    if (t && t->text != text) {
        text = t->text;
        Refresh();
    }
}

bool DynamicLabelRect::Refresh() {
    engine::Text* t = Label();
    if (!t) return false;
    if (adaptionMode == Adaption_Mode::DYNAMIC_LABEL_RECT) {
        float preferred = t->preferredHeight();
        node()->SetSizeWithCurrentAnchors(Node::Axis::Vertical, preferred + offset);
        return preferred > rect.height;
    }
    // Measuring from the starting size lets a shorter text grow back.
    t->fontSize = fontSize;
    float preferred = t->preferredHeight();
    if (preferred > rect.height && preferred > 0) {
        // Box height 50, font 40 and preferred height 80 give font 25.
        t->fontSize = rect.height * fontSize / preferred;
        return true;
    }
    return false;
}
