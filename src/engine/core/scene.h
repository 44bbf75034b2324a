#pragma once
// A scene: the root node and everything under it, the frame (phases, the walk that ticks every
// active component in tree order, end-of-frame destruction), the clock, the random source and
// the state of the subsystems that work per scene. Scenes are independent: several may be alive
// at once (tests, bots, a second battle) and be deleted in any order.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace engine {

namespace detail {
// One address per type: the key of a scene's State<T>.
template <class T>
inline char kSceneStateKey = 0;
}  // namespace detail

class Scene {
  public:
    // The design canvas every screen is laid out on.
    static constexpr float kDesignWidth = 1080.f;
    static constexpr float kDesignHeight = 1920.f;

    // A new scene is current until another one is made (or it ticks, see Tick).
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene whose frame is running, else the one made last that is still alive. One is
    // made on first use if none exists, so small tests and tools always have a clock and a
    // random source. Code with a node at hand uses the node's scene instead.
    static Scene& Current();

    // The canvas root: 1080 x 1920, pivot at its centre, its centre at (540, 960).
    Node* root() const { return root_.get(); }

    // One frame, with this scene current for its length (the previous one is current again
    // afterwards): beforeUpdate phases (input, physics), the walk, afterUpdate phases,
    // end-of-frame destruction.
    void Tick(float dt);

    float time() const { return time_; }            // seconds since the scene loaded
    float deltaTime() const { return deltaTime_; }  // the current frame's dt
    int64_t frameCount() const { return frameCount_; }
    bool inFrame() const { return inFrame_; }
    // The component whose Start or Update the walk is running; nullptr outside the walk. Lets a
    // recorder of the player's input tell where in the frame an input arrived.
    Component* ticking() const { return ticking_; }
    int targetFrameRate = 120;

    RandomSource& random() { return random_; }

    // Pacing: what lets the app loop sleep through a still screen. Whatever changes the picture
    // is seen by comparing what is drawn; a component whose change is coming but not yet drawn
    // says so during its tick: KeepAwake for every frame it moves unseen (a delay before a
    // fade), WakeIn for a change due later (a timer). Both hold for the frame they are made in.
    void KeepAwake() { keepAwake_ = true; }
    void WakeIn(float seconds);
    bool keptAwake() const { return keepAwake_; }
    // Seconds from now to the earliest change asked for this frame; infinity when none was.
    float nextWake() const { return wakeAt_ - time_; }

    // Per-scene state of a subsystem the core does not know (input, the kit's speed groups):
    // one T per scene, value-initialised on first use, freed with the scene after its tree.
    template <class T>
    T& State() {
        const void* key = &detail::kSceneStateKey<T>;
        for (auto& s : states_)
            if (s.key == key) return *static_cast<T*>(s.value.get());
        states_.push_back({key, StatePtr(new T(), [](void* p) { delete static_cast<T*>(p); })});
        return *static_cast<T*>(states_.back().value.get());
    }

    Event<float> beforeUpdate;  // input, then physics, subscribe in that order
    Event<float> afterUpdate;

    // What only the eye reads (where a shadow lies, the order things are drawn in) need not
    // follow every frame: a listener here brings it up to date just before a frame is looked
    // at, so a run that draws nothing never pays for it. Whoever compares or draws a frame calls
    // PrepareDrawing first, which runs the listeners with this scene current.
    Event<> beforeDraw;
    void PrepareDrawing();

    void QueueDestroy(Node* n);
    void QueueDestroy(Component* c);
    // Destroyed objects are kept until the frame ends so that raw pointers held by a walk in
    // progress stay valid; their handles already read absent.
    void Bury(std::unique_ptr<Node> n);
    void Bury(std::unique_ptr<Component> c);
    // End-of-frame work, also callable between frames (tests).
    void RunEndOfFrame();

    // The components the next frame's walk ticks, in order (kept from frame to frame while no
    // membership changes), and the same list made from nothing, by walking the whole tree: a
    // check that the kept parts of the walk are what a fresh walk finds.
    const std::vector<Component*>& CollectWalk();
    std::vector<Component*> FreshWalk() const;

  private:
    friend class Node;
    friend class Component;
    // Makes a scene current for a scope, then puts back the one before (if it still lives).
    class CurrentScope;
    using StatePtr = std::unique_ptr<void, void (*)(void*)>;
    struct StateSlot {
        const void* key;
        StatePtr value;
    };

    void Collect(Node* n, std::vector<Component*>& out);
    static void CollectAll(const Node* n, std::vector<Component*>& out);
    // Something joined, left, woke, was enabled or destroyed: the walk list is stale.
    void TouchTree() { ++treeVersion_; }

    // Declared first so it is freed last: hooks of the tree may still reach it.
    std::vector<StateSlot> states_;
    RandomSource random_;
    std::unique_ptr<Node> root_;
    float time_ = 0, deltaTime_ = 0;
    int64_t frameCount_ = 0;
    bool inFrame_ = false;
    Component* ticking_ = nullptr;
    bool keepAwake_ = false;
    float wakeAt_ = std::numeric_limits<float>::infinity();
    std::vector<Component*> walk_;
    // The tree's changes that can add a component to the walk or free one in it: attaching,
    // detaching, activation, enabling, destruction. Re-sorting siblings does not count.
    uint64_t treeVersion_ = 1;
    uint64_t walkVersion_ = 0;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<Node>> buriedNodes_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
};

// Read-only clock of the current scene, for components.
struct Time {
    static float time() { return Scene::Current().time(); }
    static float timeSinceLevelLoad() { return Scene::Current().time(); }
    static float deltaTime() { return Scene::Current().deltaTime(); }
    static int64_t frameCount() { return Scene::Current().frameCount(); }
};

}  // namespace engine
