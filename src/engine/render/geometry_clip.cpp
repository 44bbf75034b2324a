/*
 * Cuts each triangle, held as a small convex polygon, against the four sides of the rectangle in
 * turn. ClipAgainst applies one side and Lerp makes the new corners on the cut; ClipTriangles then
 * splits what is left into triangles again.
 */
#include "engine/render/geometry_clip.h"

#include <cmath>

namespace engine {

namespace {

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [t](Uint8 x, Uint8 y) {
        // The difference is taken in float so that a falling channel works as well: 200 to 100 at
        // t = 0.5 gives 150.
        return static_cast<Uint8>(std::lround(static_cast<float>(x) + (float(y) - float(x)) * t));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g),
             mixByte(a.color.b, b.color.b), mixByte(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Keeps the part of a convex polygon where coordinate `axis` is on the kept side of `limit`.
void ClipAgainst(std::vector<SDL_Vertex>& poly, std::vector<SDL_Vertex>& scratch, int axis,
                 float limit, bool keepBelow) {
    scratch.clear();
    auto coord = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto inside = [&](const SDL_Vertex& v) {
        return keepBelow ? coord(v) <= limit : coord(v) >= limit;
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        const SDL_Vertex& a = poly[i];
        const SDL_Vertex& b = poly[(i + 1) % poly.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina) scratch.push_back(a);
        // The edge crosses the limit, so its ends differ in this coordinate and the divisor isn't
        // zero. From x = 10 to 30 with a limit of 20, t is 0.5.
        if (ina != inb) scratch.push_back(Lerp(a, b, (limit - coord(a)) / (coord(b) - coord(a))));
    }
    poly.swap(scratch);
}

}  // namespace

bool WithinRect(const std::vector<SDL_Vertex>& vertices, const PixelRect& clip, float margin) {
    const float x0 = static_cast<float>(clip.x) - margin, y0 = static_cast<float>(clip.y) - margin;
    const float x1 = static_cast<float>(clip.x + clip.w) + margin;
    const float y1 = static_cast<float>(clip.y + clip.h) + margin;
    // Written as a negated test so that a NaN coordinate counts as outside.
    for (const SDL_Vertex& v : vertices)
        if (!(v.position.x >= x0 && v.position.x <= x1 && v.position.y >= y0 && v.position.y <= y1))
            return false;
    return true;
}

void ClipTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                   const PixelRect& clip, std::vector<SDL_Vertex>& outVertices,
                   std::vector<int>& outIndices) {
    outVertices.clear();
    outIndices.clear();
    const float x0 = static_cast<float>(clip.x), y0 = static_cast<float>(clip.y);
    const float x1 = static_cast<float>(clip.x + clip.w), y1 = static_cast<float>(clip.y + clip.h);
    std::vector<SDL_Vertex> poly, scratch;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        poly.clear();
        for (size_t k = 0; k < 3; ++k) {
            const int j = indices[i + k];
            // An index out of range leaves fewer than three corners, and the triangle is skipped
            // below.
            if (j < 0 || static_cast<size_t>(j) >= vertices.size()) break;
            poly.push_back(vertices[static_cast<size_t>(j)]);
        }
        if (poly.size() != 3) continue;
        ClipAgainst(poly, scratch, 0, x0, false);
        ClipAgainst(poly, scratch, 0, x1, true);
        ClipAgainst(poly, scratch, 1, y0, false);
        ClipAgainst(poly, scratch, 1, y1, true);
        // A triangle wholly beyond one side ends up with no corners.
        if (poly.size() < 3) continue;
        const int first = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), poly.begin(), poly.end());
        // A convex polygon splits into a fan around its first corner: five corners give three
        // triangles.
        for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
            outIndices.insert(outIndices.end(), {first, first + k, first + k + 1});
    }
}

}  // namespace engine
