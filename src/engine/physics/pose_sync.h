#pragma once
// What a node and its physics body last agreed on. A node whose anchored position, rotation or
// parent no longer matches was moved by code, and its body is teleported before the next step.
// Copies start empty: a cloned node has no body yet.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Node;

struct PoseSync {
    PoseSync() = default;
    PoseSync(const PoseSync&) {}
    PoseSync& operator=(const PoseSync&) { return *this; }

    bool valid = false;
    const Node* parent = nullptr;
    Vec2 anchored;        // the node's anchored position then
    float angleDeg = 0;   // the node's local z rotation then
    Vec2 bodyPosition;    // the body's position then, in metres
    float bodyAngle = 0;  // the body's angle then, in radians
    int32_t frameHint = -1;
};

}  // namespace engine
