/*
 * Maps the design canvas into the window, as a transform for drawing and as whole pixels for
 * clipping and filling.
 */
#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"

namespace engine {

Affine2 CanvasToWindow(const Letterbox& box) {
    return {box.scale,  0,           0,
            -box.scale, box.offsetX, box.offsetY + Scene::kDesignHeight * box.scale};
}

PixelRect CanvasPixels(const Letterbox& box) {
    // Rounds the edges, not the size: edges at 10.4 and 110.6 give 10 and 111, so the width is
    // 101.
    int x0 = static_cast<int>(std::lround(box.offsetX));
    int y0 = static_cast<int>(std::lround(box.offsetY));
    int x1 = static_cast<int>(std::lround(box.offsetX + Scene::kDesignWidth * box.scale));
    int y1 = static_cast<int>(std::lround(box.offsetY + Scene::kDesignHeight * box.scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
