#include "engine/core/clone.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
// Refs copied while a clone is in progress on this thread; remapped once the whole copy exists.
// Each clone has its own set (nested clones too); only the pointer to it is here.
thread_local std::unordered_set<void*>* g_cloneRefs = nullptr;
}  // namespace

namespace detail {
bool CloneActive() {
    return g_cloneRefs != nullptr;
}
void CloneRegisterRef(void* ref) {
    g_cloneRefs->insert(ref);
}
void CloneUnregisterRef(void* ref) {
    g_cloneRefs->erase(ref);
}
}  // namespace detail

struct Clone::Context {
    std::unordered_map<const Object*, Object*> map;  // original -> copy
};

std::unique_ptr<Node> Clone::CopyTree(const Node& src, Context& ctx) {
    auto dst = Node::New(src.name());
    ctx.map[&src] = dst.get();
    dst->anchorMin = src.anchorMin;
    dst->anchorMax = src.anchorMax;
    dst->pivot = src.pivot;
    dst->anchoredPosition = src.anchoredPosition;
    dst->sizeDelta = src.sizeDelta;
    dst->localScale = src.localScale;
    dst->localEulerAngles = src.localEulerAngles;
    // Built inactive so no hook runs on a half-made copy.
    dst->activeSelf_ = false;
    dst->activeInHierarchy_ = false;
    for (auto& c : src.components_) {
        if (c->IsDestroyed()) continue;
        auto copy = c->CloneComponent();
        ctx.map[c.get()] = copy.get();
        copy->Attach(dst.get());
        copy->ReadClassFlags();
        dst->components_.push_back(std::move(copy));
    }
    dst->ForgetLookups();
    for (auto& ch : src.children_) {
        if (ch->IsDestroyed()) continue;
        auto childCopy = CopyTree(*ch, ctx);
        bool childActive = ch->activeSelf_;
        childCopy->parent_ = dst.get();
        childCopy->activeSelf_ = childActive;  // still inactive in hierarchy under dst
        dst->children_.push_back(std::move(childCopy));
    }
    return dst;
}

std::unique_ptr<Node> Clone::CopyDetached(const Node& original) {
    std::unordered_set<void*> refs;
    std::unordered_set<void*>* outer = g_cloneRefs;
    g_cloneRefs = &refs;
    Context ctx;
    auto copy = CopyTree(original, ctx);
    g_cloneRefs = outer;
    for (void* r : refs) {
        auto* ref = static_cast<RefBase*>(r);
        auto it = ctx.map.find(ref->RawObject());
        if (it != ctx.map.end()) ref->Retarget(it->second->Token());
    }
    return copy;
}

Node* Clone::Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
    if (!parent) return nullptr;
    bool active = original.activeSelf();
    auto copy = CopyDetached(original);
    Node* raw = copy.get();
    // Attach while inactive, then apply the original's flag: hooks see the copy in its place.
    Vec3 worldPos = original.position();
    parent->AddChild(std::move(copy), false);
    if (worldPositionStays) raw->position(worldPos);
    raw->SetActive(active);
    return raw;
}

}  // namespace engine
