/*
 * Opens a panel with an elastic pop and lists a controller's windows by name.
 */
#include "windows/base_window.h"

#include "kit/anim/anim_scale.h"

void MWindow::Open() {
    // From nothing, so the elastic pop grows it to full size.
    if (window) window->localScale = {0, 0, 1};
    Show();
    if (window)
        if (auto* pop = window->GetComponent<ScaleElastic>()) pop->Run(nullptr);
}

// Sets full size directly, without running the pop.
void MWindow::Reset() {
    if (window) window->localScale = {1, 1, 1};
}

std::vector<std::string> BaseWindowController::windowNames() const {
    std::vector<std::string> names;
    names.reserve(windows.size());
    // An absent window keeps its slot, so names[i] belongs to windows[i].
    for (const auto& w : windows)
        names.push_back(w ? w->WindowName() : std::string("null"));
    return names;
}
