#pragma once
// Templates are ordinary (usually inactive) nodes; a copy is a deep clone of the subtree with
// every component copied by its copy constructor. Handles inside the copy that named an object of
// the original subtree are remapped to the copy's counterpart; handles to objects outside the
// subtree keep pointing where they did. This is the one way the game makes nodes from templates.
//
// A component that owns an outside resource (a physics body, a sound channel) writes its own copy
// constructor that leaves the resource behind; the copy makes its own when it wakes.
#include "engine/core/node.h"

namespace engine {

class Clone {
  public:
    // A copy of `original` attached as the last child of `parent` (world pose kept when
    // worldPositionStays), active as the original is. Awake/OnEnable run on attaching.
    static Node* Instantiate(const Node& original, Node* parent, bool worldPositionStays = false);
    // A detached, inactive copy (its activeSelf is restored when it is given a parent through
    // Instantiate; used by callers that attach it themselves).
    static std::unique_ptr<Node> CopyDetached(const Node& original);

  private:
    struct Context;
    static std::unique_ptr<Node> CopyTree(const Node& src, Context& ctx);
};

}  // namespace engine
