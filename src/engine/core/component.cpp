#include "engine/core/component.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshActiveAndEnabled();
    if (node_) node_->TouchTree();
    RefreshEnabledState();
}

void Component::Idle(bool value) {
    if (idle_ == value) return;
    idle_ = value;
    if (node_) node_->TouchTree();
}

Scene* Component::scene() const {
    return node_ ? node_->scene() : nullptr;
}

void Component::Attach(Node* n) {
    node_ = n;
    RefreshActiveAndEnabled();
}

void Component::RefreshActiveAndEnabled() {
    activeAndEnabled_ = enabled_ && node_ && node_->activeInHierarchy() && !IsDestroyed();
}

void Component::RefreshEnabledState() {
    if (IsDestroyed() || !node_) return;
    bool inActiveTree = node_->activeInHierarchy();
    if (inActiveTree && !awoken_) {
        awoken_ = true;
        Awake();
        if (IsDestroyed() || !node_) return;
        inActiveTree = node_->activeInHierarchy();
    }
    bool want = inActiveTree && enabled_;
    if (want == liveEnabled_) return;
    liveEnabled_ = want;
    if (want) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunStartIfNeeded() {
    if (started_) return;
    started_ = true;
    Start();
    // Started and with no Update of its own, it leaves the walk when the walk is next collected.
    if (!hasUpdate_ && node_) node_->MarkWalkDirty();
}

void Component::RunDestroyHooks() {
    if (liveEnabled_) {
        liveEnabled_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
}

void Component::DestroyImmediate(Component* c) {
    if (!c || c->IsDestroyed() || !c->node_) return;
    c->node_->RemoveComponent(c);
}

void Component::Destroy(Component* c) {
    if (!c || c->IsDestroyed()) return;
    c->enabled(false);
    // At the end of its scene's frame; a component of a detached tree, in no frame, at once.
    if (Scene* s = c->scene())
        s->QueueDestroy(c);
    else
        DestroyImmediate(c);
}

}  // namespace engine
