#pragma once
// Points between the screen and nodes, world rectangles, swapping positions.
#include "engine/core/math.h"
#include "engine/core/node.h"

class PositionTransform {
  public:
    // A screen point into the rectangle's local space (relative to its pivot). Screen points
    // are design-canvas coordinates: the input layer has already undone the letterbox, so the
    // view needs no camera of its own. (0, 0) for an absent or degenerate node.
    static engine::Vec2 Screen2Rect(engine::Vec2 inPos, const engine::Node* rt);
    // The node's rectangle in world space, lower-left to upper-right corner.
    static engine::Rect GetRect(const engine::Node* obj);
    static void SwapPosition(engine::Node* obj1, engine::Node* obj2);
    static engine::Vec2 PosAndRandomOffset2D(engine::Vec2 pos, engine::Vec2 offset);
};
