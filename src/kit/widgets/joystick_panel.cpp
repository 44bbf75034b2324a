/*
 * Hooks the joystick panel up to the MDragPanel on its node, once in Awake, so that begin, drag
 * and end positions flow on to the joystick.
 */
#include "kit/widgets/joystick_panel.h"

void JoystickPanel::Awake() {
    rt = node();
    dragPanel = node()->GetComponent<MDragPanel>();
    if (!dragPanel) {
        Log("【" + node()->name() + "】的 JoystickPanel 没有找到 MDragPanel，摇杆不会响应拖动");
        return;
    }
    // The three listeners each test this reference before calling in.
    engine::Ref<JoystickPanel> self(this);
    dragPanel->RegisterBeginDragEvent([self](engine::Vec2 pos) {
        if (self) self->OnBeginDrag(pos);
    });
    dragPanel->RegisterDragEvent([self](engine::Vec2 pos) {
        if (self) self->OnDrag(pos);
    });
    dragPanel->RegisterEndDragEvent([self](engine::Vec2 pos) {
        if (self) self->OnEndDrag(pos);
    });
}
