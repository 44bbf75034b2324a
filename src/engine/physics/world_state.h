#pragma once
// The simulation's side of a PhysicsWorld2D, shared by the physics sources only (game code never
// sees Box2D): the Box2D world, the registered bodies and colliders, the parent spaces seen from
// the world's node, and the trigger reports waiting for the end of the step.
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/pose_sync.h"

namespace engine {
class Scene;
}

namespace engine::physics_detail {

constexpr float kUnitsPerMeter = PhysicsWorld2D::kUnitsPerMeter;
// Shapes never shrink below the solver's slop: a node scaled to 0 keeps a speck of a collider.
constexpr float kMinExtent = 0.005f;

inline bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline b2Vec2 ToMeters(Vec2 v) {
    return {v.x / kUnitsPerMeter, v.y / kUnitsPerMeter};
}
inline Vec2 ToUnits(b2Vec2 v) {
    return {v.x * kUnitsPerMeter, v.y * kUnitsPerMeter};
}

// A parent node's space seen from the world's node. Most bodies share a parent (the map's role
// container), so this is worked out once per parent per step instead of once per body.
struct ParentFrame {
    const Node* parent = nullptr;
    uint32_t stamp = 0;
    Affine2 toWorld;
    Affine2 fromWorld;
    Rect rect;        // the parent's rectangle, for its children's anchor reference points
    float angle = 0;  // radians
    Vec2 scale{1, 1};
};

// Where a child's anchors put its anchored position's origin in the parent's pivot space (the
// same rule as Node's layout, with the parent's rectangle taken from the frame).
inline Vec2 AnchorReference(const Node& n, const Rect& parentRect) {
    Vec2 a{n.anchorMin.x + (n.anchorMax.x - n.anchorMin.x) * n.pivot.x,
           n.anchorMin.y + (n.anchorMax.y - n.anchorMin.y) * n.pivot.y};
    return {parentRect.x + parentRect.width * a.x, parentRect.y + parentRect.height * a.y};
}

// The node's own scale along its axes (a y or x turn of 180 degrees mirrors).
inline Vec2 NodeScale(const Node& n) {
    // Asked of every collider every step; nearly none is turned, so the cosines are skipped.
    const float ey = n.localEulerAngles.y, ex = n.localEulerAngles.x;
    return {n.localScale.x * (ey == 0 ? 1.f : std::cos(ey * kDeg2Rad)),
            n.localScale.y * (ex == 0 ? 1.f : std::cos(ex * kDeg2Rad))};
}

struct WorldState : b2ContactListener {
    struct Pair {
        Ref<Collider2D> a, b;
    };

    std::unique_ptr<b2World> world;
    const Node* worldNode = nullptr;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<ParentFrame> frames;
    uint32_t stamp = 0;
    std::vector<Pair> pending, delivering;
    std::vector<Ref<Component>> listeners;  // scratch for one node's components
    Scene* scene = nullptr;
    Event<float>::Id subscription = 0;
    bool busy = false;
    double carried = 0;  // frame time not yet stepped, under one step
    int64_t steps = 0;

    // The frame of `parent` for this step; nullptr for a node without a parent.
    const ParentFrame* FrameFor(const Node* parent, int32_t& hint);
    void ComputeFrame(const Node* parent, ParentFrame& f) const;
    // A new step: frames are recomputed on first use; the list is pruned when it has grown.
    void BeginStep();

    // The body pose (metres, radians) of a node in the given frame. False, with a log line
    // naming the node and `who`, when the node's position or rotation is not a finite number:
    // such a pose would poison the whole world, so the caller keeps the body where it was.
    static bool NodePose(const Node& n, const ParentFrame& f, b2Vec2& position, float& angle,
                         const char* who);

    // Puts a node whose pose is not a number at its parent's origin, unturned, for a new body.
    static void ResetNodePose(Node& n, const ParentFrame& f, b2Vec2& position, float& angle);
    // Teleports `body` to its node if code moved the node since `sync` was taken. A node moved
    // to a position that is not a number is put back.
    static void FollowNode(b2Body& body, Node& n, const ParentFrame& f, PoseSync& sync,
                           const char* who);

    void BeginContact(b2Contact* contact) override;
};

}  // namespace engine::physics_detail
