#pragma once
// The drawing side of the letterbox (FitLetterbox fits the canvas into the window).
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/input/letterbox.h"  // FitLetterbox: the one fitting rule
#include "engine/render/drawer.h"

namespace engine {

// Design canvas (y up) to window pixels (y down).
Affine2 CanvasToWindow(const Letterbox& box);
// The window pixels the canvas covers (a pixel belongs to it when its centre does).
PixelRect CanvasPixels(const Letterbox& box);

}  // namespace engine
