#pragma once
// The triangles of one graphic in its node's local space (relative to the pivot, y up), as the
// drawer builds them before they are mapped to the window. Mesh modifiers may move, recolour or
// reorder the vertices before drawing.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct UIVertex {
    Vec2 position;
    Color color;
    Vec2 uv;  // 0..1 across the picture, v = 0 at its top row
};

struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<int32_t> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int32_t AddVertex(Vec2 position, Color color, Vec2 uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int32_t>(vertices.size()) - 1;
    }
    void AddTriangle(int32_t a, int32_t b, int32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // A quad from four vertices in the order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(int32_t first) {
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
};

// A component that edits the mesh of the image on its node after the image has built it.
class MeshModifier : public Component {
  public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
    // What the edit depends on beyond the node, so a still screen can tell it changed.
    virtual uint64_t DrawKey() const { return 0; }

  protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
