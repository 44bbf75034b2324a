#include "engine/core/node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/scene.h"

namespace engine {

namespace {
int64_t g_liveNodes = 0;

// Handles to a node's children, taken before hooks run so that a hook destroying or moving a
// sibling cannot break the walk.
std::vector<Ref<Node>> SnapshotChildren(const std::vector<std::unique_ptr<Node>>& children) {
    std::vector<Ref<Node>> out;
    out.reserve(children.size());
    for (auto& c : children)
        out.emplace_back(c.get());
    return out;
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {
    ++g_liveNodes;
}

Node::~Node() {
    MarkDestroyed();
    // Children and components go first, while this node's fields are still valid.
    children_.clear();
    ForgetLookups();
    components_.clear();
    ForgetLookups();
    grave_.reset();
    --g_liveNodes;
}

int64_t Node::LiveCount() {
    return g_liveNodes;
}

std::unique_ptr<Node> Node::New(std::string name) {
    return std::make_unique<Node>(std::move(name));
}

Node* Node::CreateChild(std::string name) {
    return AddChild(New(std::move(name)));
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

Node* Node::AddChild(std::unique_ptr<Node> child, bool worldPositionStays) {
    if (!child) return nullptr;
    Affine2 world = child->LocalToWorld();
    return Adopt(std::move(child), worldPositionStays ? &world : nullptr);
}

Node* Node::Adopt(std::unique_ptr<Node> child, const Affine2* keepWorld) {
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    if (raw->scene_ != scene_) raw->AssignScene(scene_);
    if (raw->grave_) {
        // What died in the detached tree now waits for this tree's frame to end.
        std::unique_ptr<Grave> grave = std::move(raw->grave_);
        for (auto& n : grave->nodes)
            Bury(std::move(n));
        for (auto& c : grave->components)
            Bury(std::move(c));
    }
    TouchTree();
    if (keepWorld) {
        // Keep the world pose; rotation and scale as far as an axis-aligned decomposition
        // allows (the game nests only uniform scales and z rotations).
        const Affine2& world = *keepWorld;
        Affine2 pw = LocalToWorld();
        float parentScaleX = std::sqrt(pw.a * pw.a + pw.b * pw.b);
        float parentScaleY = std::sqrt(pw.c * pw.c + pw.d * pw.d);
        float parentAngle = std::atan2(pw.b, pw.a) * kRad2Deg;
        float worldScaleX = std::sqrt(world.a * world.a + world.b * world.b);
        float worldScaleY = std::sqrt(world.c * world.c + world.d * world.d);
        if (parentScaleX > 1e-6f) raw->localScale.x = worldScaleX / parentScaleX;
        if (parentScaleY > 1e-6f) raw->localScale.y = worldScaleY / parentScaleY;
        raw->localEulerAngles.z = std::atan2(world.b, world.a) * kRad2Deg - parentAngle;
        raw->position(Vec3(Vec2{world.tx, world.ty}));
    }
    raw->RefreshActiveInHierarchy(activeInHierarchy_);
    return raw;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    if (it == sib.end()) return nullptr;
    std::unique_ptr<Node> self = std::move(*it);
    parent_->MarkWalkDirty();
    sib.erase(it);
    parent_ = nullptr;
    TouchTree();
    AssignScene(nullptr);
    RefreshActiveInHierarchy(true);
    return self;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (!newParent || newParent == parent_ || newParent->IsChildOf(this) || !parent_) {
        if (newParent && newParent == parent_) SetAsLastSibling();
        return;
    }
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    Affine2 world = LocalToWorld();
    std::unique_ptr<Node> self = std::move(*it);
    parent_->MarkWalkDirty();
    sib.erase(it);
    parent_ = nullptr;
    TouchTree();  // the scene it leaves, when it changes scenes
    newParent->Adopt(std::move(self), worldPositionStays ? &world : nullptr);
}

int Node::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = GetSiblingIndex();
    int target = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == target) return;
    std::unique_ptr<Node> self = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + target, std::move(self));
    // Not a change of membership (the kept walk keeps its order), but the next collection
    // takes the new one.
    parent_->MarkWalkDirty();
}

bool Node::SetChildOrder(const std::vector<Node*>& order) {
    if (order.size() != children_.size()) return false;
    // Most calls re-sort a nearly sorted container: only the window between the first and the
    // last child that changed place is checked and rewritten (pointer compares outside it).
    size_t first = 0, last = order.size();
    while (first < last && order[first] == children_[first].get())
        ++first;
    while (last > first && order[last - 1] == children_[last - 1].get())
        --last;
    // The window must be a permutation of the children it replaces: each of those is marked
    // as a member, then each entry must be a member not yet seen. The marks are cleared before
    // returning, so a mark only means something during this call (no counter shared between
    // trees, nothing a child carries to another parent): one pass more, no allocation.
    constexpr uint8_t kMember = 1, kSeen = 2;
    for (size_t i = first; i < last; ++i)
        children_[i]->orderStamp_ = kMember;
    bool permutation = true;
    for (size_t i = first; i < last && permutation; ++i) {
        Node* n = order[i];
        permutation = n && n->parent_ == this && n->orderStamp_ == kMember;
        if (permutation) n->orderStamp_ = kSeen;
    }
    for (size_t i = first; i < last; ++i)
        children_[i]->orderStamp_ = 0;
    if (!permutation) return false;
    // The same owned pointers in the new order.
    for (size_t i = first; i < last; ++i)
        (void)children_[i].release();
    for (size_t i = first; i < last; ++i)
        children_[i].reset(order[i]);
    MarkWalkDirty();
    return true;
}

Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return n;
}

