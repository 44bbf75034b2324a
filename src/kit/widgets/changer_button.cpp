/*
 * Runs a two-state switch: a click on the node's BaseButton flips the state through SetState,
 * which redraws knob, bar and label, and the new state is then reported to onChange. SetState
 * itself reports nothing, so code can set the switch without running the callback.
 */
#include "kit/widgets/changer_button.h"

#include <algorithm>

#include "engine/render/image.h"
#include "kit/widgets/base_button.h"

void ChangerButton::Awake() {
    auto* button = node()->GetComponent<BaseButton>();
    if (!button) {
        Log("【" + node()->name() + "】的 ChangerButton 没有找到 BaseButton，点击不会切换开关");
        return;
    }
    engine::Ref<ChangerButton> self(this);
    button->onClick.Add([self] {
        if (self) self->ClickChanger();
    });
}

void ChangerButton::Init(bool originState, std::function<void(bool)> onChangeCallback,
                         const std::string& onText_, const std::string& offText_,
                         bool bTriggerOnChangeCallbackWhenInit) {
    if (!onText_.empty()) onText = onText_;
    if (!offText_.empty()) offText = offText_;
    SetState(originState);
    onChange = std::move(onChangeCallback);
    if (onChange && bTriggerOnChangeCallbackWhenInit) onChange(originState);
}

void ChangerButton::SetState(bool value) {
    bOn = value;
    RefreshKnobPosition();
    // In this mode the bar's colour is left alone, even when innerOfBar is unset.
    if (bShowBarInnerWhenTurnOn) {
        if (innerOfBar) innerOfBar->SetActive(bOn);
    } else if (bar) {
        if (auto* image = bar->GetComponent<engine::Image>())
            image->color = bOn ? onColor : offColor;
    }
    if (knobLabel) knobLabel->text = bOn ? onText : offText;
}

void ChangerButton::ClickChanger() {
    SetState(!bOn);
    if (onChange) onChange(bOn);
}

void ChangerButton::RefreshKnobPosition() {
    if (!knob || !bar) return;
    // With a bar 100 wide, a knob 40 wide and no offset, Edge gives x = 30 and -30, and Center
    // gives 50 and -50. A positive offset moves both positions further out.
    float B = bar->size().x, K = knob->size().x, o = knobPositionOffsetToBarEdge_x;
    if (alignment == Alignment::Edge) {
        onPosition = {B / 2 - K / 2 + o, 0};
        offPosition = {K / 2 - B / 2 - o, 0};
    } else {
        onPosition = {B / 2 + o, 0};
        offPosition = {-B / 2 - o, 0};
    }
    knob->anchoredPosition = bOn ? onPosition : offPosition;
}

void ChangerButton::RefreshBarHeight_AdjustKnob() {
    if (!bBarHeightAdjustKnob || !bar || !knob) return;
    // The bar only grows here: one already taller than the knob keeps its height.
    bar->SetSizeWithCurrentAnchors(Node::Axis::Vertical, std::max(bar->size().y, knob->size().y));
}
