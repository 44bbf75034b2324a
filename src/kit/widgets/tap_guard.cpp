#include "kit/widgets/tap_guard.h"

#include "engine/core/scene.h"

namespace {
// The scene's own clock: it runs while the map is paused, as it is under every window.
float Now(const engine::Node* n) {
    engine::Scene* scene = n ? n->scene() : nullptr;
    return scene ? scene->time() : engine::Scene::Current().time();
}
}  // namespace

void TapGuard::OnEnable() {
    shownAt_ = Now(node());
}

bool TapGuard::ready() const {
    return Now(node()) - shownAt_ >= guardSeconds;
}

bool TapGuard::Blocks(const engine::Node* n) {
    for (; n; n = n->parent())
        if (const auto* guard = n->GetComponent<TapGuard>())
            if (guard->enabled() && !guard->ready()) return true;
    return false;
}
