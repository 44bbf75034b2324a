#pragma once
// An on/off switch: a knob that sits at one end of a bar or the other, the bar tinted (or an
// inner part shown) while on, and a label on the knob. Its node carries a BaseButton whose click
// flips it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/text/text.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/listeners.h"

class ChangerButton : public BaseNode {
    INKBLADE_COMPONENT(ChangerButton)
  public:
    enum class Alignment : int32_t { Center = 0, Edge = 1 };

    bool bBarHeightAdjustKnob = false;
    Alignment alignment = Alignment::Edge;
    engine::Vec2 onPosition, offPosition;
    engine::Ref<Node> knob, bar;
    bool bShowBarInnerWhenTurnOn = false;
    engine::Ref<Node> innerOfBar;
    float knobPositionOffsetToBarEdge_x = 0;
    engine::Color offColor{1, 1, 1, 1};
    engine::Color onColor{82 / 255.f, 209 / 255.f, 117 / 255.f, 1};
    kit::Callback<void(bool)> onChange;
    std::string onText = "√";
    std::string offText = "x";
    engine::Ref<engine::Text> knobLabel;
    bool bOn = false;

    // Non-empty texts replace the switch's own; the callback runs at once with the state when
    // asked to.
    void Init(bool originState, std::function<void(bool)> onChangeCallback,
              const std::string& onText_, const std::string& offText_,
              bool bTriggerOnChangeCallbackWhenInit);
    bool isOn() const { return bOn; }
    void isOn(bool value) { SetState(value); }
    void SetState(bool value);
    void SetOnChangeEvent(std::function<void(bool)> callback) { onChange = std::move(callback); }
    void ClickChanger();
    void RefreshKnobPosition();
    void RefreshBarHeight_AdjustKnob();

    float KnobPositionOffsetToBarEdge_X() const { return knobPositionOffsetToBarEdge_x; }
    void KnobPositionOffsetToBarEdge_X(float value) { knobPositionOffsetToBarEdge_x = value; }
    engine::Vec2 KnobPositionOffsetToBarEdge_X_Range() const {
        return {onPosition.x, -onPosition.x};
    }
    bool ShowBarInnerWhenTurnOnOrNot() const { return bShowBarInnerWhenTurnOn; }

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
