#pragma once
// Cuts triangles to a window rectangle before they go to the renderer, colours and texture
// coordinates interpolated. SDL's software triangle filler works in fixed point that overflows
// a few thousand pixels out, drawing garbage for a stretched backdrop reaching far past the
// window; cut to the window every coordinate stays small.
#include <SDL2/SDL_render.h>

#include <vector>

#include "engine/render/pixel_rect.h"

namespace engine {

// Whether every vertex lies within `margin` pixels of `clip`.
bool WithinRect(const std::vector<SDL_Vertex>& vertices, const PixelRect& clip, float margin);

// The parts of the triangles `indices` (three per triangle) inside `clip`, as a new vertex and
// index list (replacing what the outputs held).
void ClipTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                   const PixelRect& clip, std::vector<SDL_Vertex>& outVertices,
                   std::vector<int>& outIndices);

}  // namespace engine
