#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

namespace {
// Every scene alive, oldest first. Never freed: the fallback scene goes at exit and still
// leaves this list.
std::vector<Scene*>& Live() {
    static auto* live = new std::vector<Scene*>;
    return *live;
}
Scene* g_current = nullptr;
std::unique_ptr<Scene> g_fallback;

bool Alive(const Scene* s) {
    const auto& live = Live();
    return s && std::find(live.begin(), live.end(), s) != live.end();
}
// The scene before `s` is current again, or the newest alive when it has gone meanwhile.
void MakeCurrentAgain(Scene* s) {
    if (Alive(s))
        g_current = s;
    else
        g_current = Live().empty() ? nullptr : Live().back();
}
}  // namespace

class Scene::CurrentScope {
  public:
    explicit CurrentScope(Scene* s) : outer_(g_current) { g_current = s; }
    ~CurrentScope() { MakeCurrentAgain(outer_); }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

  private:
    Scene* outer_;
};

Scene::Scene() {
    Live().push_back(this);
    g_current = this;
    root_ = Node::New("Canvas");
    root_->AssignScene(this);
    root_->sizeDelta = {kDesignWidth, kDesignHeight};
    root_->anchoredPosition = {kDesignWidth / 2, kDesignHeight / 2};
}

Scene::~Scene() {
    {
        // The destroy hooks of the tree run in this scene, whichever scene is current.
        CurrentScope scope(this);
        Node::DestroyImmediate(root_.get());
        root_.reset();
        RunEndOfFrame();
        states_.clear();
    }
    std::erase(Live(), this);
    if (g_current == this) MakeCurrentAgain(nullptr);
}

Scene& Scene::Current() {
    if (!g_current) g_fallback = std::make_unique<Scene>();
    return *g_current;
}

namespace {
bool InWalk(const Component& c, bool ticks, bool hasUpdate, bool hasStart, bool started,
            bool idle) {
    return ticks && (hasUpdate || (hasStart && !started)) && c.enabled() && !idle &&
           !c.IsDestroyed();
}
}  // namespace

// Only the marked part of the tree is walked: an unmarked subtree hands over what it collected
// last time, so a frame whose crowd changed in one container does not walk every role's nodes.
void Scene::Collect(Node* n, std::vector<Component*>& out) {
    if (!n->activeInHierarchy()) {
        // Its subtree is walked afresh once it is active again: activation marks every node
        // it reaches.
        n->walkCache_.clear();
        n->walkDirty_ = false;
        return;
    }
    if (!n->walkDirty_) {
        out.insert(out.end(), n->walkCache_.begin(), n->walkCache_.end());
        return;
    }
    const size_t begin = out.size();
    for (auto& c : n->components_)
        if (InWalk(*c, c->ticks_, c->hasUpdate_, c->hasStart_, c->started_, c->idle_))
            out.push_back(c.get());
    for (auto& ch : n->children_)
        Collect(ch.get(), out);
    n->walkCache_.assign(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
    n->walkDirty_ = false;
}

void Scene::CollectAll(const Node* n, std::vector<Component*>& out) {
    if (!n->activeInHierarchy()) return;
    for (auto& c : n->components_)
        if (InWalk(*c, c->ticks_, c->hasUpdate_, c->hasStart_, c->started_, c->idle_))
            out.push_back(c.get());
    for (auto& ch : n->children_)
        CollectAll(ch.get(), out);
}

std::vector<Component*> Scene::FreshWalk() const {
    std::vector<Component*> out;
    CollectAll(root_.get(), out);
    return out;
}

const std::vector<Component*>& Scene::CollectWalk() {
    if (walkVersion_ != treeVersion_ || walk_.empty()) {
        walk_.clear();
        Collect(root_.get(), walk_);
        walkVersion_ = treeVersion_;
    }
    return walk_;
}

void Scene::Tick(float dt) {
    CurrentScope scope(this);
    inFrame_ = true;
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;
    keepAwake_ = false;
    wakeAt_ = std::numeric_limits<float>::infinity();
    beforeUpdate.Invoke(dt);
    // The list is kept while nothing joined, left or was destroyed since it was made: walking
    // thousands of nodes to find the few hundred that tick is most of a quiet frame's cost.
    CollectWalk();
    // Components created during the walk are not in it: they start next frame. While the tree
    // is as it was when the list was made, every entry is still enabled in an active tree (any
    // change to that touches the tree), so the check is only paid once something changed.
    const auto still = [this](const Component* c) {
        return walkVersion_ == treeVersion_ || c->isActiveAndEnabled();
    };
    for (size_t i = 0; i < walk_.size(); ++i) {
        Component* c = walk_[i];
        if (!still(c)) continue;
        ticking_ = c;
        c->RunStartIfNeeded();
        if (c->hasUpdate_ && still(c)) c->Update(dt);
    }
    ticking_ = nullptr;
    afterUpdate.Invoke(dt);
    RunEndOfFrame();
    inFrame_ = false;
}

void Scene::PrepareDrawing() {
    CurrentScope scope(this);
    beforeDraw.Invoke();
}

void Scene::WakeIn(float seconds) {
    // NaN or a past time: the next frame.
    const float at = seconds > 0 ? time_ + seconds : time_;
    if (at < wakeAt_) wakeAt_ = at;
}

void Scene::QueueDestroy(Node* n) {
    destroyNodes_.emplace_back(n);
}
void Scene::QueueDestroy(Component* c) {
    destroyComponents_.emplace_back(c);
}
void Scene::Bury(std::unique_ptr<Node> n) {
    buriedNodes_.push_back(std::move(n));
}
void Scene::Bury(std::unique_ptr<Component> c) {
    buriedComponents_.push_back(std::move(c));
}

void Scene::RunEndOfFrame() {
    // Destroy hooks may queue more destruction; keep going until nothing is left.
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : comps)
            if (c) Component::DestroyImmediate(c.get());
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& n : nodes)
            if (n) Node::DestroyImmediate(n.get());
    }
    // Freeing runs destructors, which may bury more; swap out first.
    while (!buriedNodes_.empty() || !buriedComponents_.empty()) {
        auto nodes = std::move(buriedNodes_);
        buriedNodes_.clear();
        auto comps = std::move(buriedComponents_);
        buriedComponents_.clear();
        nodes.clear();
        comps.clear();
    }
}

}  // namespace engine
