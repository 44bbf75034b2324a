#pragma once
// Mirroring a graphic's vertices: NodeFlip mirrors them about the rectangle's centre; FixedImage
// reverses the order of an image's quad (its winding), for pictures seen from behind.
#include <cstdint>

#include "engine/render/image.h"
#include "engine/render/mesh.h"

class NodeFlip : public engine::MeshModifier {
    INKBLADE_COMPONENT(NodeFlip)
  public:
    enum class FlipType : int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    FlipType NodeFlipType() const { return flipType; }
    // The mesh is built afresh for every frame drawn, so the change shows from the next one.
    void NodeFlipType(FlipType type) { flipType = type; }

    void ModifyMesh(engine::Mesh& mesh) override;
    uint64_t DrawKey() const override { return static_cast<uint64_t>(flipType); }

    FlipType flipType = FlipType::None;
};

class FixedImage : public engine::Image {
    INKBLADE_COMPONENT(FixedImage)
  public:
    bool bTurnOver = false;

    void ModifyMesh(engine::Mesh& mesh) const override;
    uint64_t DrawKey() const override { return bTurnOver ? 1 : 0; }
};
