#pragma once
// Fitting the 1080 x 1920 design canvas into a window of any size: the largest scale that shows
// the whole canvas, centred, with bars on the two remaining sides.
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/render/drawer.h"

namespace engine {

Letterbox ComputeLetterbox(float windowWidth, float windowHeight);
// Design canvas (y up) to window pixels (y down).
Affine2 CanvasToWindow(const Letterbox& box);
// The window pixels the canvas covers (a pixel belongs to it when its centre does).
PixelRect CanvasPixels(const Letterbox& box);

}  // namespace engine
