// Drawing order on the map: roles by their foot points, their shadows and ellipses after them.
#include "kit/widgets/basis_position.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

bool MapController::SortByFootPoint() {
    engine::Node* c = roleContainer.get();
    if (!c) return false;
    const int n = c->childCount();
    depth_.clear();
    for (int i = 0; i < n; ++i) {
        engine::Node* child = c->GetChild(i);
        const std::optional<engine::Vec2> foot = BasisPosition::PositionOf(*child);
        depth_.push_back({foot ? foot->y : child->anchoredPosition.y, child});
    }
    // Insertion sort: from one frame to the next only a few neighbours change places, so this
    // is about one pass; stable, like the exchange sort of the sibling arranger.
    bool changed = false;
    for (size_t i = 1; i < depth_.size(); ++i) {
        const Depth d = depth_[i];
        size_t j = i;
        while (j > 0 && depth_[j - 1].y < d.y) {
            depth_[j] = depth_[j - 1];
            --j;
        }
        if (j != i) {
            depth_[j] = d;
            changed = true;
        }
    }
    if (!changed) return false;
    for (int i = 0; i < n; ++i)
        if (c->GetChild(i) != depth_[static_cast<size_t>(i)].node)
            depth_[static_cast<size_t>(i)].node->SetSiblingIndex(i);
    return true;
}

void MapController::SyncAttachmentOrder() {
    if (syncedStamp_ == structureStamp_) return;
    syncedStamp_ = structureStamp_;
    // The k-th role in the role container's order has its attachments at index k of theirs.
    engine::Node* c = roleContainer.get();
    if (!c) return;
    int32_t k = 0;
    for (int i = 0; i < c->childCount(); ++i) {
        const RoleController* r = c->GetChild(i)->GetComponent<RoleController>();
        if (!r) continue;
        if (engine::Node* s = r->shadow.get(); s && shadowContainer &&
                                               s->parent() == shadowContainer.get() &&
                                               shadowContainer->GetChild(k) != s)
            s->SetSiblingIndex(k);
        if (engine::Node* a = r->attackAreaCircle.get(); a && attackAreaContainer &&
                                                         a->parent() == attackAreaContainer.get() &&
                                                         attackAreaContainer->GetChild(k) != a)
            a->SetSiblingIndex(k);
        ++k;
    }
}
