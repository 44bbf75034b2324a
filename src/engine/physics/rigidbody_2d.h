#pragma once
// A physics body for its node, simulated by the nearest PhysicsWorld2D above the node. The body
// follows its node when code moves the node (anchored position or z rotation changed since the
// last step) and the node follows the body after every step. Colliders on the same node shape
// the body.
//
// The body exists while the component is enabled on an active node: deactivating the node takes
// it out of the simulation, activating brings it back with the velocity it had. Settings made
// while there is no body are kept and applied when it is made. A copy (a cloned node) makes its
// own body when it wakes.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/pose_sync.h"

class b2Body;

namespace engine {

class PhysicsWorld2D;
class Collider2D;
namespace physics_detail {
struct WorldState;
}

class Rigidbody2D : public Component {
    INKBLADE_COMPONENT(Rigidbody2D)
  public:
    // Dynamic: moved by its velocity and pushed by collisions. Kinematic: moved only by its
    // velocity, never pushed; it pushes dynamic bodies and meets neither kinematic nor static
    // ones. Static: does not move.
    enum class BodyType : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    BodyType bodyType() const { return bodyType_; }
    void bodyType(BodyType value);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    void isKinematic(bool value) { bodyType(value ? BodyType::Kinematic : BodyType::Dynamic); }

    // Map units per second. A non-zero velocity wakes a sleeping body.
    Vec2 velocity() const;
    void velocity(Vec2 value);
    // Degrees per second, counter-clockwise. Always 0 while rotation is frozen.
    float angularVelocity() const;
    void angularVelocity(float value);
    // How fast the body slows down by itself (per second); 0 keeps its speed.
    float linearDamping() const { return linearDamping_; }
    void linearDamping(float value);
    float angularDamping() const { return angularDamping_; }
    void angularDamping(float value);
    // Of a dynamic body, whatever the size of its colliders; kept above 0.
    float mass() const { return mass_; }
    void mass(float value);
    // Collisions do not turn the body (nor its node).
    bool freezeRotation() const { return freezeRotation_; }
    void freezeRotation(bool value);

    // A sleeping body stands still (its velocity is dropped) and costs nothing until it is woken:
    // by WakeUp, by a non-zero velocity, or by an awake body touching it. A body left at rest
    // falls asleep by itself after half a second.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return !IsAwake(); }
    bool IsAwake() const;

    // True while the body is in a world's simulation.
    bool isSimulated() const { return body_ != nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

  private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    void Attach();
    void Detach();
    void Drop();  // the world went away: keep the state, forget the body
    void SaveState();
    void ApplyMass();
    void PullPose(physics_detail::WorldState& s);
    void PushPose(physics_detail::WorldState& s);

    BodyType bodyType_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    float mass_ = 1;
    bool freezeRotation_ = false;
    bool awake_ = true;

    // The simulation's side; never copied.
    b2Body* body_ = nullptr;
    PhysicsWorld2D* world_ = nullptr;
    std::vector<Collider2D*> colliders_;  // those whose fixtures are on body_
    int32_t slot_ = -1;
    PoseSync sync_;
};

}  // namespace engine