void Node::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Before any hook runs, so that every hook sees each component's state as it now is.
    for (auto& c : components_)
        c->RefreshActiveAndEnabled();
    TouchTree();
    Ref<Node> self(this);
    // Components first (node before children), as a snapshot: hooks may add or remove some.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_)
        comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c) c->RefreshEnabledState();
    if (!self) return;
    for (auto& ch : SnapshotChildren(children_))
        if (ch && ch->parent_ == this) ch->RefreshActiveInHierarchy(activeInHierarchy_);
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->Attach(this);
    raw->ReadClassFlags();
    components_.push_back(std::move(c));
    ForgetLookups();
    TouchTree();
    raw->RefreshEnabledState();
}

void Node::RemoveComponent(Component* c) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    c->RunDestroyHooks();
    // The hooks may have removed it already (a component destroying itself in OnDestroy).
    it =
        std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    ForgetLookups();
    owned->MarkDestroyed();
    owned->RefreshActiveAndEnabled();
    TouchTree();
    Bury(std::move(owned));
}

void Node::RunDestroyHooksRecursive() {
    std::vector<Ref<Component>> comps;
    for (auto& c : components_)
        comps.emplace_back(c.get());
    for (auto& c : comps)
        if (c) c->RunDestroyHooks();
    for (auto& ch : SnapshotChildren(children_))
        if (ch) ch->RunDestroyHooksRecursive();
}

void Node::MarkDestroyedRecursive() {
    for (auto& c : components_) {
        c->MarkDestroyed();
        c->RefreshActiveAndEnabled();
    }
    ForgetLookups();
    for (auto& ch : children_)
        ch->MarkDestroyedRecursive();
    MarkDestroyed();
    TouchTree();
}

void Node::DestroyImmediate(Node* n) {
    if (!n || n->IsDestroyed()) return;
    Ref<Node> guard(n);
    n->RunDestroyHooksRecursive();
    if (!guard) return;  // a hook destroyed it already
    n->MarkDestroyedRecursive();
    if (n->parent_) {
        auto& sib = n->parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [n](auto& c) { return c.get() == n; });
        if (it != sib.end()) {
            std::unique_ptr<Node> owned = std::move(*it);
            sib.erase(it);
            Node* parent = owned->parent_;
            owned->parent_ = nullptr;
            parent->Bury(std::move(owned));
        }
    }
}

