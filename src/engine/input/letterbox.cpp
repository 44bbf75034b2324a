/*
 * Fits the design canvas into a window and converts points both ways, using the scale and offsets
 * that FitLetterbox works out.
 */
#include "engine/input/letterbox.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

namespace {
constexpr float kW = Scene::kDesignWidth;
constexpr float kH = Scene::kDesignHeight;
// Far off the canvas, for a window that has no canvas to map onto.
constexpr Vec2 kNowhere{-1e9f, -1e9f};
}  // namespace

Letterbox FitLetterbox(float windowWidth, float windowHeight) {
    Letterbox box;
    box.windowWidth = windowWidth;
    box.windowHeight = windowHeight;
    // Written as negated comparisons so that NaN sizes land here too.
    if (!(windowWidth > 0) || !(windowHeight > 0)) {
        box.scale = 0;
        box.offsetX = box.offsetY = 0;
        return box;
    }
    // The tighter axis sets the scale: a 1080 x 2400 window gives min(1, 1.25) = 1, so offsetX is
    // 0 and offsetY is 240.
    box.scale = std::min(windowWidth / kW, windowHeight / kH);
    box.offsetX = (windowWidth - kW * box.scale) / 2;
    box.offsetY = (windowHeight - kH * box.scale) / 2;
    return box;
}

Vec2 WindowToCanvas(const Letterbox& box, Vec2 p) {
    if (!(box.scale > 0)) return kNowhere;
    // Subtracting from kH flips y: in that window, pixel row 240 is canvas y 1920.
    return {(p.x - box.offsetX) / box.scale, kH - (p.y - box.offsetY) / box.scale};
}

Vec2 CanvasToWindow(const Letterbox& box, Vec2 c) {
    return {box.offsetX + c.x * box.scale, box.offsetY + (kH - c.y) * box.scale};
}

Vec2 NormalizedToCanvas(const Letterbox& box, Vec2 n) {
    return WindowToCanvas(box, {n.x * box.windowWidth, n.y * box.windowHeight});
}

bool IsOnCanvas(Vec2 c) {
    return c.x >= 0 && c.x <= kW && c.y >= 0 && c.y <= kH;
}

}  // namespace engine
