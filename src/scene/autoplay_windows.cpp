#include "scene/autoplay_windows.h"

#include "engine/core/node.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_button.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/role_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

namespace {
void Press(SelectableButton* button) {
    if (button) button->Click();
}

class AutoplayWindowReader : public BaseNode {
    INKBLADE_COMPONENT(AutoplayWindowReader)
  protected:
    void Update(float) override {
        WindowController* w = WindowController::instance.get();
        if (!w) return;
        // Through the windows' buttons, as a finger would, so a recording hears every answer.
        if (w->levelReduceTeachingWindow && w->levelReduceTeachingWindow->isOpen())
            Press(w->levelReduceTeachingWindow->checkButton.get());
        if (w->roleWindow && w->roleWindow->isOpen() && !w->roleWindow->isEndGame())
            Press(w->roleWindow->closeButton.get());
        if (w->specialEventWindow && w->specialEventWindow->isOpen())
            Press(w->specialEventWindow->noChangeButton.get());
    }
};
}  // namespace

void EnableAutoplayWindows(engine::Node* root) {
    if (!root) return;
    root->CreateChild("AutoplayWindowReader")->AddComponent<AutoplayWindowReader>();
}
