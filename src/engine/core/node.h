#pragma once
// A node of the scene tree: name, active flag, parent and ordered children (the sibling index
// is the drawing order), components, and the rectangle layout every node carries.
//
// Layout: a node's rectangle hangs off its parent's rectangle by its anchors (fractions of the
// parent's size); `sizeDelta` adds to the anchored span; `pivot` is the fraction of the node's own
// rectangle that sits at `anchoredPosition` from the anchor reference point. World space is the
// 1080 x 1920 design canvas, origin at the lower-left, y up.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Scene;

namespace detail {
// One address per type: the key of a node's remembered GetComponent answers.
template <class T>
inline char kComponentLookupKey = 0;
}  // namespace detail

class Node : public Object {
  public:
    explicit Node(std::string name = "Node");
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // A detached node, owned by the caller until it is given a parent.
    static std::unique_ptr<Node> New(std::string name = "Node");
    // Creates a child as the last sibling.
    Node* CreateChild(std::string name = "Node");

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }

    // ---- hierarchy
    // The scene this node lives in: set under a scene's root, none while detached (a detached
    // tree takes the scene of the tree it is attached to).
    Scene* scene() const { return scene_; }
    Node* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;
    // Moves this node under `newParent` as its last child (nullptr is not allowed: a node lives
    // in a tree or is owned detached). With worldPositionStays the world pose is kept.
    void SetParent(Node* newParent, bool worldPositionStays = false);
    // Takes ownership of a detached node and appends it.
    Node* AddChild(std::unique_ptr<Node> child, bool worldPositionStays = false);
    // Detaches this node from its parent, handing ownership to the caller.
    std::unique_ptr<Node> Detach();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Puts the children in the given order at once (a permutation of the current children; any
    // other list is refused and changes nothing). Linear, for re-sorting large containers.
    bool SetChildOrder(const std::vector<Node*>& order);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A descendant by a slash-separated path of names ("Panel/Title"), or nullptr.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself too
    Node* root();

    // ---- active flag
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // ---- components
    // Constructs T with `args`, attaches it and, on an active node, runs Awake and OnEnable.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    // Like AddComponent, with `init(T&)` run before Awake (so Awake sees the fields set).
    template <class T, class Init>
    T* AddComponentWith(Init&& init) {
        auto c = std::make_unique<T>();
        init(*c);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    // The first live component that is a T. The answer (also "none") is remembered per type
    // until a component is added, removed or destroyed, so the steady state pays no cast.
    template <class T>
    T* GetComponent() const {
        const void* key = &detail::kComponentLookupKey<std::remove_cv_t<T>>;
        for (const Lookup& l : lookups_)
            if (l.key == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyed()) {
                found = t;
                break;
            }
        lookups_.push_back({key, const_cast<std::remove_cv_t<T>*>(found)});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyed()) out.push_back(t);
        return out;
    }
    // This node first, then its descendants depth first in child order. Inactive nodes are
    // skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const Node& n) {
            found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const Node& n) {
            for (T* t : n.GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    // The descendants only (not this node), depth first in child order.
    template <class T>
    T* GetComponentInDescendants(bool includeInactive = false) const {
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Moves on whenever a component is added, removed or destroyed: a pointer to a component
    // of this node, taken at some version, is valid and the same answer while this reads it.
    uint32_t componentsVersion() const { return componentsVersion_; }

    // ---- destruction
    // At once: the subtree's components get OnDisable/OnDestroy, the node leaves its parent and
    // every handle to it or below it reads absent. Safe during a frame's walk.
    static void DestroyImmediate(Node* n);
    // At the end of its scene's frame; the node is deactivated now and still counts among its
    // parent's children until then. A detached node, which is in no frame, goes at once.
    static void Destroy(Node* n);
    bool pendingDestroy() const { return pendingDestroy_; }
    // Nodes alive in the process (trees, detached templates, not yet freed), for the stats line.
    static int64_t LiveCount();

    // ---- rectangle layout
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{0, 0, 0};

    // The rectangle relative to the pivot: (-pivot * size, size).
    Rect rect() const;
    // rect().size(). Point anchors take nothing from the parent: no walk up the tree.
    Vec2 size() const { return anchorMin == anchorMax ? sizeDelta : StretchedSize(); }
    // The pivot's position in the parent's local space (z kept for completeness, always 0).
    Vec3 localPosition() const;
    void localPosition(Vec3 p);
    // The pivot in world (design canvas) space.
    Vec3 position() const;
    void position(Vec3 p);
    enum class Axis { Horizontal = 0, Vertical = 1 };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    void GetWorldCorners(Vec3 out[4]) const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Local transform relative to the parent's pivot space.
    Affine2 LocalMatrix() const;
    // A screen point (design canvas coordinates) to this node's local space (relative to the
    // pivot). False when the node's transform is degenerate.
    bool ScreenPointToLocalPointInRectangle(Vec2 screenPoint, Vec2& localPoint) const;

    // Tree walk of nodes (this first), stopping when fn returns false. Returns false if stopped.
    template <class Fn>
    bool Walk(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (auto& ch : children_)
            if (!ch->Walk(includeInactive, fn)) return false;
        return true;
    }

  private:
    friend class Component;
    friend class Scene;
    friend class Clone;
    Node* Adopt(std::unique_ptr<Node> child, const Affine2* keepWorld);
    void AssignScene(Scene* scene);
    void TouchTree();
    // Its subtree's ticking components may have changed (or their order): this node and its
    // ancestors collect them afresh at the next walk. Stops at a node already marked, whose
    // ancestors are marked too.
    void MarkWalkDirty();
    // Keeps a destroyed object until its scene's frame ends; a detached tree keeps it at its
    // root until the root is freed or attached.
    void Bury(std::unique_ptr<Node> n);
    void Bury(std::unique_ptr<Component> c);
    void AttachComponent(std::unique_ptr<Component> c);
    void RemoveComponent(Component* c);
    void RefreshActiveInHierarchy(bool parentActive);
    void RunDestroyHooksRecursive();
    void MarkDestroyedRecursive();
    Vec2 ParentSize() const;
    Vec2 StretchedSize() const;
    // The components changed: every remembered GetComponent answer is dropped.
    void ForgetLookups() {
        lookups_.clear();
        ++componentsVersion_;
    }
    Vec2 AnchorReferencePoint() const;  // in the parent's pivot space

    struct Grave {
        std::vector<std::unique_ptr<Node>> nodes;
        std::vector<std::unique_ptr<Component>> components;
    };

    std::string name_;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    struct Lookup {
        const void* key;  // the type asked for
        void* found;      // its answer, a T* (nullptr for none)
    };
    mutable std::vector<Lookup> lookups_;
    uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    uint8_t orderStamp_ = 0;  // SetChildOrder's marks, zero outside a call
    // The ticking components of the subtree in tree order, as the scene's walk last collected
    // them; stale while walkDirty_ (see Scene::Collect).
    bool walkDirty_ = true;
    std::vector<Component*> walkCache_;
    std::unique_ptr<Grave> grave_;  // only on the root of a detached tree
};

}  // namespace engine
