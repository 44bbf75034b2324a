#pragma once
// The running scene: the root node, the frame (phases, the walk that ticks every active
// component in tree order, end-of-frame destruction), the clock and the target frame rate.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace engine {

class Scene {
  public:
    // The design canvas every screen is laid out on.
    static constexpr float kDesignWidth = 1080.f;
    static constexpr float kDesignHeight = 1920.f;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that owns the current frame. One is made on first use if none exists, so
    // library code and small tests can always destroy and clone.
    static Scene& Current();

    // The canvas root: 1080 x 1920, pivot at its centre, its centre at (540, 960).
    Node* root() const { return root_.get(); }

    // One frame: beforeUpdate phases (input, physics), the walk, afterUpdate phases,
    // end-of-frame destruction.
    void Tick(float dt);

    float time() const { return time_; }            // seconds since the scene loaded
    float deltaTime() const { return deltaTime_; }  // the current frame's dt
    int64_t frameCount() const { return frameCount_; }
    bool inFrame() const { return inFrame_; }
    int targetFrameRate = 120;

    Event<float> beforeUpdate;  // input, then physics, subscribe in that order
    Event<float> afterUpdate;

    void QueueDestroy(Node* n);
    void QueueDestroy(Component* c);
    // Destroyed objects are kept until the frame ends so that raw pointers held by a walk in
    // progress stay valid; their handles already read absent.
    void Bury(std::unique_ptr<Node> n);
    void Bury(std::unique_ptr<Component> c);
    // End-of-frame work, also callable between frames (tests).
    void RunEndOfFrame();

  private:
    void CollectUpdates(Node* n);

    std::unique_ptr<Node> root_;
    Scene* previous_ = nullptr;
    float time_ = 0, deltaTime_ = 0;
    int64_t frameCount_ = 0;
    bool inFrame_ = false;
    std::vector<Component*> walk_;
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
