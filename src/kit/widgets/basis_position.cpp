/*
 * Converts a normalised point of the node's rectangle into the parent's space, allowing for pivot
 * and scale.
 */
#include "kit/widgets/basis_position.h"

engine::Vec2 BasisPosition::Position() const {
    const Node* n = node();
    if (!n) return {};
    engine::Vec2 size = n->size();
    return {n->anchoredPosition.x + size.x * n->localScale.x * (basisPoint.x - n->pivot.x),
            n->anchoredPosition.y + size.y * n->localScale.y * (basisPoint.y - n->pivot.y)};
}
