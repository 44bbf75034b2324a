#include "scene/autoplay_windows.h"

#include "engine/core/node.h"
#include "kit/tools/base_node.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/role_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

namespace {
class AutoplayWindowReader : public BaseNode {
    INKBLADE_COMPONENT(AutoplayWindowReader)
  protected:
    void Update(float) override {
        WindowController* w = WindowController::instance.get();
        if (!w) return;
        if (w->levelReduceTeachingWindow && w->levelReduceTeachingWindow->isOpen())
            w->levelReduceTeachingWindow->ClickCheckButton();
        if (w->roleWindow && w->roleWindow->isOpen() && !w->roleWindow->isEndGame())
            w->roleWindow->Close();
        if (w->specialEventWindow && w->specialEventWindow->isOpen())
            w->specialEventWindow->ClickNoChangeButton();
    }
};
}  // namespace

void EnableAutoplayWindows(engine::Node* root) {
    if (!root) return;
    root->CreateChild("AutoplayWindowReader")->AddComponent<AutoplayWindowReader>();
}
