#pragma once
// The on-screen joystick: shown where a drag begins, its knob follows the finger inside the
// circle and stays on the rim beyond it, and it reports the unit direction of the finger from
// the centre. No magnitude: any displacement beyond the dead zone (none unless set) gives full
// speed that way. It may instead stand fixed in one place, where every drag steers it.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/listeners.h"

class JoystickController : public BaseNode {
    INKBLADE_COMPONENT(JoystickController)
  public:
    // A direction closer than this (squared) to the stored one is the same direction.
    static constexpr float kSameDirectionSqr = 9.9999994e-11f;
    // Below this length the finger is on the centre: no direction.
    static constexpr float kCentreLength = 0.00001f;

    engine::Vec2 joystickSize{256, 256};
    float centerSizeRatio = 0.5f;
    float alpha = 0.88f;
    engine::Ref<Node> centerIcon;  // the knob
    engine::Ref<Node> rt;          // own rectangle
    engine::Ref<Node> rtCenter;    // the knob's rectangle
    float radius = 0;              // half the own width, taken when the joystick is created
    engine::Vec2 moveNormalized;
    kit::Callback<void(engine::Vec2)> onCenterMoved;
    // A share of the radius the knob moves through before it steers (0: none).
    float deadZoneRatio = 0;
    // False: the joystick stands at fixedPosition, shown between drags too.
    bool bFloating = true;
    engine::Vec2 fixedPosition{0, -560};
    // A fixed joystick rests faint between drags (through a CanvasGroup on its node, if any),
    // so it hides little of the battle.
    float idleAlpha = 0.45f;

    engine::Vec2 MoveNormalized() const { return moveNormalized; }
    // A changed direction is reported before it is stored.
    void MoveNormalized(engine::Vec2 value);
    void SetCenterMovedCallack(std::function<void(engine::Vec2)> callback) {
        onCenterMoved = std::move(callback);
    }

    // Positions are in the space of the joystick's parent (the drag panel).
    void OnBeginDrag(engine::Vec2 pos);
    void OnDrag(engine::Vec2 pos);
    void OnEndDrag(engine::Vec2 pos);
    void ResetCenterPosition();
    void RefreshCenterPosition(engine::Vec2 offset);
    void RefreshSize();
    // Switches between floating and fixed; a drag in progress ends first.
    void SetFloating(bool floating);

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

  private:
    void ShowResting(bool resting);
};
