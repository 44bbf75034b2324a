#pragma once
// A fingerprint of what a drawing of a tree would show: every value the drawer reads, hashed in
// drawing order. Two equal fingerprints draw the same picture, so a still screen need not be
// drawn or shown again. What changes with the clock alone (a melt under way, a trail fading)
// is reported instead, since no fingerprint of the tree can see it.
#include <cstdint>

namespace engine {

class Node;

struct DrawSignature {
    uint64_t hash = 0;
    bool changesWithTime = false;
};

DrawSignature SignatureOf(const Node& root, float now);

}  // namespace engine
