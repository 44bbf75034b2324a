#pragma once
// What the effect components share at their ends: one-shot callbacks and the two ways a
// finished effect removes its node.
#include <functional>
#include <utility>

#include "engine/core/node.h"

namespace kit::anim {

// Runs a callback that is used once. It is cleared before it runs, so it may set a new one.
template <class F, class... Args>
void InvokeOnce(F& callback, Args&&... args) {
    F f = std::move(callback);
    callback = nullptr;
    if (f) f(std::forward<Args>(args)...);
}

// Deactivated now, gone when the frame ends.
inline void DestroyAtFrameEnd(engine::Node* n) {
    if (n && !n->IsDestroyed()) engine::Node::Destroy(n);
}
inline void DestroyNow(engine::Node* n) {
    if (n && !n->IsDestroyed()) engine::Node::DestroyImmediate(n);
}

}  // namespace kit::anim
