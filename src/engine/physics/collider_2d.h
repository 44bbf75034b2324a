#pragma once
// The shape of a node in the physics world. On a node with a Rigidbody2D it shapes that body;
// on a node without one it is a fixed obstacle (or a fixed trigger) that still follows its node
// when code moves the node. Sizes and offsets are in the node's own units, relative to its pivot,
// and scale with the node (and its parents up to the world's node).
//
// Changing a size or offset refits the shape before the next step without breaking the contacts
// it has, so a trigger resized every frame reports an entering collider once; setting an
// unchanged value costs nothing.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/pose_sync.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
namespace physics_detail {
struct WorldState;
}

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void offset(Vec2 value);
    // A trigger is passed through; its contacts are reported to TriggerListener components.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value);
    float friction() const { return friction_; }
    void friction(float value);
    float bounciness() const { return bounciness_; }
    void bounciness(float value);
    // The collision layer, 0 to PhysicsWorld2D::kLayerCount - 1 (0 unless set). Two colliders
    // meet (touch, or report as a trigger pair) only where their world's layer matrix lets
    // their layers meet; a pair that never meets costs the simulation nothing past the broad
    // phase.
    int32_t layer() const { return layer_; }
    void layer(int32_t value);

    // The body this collider shapes, or nullptr for a fixed collider (or none yet).
    Rigidbody2D* attachedRigidbody() const { return attachedBody_; }
    // True while the collider is in a world's simulation.
    bool isSimulated() const { return fixture_ != nullptr; }

    enum class ShapeKind { Circle, Box };
    // The shape in the body's space, in units, for the node's scale relative to the world.
    struct ShapeDesc {
        ShapeKind kind = ShapeKind::Circle;
        Vec2 center;
        float radius = 0;  // circles
        Vec2 halfSize;     // boxes
    };

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o);

    virtual ShapeDesc Shape(Vec2 scale) const = 0;
    void MarkShapeDirty() { shapeDirty_ = true; }

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

  private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;
    void Attach();
    void Detach();
    void Drop();    // the world went away
    void Unbind();  // leaves its body; it finds the right one before the next step
    void Prepare(physics_detail::WorldState& s);
    void Bind(physics_detail::WorldState& s, Vec2 scale);
    void FitShape(Vec2 scale);
    void ApplyFilter();
    b2Body* hostBody() const;

    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    int32_t layer_ = 0;

    // The simulation's side; never copied.
    PhysicsWorld2D* world_ = nullptr;
    int32_t slot_ = -1;
    b2Fixture* fixture_ = nullptr;
    Rigidbody2D* attachedBody_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the fixed body of a collider on a node without a Rigidbody2D
    PoseSync sync_;              // of ownBody_
    int32_t scaleHint_ = -1;
    Vec2 builtScale_;
    bool shapeDirty_ = true;
};

}  // namespace engine
