#pragma once
// The clickable part every button builds on: a click event raised when a press is released over
// the button, an interactable switch, and a tint of the button's graphic per state (normal,
// pressed, disabled). The tint multiplies the graphic's own colour, which is remembered, so code
// that recolours the graphic between presses keeps its colour.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"
#include "kit/widgets/listeners.h"

class SelectableButton : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IPointerExitHandler {
  public:
    struct ColorBlock {
        engine::Color normalColor{1, 1, 1, 1};
        engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };
    ColorBlock colors;
    // The node whose image or text is tinted; empty: the button's own node.
    engine::Ref<engine::Node> targetGraphic;
    kit::Listeners<> onClick;

    bool interactable() const { return interactable_; }
    void interactable(bool value);
    // A press went down on the button and has not been released or left it.
    bool isPressed() const { return isPointerDown_; }

    // The button's operation, what a tap on it invokes: the click listeners, if the button is
    // live and switched on. A bot presses buttons through this, as a finger would.
    void Click();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;

  protected:
    void OnDisable() override;
    // Lets a derived button follow the switch (its own tints, a press in progress).
    virtual void OnInteractableChanged() {}
    void ShowTint(const engine::Color& tint);

  private:
    engine::Node* Graphic() const;

    bool interactable_ = true;
    bool isPointerDown_ = false;
    bool tinted_ = false;
    engine::Color base_, shown_;
};
