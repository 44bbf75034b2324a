#pragma once
// Feeds the drags of the MDragPanel on its node to the joystick. The joystick's node is a child
// of the panel anchored at the panel's pivot, so panel-local positions are its anchored ones.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/drag_panel.h"
#include "kit/widgets/joystick_controller.h"

class JoystickPanel : public BaseNode {
    INKBLADE_COMPONENT(JoystickPanel)
  public:
    engine::Ref<JoystickController> joystick;
    engine::Ref<Node> rt;
    engine::Ref<MDragPanel> dragPanel;

    void OnBeginDrag(engine::Vec2 pos) {
        if (joystick) joystick->OnBeginDrag(pos);
    }
    void OnDrag(engine::Vec2 pos) {
        if (joystick) joystick->OnDrag(pos);
    }
    void OnEndDrag(engine::Vec2 pos) {
        if (joystick) joystick->OnEndDrag(pos);
    }

  protected:
    // Needs the MDragPanel on the node already (add it first).
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};
