// Drawing order on the map: roles by their foot points, their shadows and ellipses after them.
#include <algorithm>
#include <cstdint>

#include "engine/core/scene.h"
#include "kit/widgets/basis_position.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

void MapController::Depth::Confirm() {
    basisAt = basis.get();
    components = node->componentsVersion();
}

bool MapController::SortByFootPoint() {
    engine::Node* c = roleContainer.get();
    if (!c) return false;
    const int n = c->childCount();
    // The entries follow the container's order; they are rebuilt only when the children are not
    // the ones they name (added, removed or moved by someone else), so the component lookups are
    // not paid every frame.
    bool fresh = static_cast<int>(depth_.size()) == n;
    // A child is alive (a destroyed node has left its parent) and a handle keeps its object's
    // token, so the same token is the same node; no handle is read.
    for (int i = 0; fresh && i < n; ++i)
        fresh = depth_[static_cast<size_t>(i)].alive.Token() == c->GetChild(i)->Token();
    if (!fresh) {
        // A join or a departure shifts the rest: the children met again in the same order keep
        // their entries (while their components are the same), new ones are made.
        depthSpare_.clear();
        depthSpare_.swap(depth_);
        size_t j = 0;
        for (int i = 0; i < n; ++i) {
            engine::Node* child = c->GetChild(i);
            auto* basis = child->GetComponent<BasisPosition>();
            auto* role = child->GetComponent<RoleController>();
            // Entries of nodes that have left are passed over; one still here but elsewhere in
            // the order stops the matching, and the children after it get new entries.
            while (j < depthSpare_.size() && depthSpare_[j].alive.get() != child &&
                   !(depthSpare_[j].alive && depthSpare_[j].node->parent() == c))
                ++j;
            if (j < depthSpare_.size() && depthSpare_[j].alive.get() == child) {
                Depth& kept = depthSpare_[j++];
                if (kept.basis.get() == basis && kept.role.get() == role) {
                    kept.Confirm();
                    depth_.push_back(std::move(kept));
                    continue;
                }
            }
            depth_.push_back({0, child, engine::Ref<engine::Node>(child),
                              engine::Ref<BasisPosition>(basis),
                              engine::Ref<RoleController>(role)});
            depth_.back().Confirm();
        }
        depthSpare_.clear();
    }
    for (Depth& d : depth_) {
        if (d.components != d.node->componentsVersion()) d.Confirm();
        d.y = d.basisAt ? d.basisAt->Position().y : d.node->anchoredPosition.y;
    }
    // Insertion sort: from one frame to the next only a few neighbours change places, so this
    // is about one pass; stable, like the exchange sort of the sibling arranger.
    bool changed = false;
    for (size_t i = 1; i < depth_.size(); ++i) {
        // Most entries are already in place; lifting one out and back costs its handles' counts.
        if (!(depth_[i - 1].y < depth_[i].y)) continue;
        Depth d = std::move(depth_[i]);
        size_t j = i;
        while (j > 0 && depth_[j - 1].y < d.y) {
            depth_[j] = std::move(depth_[j - 1]);
            --j;
        }
        if (j != i) changed = true;
        depth_[j] = std::move(d);
    }
    if (!changed) return false;
    // One linear reorder: moving roles one by one costs a scan of the container each.
    order_.clear();
    for (const Depth& d : depth_)
        order_.push_back(d.node);
    c->SetChildOrder(order_);
    return true;
}

void MapController::MoveToFront(engine::Node* container, const std::vector<engine::Node*>& firsts) {
    if (!container) return;
    order_.clear();
    for (engine::Node* f : firsts)
        if (f->parent() == container) order_.push_back(f);
    const size_t front = order_.size();
    bool inPlace = true;
    for (size_t i = 0; i < front && inPlace; ++i)
        inPlace = container->GetChild(static_cast<int>(i)) == order_[i];
    if (inPlace) return;
    // Usually the container holds nothing else.
    if (front == static_cast<size_t>(container->childCount())) {
        container->SetChildOrder(order_);
        return;
    }
    // The rest keep their order after the front. Which children are in the front is asked of
    // an open-addressed table of the front's pointers, at least twice their number (reused:
    // this runs most frames), in place of a sort and a search per child.
    int bits = 4;
    while ((size_t{1} << bits) < 2 * front)
        ++bits;
    const size_t mask = (size_t{1} << bits) - 1;
    const auto slot = [bits](const engine::Node* p) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >>
                                   (64 - bits));
    };
    frontSet_.assign(mask + 1, nullptr);
    for (size_t k = 0; k < front; ++k) {
        size_t i = slot(order_[k]);
        while (frontSet_[i] && frontSet_[i] != order_[k])
            i = (i + 1) & mask;
        frontSet_[i] = order_[k];
    }
    const auto inFront = [&](const engine::Node* child) {
        for (size_t i = slot(child); frontSet_[i]; i = (i + 1) & mask)
            if (frontSet_[i] == child) return true;
        return false;
    };
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Node* child = container->GetChild(i);
        if (!inFront(child)) order_.push_back(child);
    }
    container->SetChildOrder(order_);
}

void MapController::ListenForDrawing() {
    engine::Scene* scene = node()->scene();
    if (!scene || drawScene_) return;
    drawScene_ = scene;
    drawListener_ = scene->beforeDraw.Add([this] { LayOutForDrawing(); });
}

void MapController::LayOutForDrawing() {
    ForEachRole([](RoleController* r) { r->LayOutAttachments(); });
    SyncAttachmentOrder();
}

void MapController::SyncAttachmentOrder() {
    if (syncedStamp_ == structureStamp_) return;
    syncedStamp_ = structureStamp_;
    // The k-th role in the role container's order has its attachments at index k of theirs.
    engine::Node* c = roleContainer.get();
    if (!c) return;
    // The entries are those the last SortByFootPoint made, in the container's order; a role
    // may have gone since (its handle reads absent).
    shadows_.clear();
    areas_.clear();
    for (const Depth& d : depth_) {
        const RoleController* r = d.role.get();
        if (!r) continue;
        if (engine::Node* s = r->shadow.get()) shadows_.push_back(s);
        if (engine::Node* a = r->attackAreaCircle.get()) areas_.push_back(a);
    }
    MoveToFront(shadowContainer.get(), shadows_);
    MoveToFront(attackAreaContainer.get(), areas_);
}
