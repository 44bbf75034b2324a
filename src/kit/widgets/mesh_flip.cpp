/*
 * Mirrors a mesh by rewriting its vertices: NodeFlip reflects positions about the rectangle's
 * centre, while FixedImage reverses the order of the first four.
 */
#include "kit/widgets/mesh_flip.h"

#include <algorithm>

#include "engine/core/node.h"

void NodeFlip::ModifyMesh(engine::Mesh& mesh) {
    if (flipType == FlipType::None || !node()) return;
    const engine::Vec2 c = node()->rect().center();
    const bool h = flipType == FlipType::Horizontal || flipType == FlipType::Both;
    const bool v = flipType == FlipType::Vertical || flipType == FlipType::Both;
    for (auto& vertex : mesh.vertices) {
        // With the centre at 10, x = 4 becomes 16.
        if (h) vertex.position.x = 2 * c.x - vertex.position.x;
        if (v) vertex.position.y = 2 * c.y - vertex.position.y;
    }
}

void FixedImage::ModifyMesh(engine::Mesh& mesh) const {
    if (!bTurnOver || mesh.vertices.size() < 4) return;
    // Swaps vertex 0 with 3 and 1 with 2.
    std::reverse(mesh.vertices.begin(), mesh.vertices.begin() + 4);
}
