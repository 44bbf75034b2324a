#pragma once
// A node's foot point: the point of its rectangle that counts as its place on the map. Ranges
// and drawing order are measured from it, not from the rectangle's centre.
#include "engine/core/math.h"
#include "kit/widgets/base_node.h"

class BasisPosition : public BaseNode {
    INKBLADE_COMPONENT(BasisPosition)
  public:
    // Normalised within the rectangle: (0.5, 0) is the middle of the bottom edge.
    engine::Vec2 basisPoint{0.5f, 0.5f};

    // In the parent's space, for the node's current size and scale.
    engine::Vec2 Position() const;

  protected:
    bool WantsUpdate() const override { return false; }
};
