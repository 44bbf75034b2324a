#pragma once
// A role component's handle on another component of the same node, found on first use. A plain
// pointer, not a Ref: the role's components live and die together with its node (none is ever
// removed alone, and a destroyed node's components stay in memory until the frame after), so
// the per-call check of a Ref's life token would only cost a cache miss per call in a crowd.
// A copy (a role cloned from its template) starts empty, so it never points at the template's.
#include "engine/core/node.h"

template <class T>
class SiblingPtr {
  public:
    SiblingPtr() = default;
    SiblingPtr(const SiblingPtr&) {}
    SiblingPtr& operator=(const SiblingPtr&) {
        p_ = nullptr;
        return *this;
    }

    // The sibling on `n`; looked for again while there is none, as a component may come later.
    T* Get(const engine::Node* n) const {
        if (!p_ && n) p_ = n->GetComponent<T>();
        return p_;
    }

  private:
    mutable T* p_ = nullptr;
};
