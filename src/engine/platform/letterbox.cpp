#include "engine/platform/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"

namespace engine {

Letterbox ComputeLetterbox(float windowWidth, float windowHeight) {
    Letterbox box;
    box.windowWidth = std::max(windowWidth, 0.f);
    box.windowHeight = std::max(windowHeight, 0.f);
    box.scale =
        std::min(box.windowWidth / Scene::kDesignWidth, box.windowHeight / Scene::kDesignHeight);
    box.offsetX = (box.windowWidth - Scene::kDesignWidth * box.scale) / 2;
    box.offsetY = (box.windowHeight - Scene::kDesignHeight * box.scale) / 2;
    return box;
}

Affine2 CanvasToWindow(const Letterbox& box) {
    return {box.scale,  0,           0,
            -box.scale, box.offsetX, box.offsetY + Scene::kDesignHeight * box.scale};
}

PixelRect CanvasPixels(const Letterbox& box) {
    int x0 = static_cast<int>(std::lround(box.offsetX));
    int y0 = static_cast<int>(std::lround(box.offsetY));
    int x1 = static_cast<int>(std::lround(box.offsetX + Scene::kDesignWidth * box.scale));
    int y1 = static_cast<int>(std::lround(box.offsetY + Scene::kDesignHeight * box.scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