void Node::Destroy(Node* n) {
    if (!n || n->IsDestroyed() || n->pendingDestroy_) return;
    if (!n->scene_) {
        DestroyImmediate(n);
        return;
    }
    n->pendingDestroy_ = true;
    n->SetActive(false);
    // A hook of the deactivation may have moved it out of its scene.
    if (Scene* s = n->scene_)
        s->QueueDestroy(n);
    else
        DestroyImmediate(n);
}

void Node::AssignScene(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_)
        ch->AssignScene(scene);
}

void Node::TouchTree() {
    MarkWalkDirty();
    if (scene_) scene_->TouchTree();
}

void Node::MarkWalkDirty() {
    for (Node* n = this; n && !n->walkDirty_; n = n->parent_)
        n->walkDirty_ = true;
}

void Node::Bury(std::unique_ptr<Node> n) {
    if (scene_) return scene_->Bury(std::move(n));
    Node* top = root();
    if (!top->grave_) top->grave_ = std::make_unique<Grave>();
    top->grave_->nodes.push_back(std::move(n));
}

void Node::Bury(std::unique_ptr<Component> c) {
    if (scene_) return scene_->Bury(std::move(c));
    Node* top = root();
    if (!top->grave_) top->grave_ = std::make_unique<Grave>();
    top->grave_->components.push_back(std::move(c));
}

// ---------------------------------------------------------------- layout

Vec2 Node::ParentSize() const {
    return parent_ ? parent_->size() : Vec2{};
}

Vec2 Node::StretchedSize() const {
    Vec2 ps = ParentSize();
    return {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
}

Rect Node::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 Node::AnchorReferencePoint() const {
    if (!parent_) return {};
    Rect pr = parent_->rect();
    Vec2 ps = pr.size();
    Vec2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
           anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + ps.x * a.x, pr.y + ps.y * a.y};
}

Vec3 Node::localPosition() const {
    return Vec3(AnchorReferencePoint() + anchoredPosition);
}

void Node::localPosition(Vec3 p) {
    anchoredPosition = Vec2(p) - AnchorReferencePoint();
}

Affine2 Node::LocalMatrix() const {
    Vec2 lp = localPosition();
    // A turn about x or y shows as a shrink; none (nearly every node) is a factor of exactly 1.
    const auto squash = [](float degrees) {
        return degrees == 0 ? 1.f : std::cos(degrees * kDeg2Rad);
    };
    float sx = localScale.x * squash(localEulerAngles.y);
    float sy = localScale.y * squash(localEulerAngles.x);
    return Affine2::Translate(lp) * Affine2::Rotate(localEulerAngles.z * kDeg2Rad) *
           Affine2::Scale({sx, sy});
}

Affine2 Node::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::position() const {
    return parent_ ? Vec3(parent_->LocalToWorld().Apply(localPosition())) : localPosition();
}

void Node::position(Vec3 p) {
    Vec2 local = parent_ ? parent_->WorldToLocal().Apply(Vec2(p)) : Vec2(p);
    localPosition(Vec3(local));
}

void Node::SetSizeWithCurrentAnchors(Axis axis, float value) {
    Vec2 ps = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta.x = value - ps.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = value - ps.y * (anchorMax.y - anchorMin.y);
}

void Node::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Affine2 m = LocalToWorld();
    out[0] = Vec3(m.Apply({r.xMin(), r.yMin()}));
    out[1] = Vec3(m.Apply({r.xMin(), r.yMax()}));
    out[2] = Vec3(m.Apply({r.xMax(), r.yMax()}));
    out[3] = Vec3(m.Apply({r.xMax(), r.yMin()}));
}

bool Node::ScreenPointToLocalPointInRectangle(Vec2 screenPoint, Vec2& localPoint) const {
    Affine2 m = LocalToWorld();
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    localPoint = m.Inverse().Apply(screenPoint);
    return true;
}

}  // namespace engine
