#pragma once
// The battle map. (Declarations the shell builds against; the battle work fills them in.)
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/widgets/base_node.h"

class RoleController;
class JoystickController;

class MapController : public BaseNode {
    INKBLADE_COMPONENT(MapController)
public:
    static inline engine::Ref<MapController> instance;

    // Starts a new battle; called each time the battle layer is entered.
    void Init();
    bool isPause() const { return bPause; }
    void isPause(bool value);
    bool isStop() const { return bStop; }
    void isStop(bool value);
    bool isPlayerRole_Exists() const;
    // Steering by the keyboard listener (W, A, S, D), a unit vector or zero.
    void KeyBoardInputDirection(engine::Vec2 direction);
    // The on-screen joystick the map listens to (set by the scene).
    engine::Ref<JoystickController> joystick;

private:
    bool bPause = false;
    bool bStop = false;
};
