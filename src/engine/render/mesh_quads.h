#pragma once
// Recognises a window-space mesh made only of parallelograms of one colour each (an image quad,
// a nine-slice, a cut fill bar), so they can be drawn as whole quads instead of triangles.
#include <SDL2/SDL_render.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

// origin + s * edgeS + t * edgeT for s, t in [0, 1); uv the same way.
struct MeshQuad {
    Vec2 origin, edgeS, edgeT;
    Vec2 uv, uvS, uvT;
    Color32 color;
};

// The quads of `vertices` when every two triangles of `indices` in turn share a diagonal and
// make a parallelogram, in position and texture alike, with one colour; false (and `out` left
// unspecified) otherwise.
bool FindMeshQuads(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                   std::vector<MeshQuad>& out);

}  // namespace engine
