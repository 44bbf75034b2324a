#pragma once
// How window pixels map onto the 1080 x 1920 design canvas: the largest 9:16 canvas that fits the
// window, centred, with bars on the two long sides. Window y runs down, canvas y runs up.
#include "engine/core/math.h"

namespace engine {

struct Letterbox {
    float scale = 1;    // window pixels per canvas unit
    float offsetX = 0;  // window pixels left of the canvas
    float offsetY = 0;  // window pixels above the canvas
    float windowWidth = 1080, windowHeight = 1920;
};

// The letterbox of a window of that many pixels. A window with no area gets scale 0, which maps
// every point outside the canvas (so nothing is hit).
Letterbox FitLetterbox(float windowWidth, float windowHeight);

// Window pixels (origin upper-left, y down) to canvas units (origin lower-left, y up).
Vec2 WindowToCanvas(const Letterbox& box, Vec2 windowPixel);
Vec2 CanvasToWindow(const Letterbox& box, Vec2 canvasPoint);
// Touch coordinates normalised over the whole window (0..1, y down) to canvas units.
Vec2 NormalizedToCanvas(const Letterbox& box, Vec2 normalized);
// Whether a canvas point lies on the canvas (edges included) rather than on a bar.
bool IsOnCanvas(Vec2 canvasPoint);

}  // namespace engine
