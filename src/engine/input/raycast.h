#pragma once
// Which node a canvas point hits: the topmost (last drawn, so the last in tree pre-order) active
// node whose Image or Text takes pointer hits (raycastTarget) and whose rectangle, under its full
// world transform, contains the point. Subtrees under a CanvasGroup that does not block raycasts
// are passed through, and so is everything below a RectMask when the point lies outside the
// mask (the mask's world bounding box, as drawing clips it).
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

Node* Raycast(Node* root, Vec2 canvasPoint);
// Whether the node's own Image or Text takes a hit at the point (ignores ancestors).
bool HitsNode(const Node& node, Vec2 canvasPoint);

}  // namespace engine
