#pragma once
// A node's foot point: the point of its rectangle that counts as its place on the map, for
// distances and drawing order.
#include <optional>

#include "engine/core/math.h"
#include "kit/tools/base_node.h"

class BasisPosition : public BaseNode {
    INKBLADE_COMPONENT(BasisPosition)
  public:
    engine::Vec2 basisPoint{0.5f, 0.5f};  // normalised within the rectangle

    // The point at `basisPoint` of the rectangle, in the parent's space, for the node's current
    // size and scale.
    engine::Vec2 Position() const {
        const Node* n = node();
        if (!n) return {};
        engine::Vec2 size = n->size();
        return {n->anchoredPosition.x + size.x * n->localScale.x * (basisPoint.x - n->pivot.x),
                n->anchoredPosition.y + size.y * n->localScale.y * (basisPoint.y - n->pivot.y)};
    }

    // The Position of the node's BasisPosition, or nothing when it has none.
    static std::optional<engine::Vec2> PositionOf(const Node& n) {
        if (const auto* b = n.GetComponent<BasisPosition>()) return b->Position();
        return std::nullopt;
    }

  protected:
    bool WantsUpdate() const override { return false; }
};
