/*
 * Reads the index list six at a time and tries to turn each pair of triangles into one
 * parallelogram, giving up at the first pair that does not fit. Within a pair it finds the shared
 * diagonal and the two lone corners, then checks colour, position and texture. The first
 * triangle's lone corner becomes the quad's origin, with edges running to the diagonal's ends.
 * Nothing is kept between calls.
 */
#include "engine/render/mesh_quads.h"

#include <cmath>

namespace engine {

namespace {

Vec2 Pos(const SDL_Vertex& v) {
    return {v.position.x, v.position.y};
}
Vec2 Uv(const SDL_Vertex& v) {
    return {v.tex_coord.x, v.tex_coord.y};
}
bool SameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}
bool Near(Vec2 a, Vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

bool FindMeshQuads(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                   std::vector<MeshQuad>& out) {
    out.clear();
    if (indices.empty() || indices.size() % 6 != 0) return false;
    const int n = static_cast<int>(vertices.size());
    for (size_t i = 0; i < indices.size(); i += 6) {
        const int* a = &indices[i];
        const int* b = a + 3;
        // Every index is checked before any is used to read a vertex.
        for (int k = 0; k < 6; ++k)
            if (a[k] < 0 || a[k] >= n) return false;
        // The corner of each triangle that the other lacks; the two shared ones are the diagonal.
        int loneA = -1, loneB = -1, shared = 0;
        // For indices 0 1 2, 2 3 0 the lone corners are 1 and 3, and the diagonal is 0 and 2.
        for (int k = 0; k < 3; ++k) {
            bool inB = a[k] == b[0] || a[k] == b[1] || a[k] == b[2];
            bool inA = b[k] == a[0] || b[k] == a[1] || b[k] == a[2];
            shared += inB;
            if (!inB) loneA = a[k];
            if (!inA) loneB = b[k];
        }
        // Corners match by index, not by position, so triangles with duplicated vertices along
        // their common side are refused.
        if (shared != 2 || loneA < 0 || loneB < 0) return false;
        int d0 = -1, d1 = -1;
        for (int k = 0; k < 3; ++k)
            if (a[k] != loneA) (d0 < 0 ? d0 : d1) = a[k];
        const SDL_Vertex &o = vertices[size_t(loneA)], &p = vertices[size_t(loneB)];
        const SDL_Vertex &s = vertices[size_t(d0)], &t = vertices[size_t(d1)];
        if (!SameColor(o, p) || !SameColor(o, s) || !SameColor(o, t)) return false;
        // A parallelogram: the lone corners mirror each other through the diagonal's middle.
        const Vec2 edgeS = Pos(s) - Pos(o), edgeT = Pos(t) - Pos(o);
        const float extent =
            std::fabs(edgeS.x) + std::fabs(edgeS.y) + std::fabs(edgeT.x) + std::fabs(edgeT.y);
        // The tolerance grows with the quad because float rounding does: edges of 1000 and 500
        // pixels allow about 0.016.
        if (!Near(Pos(o) + Pos(p), Pos(s) + Pos(t), 1e-3f + extent * 1e-5f)) return false;
        if (!Near(Uv(o) + Uv(p), Uv(s) + Uv(t), 1e-5f)) return false;
        // The fourth corner is not stored; origin + edgeS + edgeT reproduces it within the
        // tolerance just checked.
        MeshQuad q;
        q.origin = Pos(o);
        q.edgeS = edgeS;
        q.edgeT = edgeT;
        q.uv = Uv(o);
        q.uvS = Uv(s) - Uv(o);
        q.uvT = Uv(t) - Uv(o);
        q.color = Color32(o.color.r, o.color.g, o.color.b, o.color.a);
        out.push_back(q);
    }
    return true;
}

}  // namespace engine
