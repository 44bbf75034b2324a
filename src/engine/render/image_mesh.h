#pragma once
// The triangles of an image in its node's local space: Simple, Sliced (nine-slice) and Filled
// (horizontal, vertical, radial), for pictures and for the flat shapes.
#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"

namespace engine {

// `rect` is the node's rectangle; `picture` is null for a shape (its proportions and nine-slice
// borders are then unknown). Every vertex gets `color`. Replaces what `out` held.
void BuildImageMesh(const Image& image, const Rect& rect, const Picture* picture, Color color,
                    Mesh& out);

// A nine-slice of `picture` over `rect`, its borders scaled by `unitsPerPixel`. Appends to `out`.
void BuildSlicedMesh(const Rect& rect, const Picture& picture, float unitsPerPixel, Color color,
                     Mesh& out);

// The part of `rect` a picture of that size covers when its proportions are kept: centred on the
// short axis by the pivot, as the layout does.
Rect PreserveAspectRect(const Rect& rect, Vec2 pictureSize, Vec2 pivot);

}  // namespace engine
