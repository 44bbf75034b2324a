/*
 * Keeps one Box2D body in step with its node. Attach builds the body from the stored settings and
 * registers it in the world's list; Detach saves the motion, destroys the body and frees its place
 * there. Around a step, PullPose carries code's moves of the node to the body and PushPose carries
 * the result back, with sync_ holding what the two last agreed on. Motion is read from the body
 * while there is one, and from the fields otherwise.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/world_state.h"

namespace engine {

using physics_detail::ToMeters;
using physics_detail::ToUnits;
using physics_detail::WorldState;

namespace {
// Dynamic has no case of its own: it and a number outside the enum both take the default.
b2BodyType ToB2(Rigidbody2D::BodyType t) {
    switch (t) {
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

// The copy takes the original's settings and its current motion, not its body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      bodyType_(o.bodyType_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()),
      linearDamping_(o.linearDamping_),
      angularDamping_(o.angularDamping_),
      mass_(o.mass_),
      freezeRotation_(o.freezeRotation_),
      awake_(o.IsAwake()) {}

// Does nothing more if the component was already detached, since world_ is null by then.
Rigidbody2D::~Rigidbody2D() {
    Detach();
}

void Rigidbody2D::OnEnable() {
    Attach();
}
void Rigidbody2D::OnDisable() {
    Detach();
}

// Without an enabled, running world above the node this returns silently and the settings wait in
// the fields for a later call.
void Rigidbody2D::Attach() {
    if (world_) return;
    auto* w = node()->GetComponentInParent<PhysicsWorld2D>();
    if (!w || !w->isActiveAndEnabled() || !w->state_->world) return;
    if (w->node() == node()) {
        Log::Warning("Rigidbody2D on '" + node()->name() +
                     "': a body cannot sit on the physics world's own node; it is not simulated");
        return;
    }
    auto& s = *w->state_;
    const Node* parent = node()->parent();
    if (!parent) return;
    physics_detail::ParentFrame f;
    s.ComputeFrame(parent, f);

    b2BodyDef def;
    def.type = ToB2(bodyType_);
    // The reset may rewrite the node, so sync_ must be filled from the node after this point, not
    // before.
    if (!WorldState::NodePose(*node(), f, def.position, def.angle, "Rigidbody2D"))
        WorldState::ResetNodePose(*node(), f, def.position, def.angle);
    def.linearVelocity = ToMeters(velocity_);
    def.angularVelocity = freezeRotation_ ? 0.f : angularVelocity_ * kDeg2Rad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.fixedRotation = freezeRotation_;
    def.awake = awake_;
    def.gravityScale = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = s.world->CreateBody(&def);
    world_ = w;
    slot_ = static_cast<int32_t>(s.bodies.size());
    s.bodies.push_back(this);

    sync_.valid = true;
    sync_.parent = parent;
    sync_.anchored = node()->anchoredPosition;
    sync_.angleDeg = node()->localEulerAngles.z;
    sync_.bodyPosition = {def.position.x, def.position.y};
    sync_.bodyAngle = def.angle;
    sync_.frameHint = -1;
    // b2BodyDef has no mass field, so the mass can only be set once the body exists.
    ApplyMass();

    // Colliders already on the node move from their fixed bodies onto this one.
    for (auto& c : node()->components())
        if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->world_ == w) col->Unbind();
}

// Without a body the fields already hold the latest motion, so they are left alone.
void Rigidbody2D::SaveState() {
    if (!body_) return;
    velocity_ = ToUnits(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
    awake_ = body_->IsAwake();
}

// Does not destroy the body: Detach does that afterwards. The motion is saved first, while body_
// can still be read.
void Rigidbody2D::Drop() {
    SaveState();
    // Their fixtures go with the body.
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->attachedBody_ = nullptr;
    }
    colliders_.clear();
    body_ = nullptr;
    world_ = nullptr;
    slot_ = -1;
    sync_ = PoseSync{};
}

// The body and slot are copied out because Drop clears both, and Drop comes before DestroyBody
// because it still reads the body's velocity.
void Rigidbody2D::Detach() {
    if (!world_) return;
    auto& s = *world_->state_;
    b2Body* body = body_;
    int32_t slot = slot_;
    Drop();
    if (body && s.world) s.world->DestroyBody(body);
    // Removes by swapping with the last entry, so list order is not kept. With 5 bodies and slot
    // 1, the body from slot 4 moves to 1 and its slot_ must follow, or its own Detach would remove
    // the wrong entry.
    if (slot >= 0 && static_cast<size_t>(slot) < s.bodies.size()) {
        s.bodies[slot] = s.bodies.back();
        s.bodies[slot]->slot_ = slot;
        s.bodies.pop_back();
    }
}

// Lets Box2D work out mass and inertia from the fixtures, then scales both to mass_. Fixtures
// weighing 4 with inertia 8 and a mass_ of 1 give a ratio of 0.25 and inertia 2. Starting from
// ResetMassData keeps repeated calls from scaling an already scaled value.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // A body without fixtures may weigh 0; the ratio of 1 avoids dividing by it.
    float ratio = md.mass > 0 ? mass_ / md.mass : 1.f;
    md.I *= ratio;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::bodyType(BodyType value) {
    if (bodyType_ == value) return;
    bodyType_ = value;
    if (!body_) return;
    body_->SetType(ToB2(value));
    // SetType recomputes the mass from the fixtures, so mass_ has to be applied again.
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? ToUnits(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::velocity(Vec2 value) {
    if (!physics_detail::Finite(value)) {
        Log::Warning("Rigidbody2D on '" + node()->name() + "': velocity (" +
                     std::to_string(value.x) + ", " + std::to_string(value.y) +
                     ") is not a number; the old one is kept");
        return;
    }
    velocity_ = value;
    // Kept for a body made later; Box2D itself wakes an existing body on a non-zero velocity.
    if (value.x != 0 || value.y != 0) awake_ = true;
    if (body_) body_->SetLinearVelocity(ToMeters(value));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::angularVelocity(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Rigidbody2D on '" + node()->name() + "': angular velocity " +
                     std::to_string(value) + " is not a number; the old one is kept");
        return;
    }
    if (freezeRotation_) value = 0;
    angularVelocity_ = value;
    if (body_) body_->SetAngularVelocity(value * kDeg2Rad);
}

void Rigidbody2D::linearDamping(float value) {
    // Negative values become 0, and so does NaN, because the comparison 0 < NaN is false.
    linearDamping_ = std::max(0.f, value);
    if (body_) body_->SetLinearDamping(linearDamping_);
}

void Rigidbody2D::angularDamping(float value) {
    angularDamping_ = std::max(0.f, value);
    if (body_) body_->SetAngularDamping(angularDamping_);
}

void Rigidbody2D::mass(float value) {
    mass_ = std::max(value, 1e-4f);
    ApplyMass();
}

// Freezing discards the spin, so unfreezing starts from 0. SetFixedRotation also recomputes the
// mass from the fixtures, hence the ApplyMass at the end.
void Rigidbody2D::freezeRotation(bool value) {
    if (freezeRotation_ == value) return;
    freezeRotation_ = value;
    if (value) angularVelocity_ = 0;
    if (!body_) return;
    body_->SetFixedRotation(value);
    ApplyMass();
}

// Box2D zeroes the velocities of a body put to sleep; clearing the fields does the same when there
// is no body.
void Rigidbody2D::Sleep() {
    awake_ = false;
    velocity_ = {};
    angularVelocity_ = 0;
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    awake_ = true;
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const {
    return body_ ? body_->IsAwake() : awake_;
}

void Rigidbody2D::PullPose(WorldState& s) {
    Node* n = node();
    if (const auto* f = s.FrameFor(n->parent(), sync_.frameHint))
        WorldState::FollowNode(*body_, *n, *f, sync_, "Rigidbody2D");
}

void Rigidbody2D::PushPose(WorldState& s) {
    // A body the step left where it was (asleep, blocked) leaves its node untouched: the node
    // is not even read. Its parent's frame was made by the pull before the step.
    const b2Vec2& p = body_->GetPosition();
    const float a = body_->GetAngle();
    // Exact comparison is right here: sync_ holds a copy of the body's own numbers, so an
    // untouched body matches bit for bit.
    const bool moved = p.x != sync_.bodyPosition.x || p.y != sync_.bodyPosition.y;
    if (!moved && a == sync_.bodyAngle) return;
    Node* n = node();
    const physics_detail::ParentFrame* f = s.FrameFor(n->parent(), sync_.frameHint);
    if (!f) return;
    if (moved) {
        // A body at (2, 1) m is at (128, 64) units; with an identity parent frame and an anchor
        // reference of (28, 0), the node gets (100, 64).
        Vec2 local = f->fromWorld.Apply(ToUnits(p));
        n->anchoredPosition = local - physics_detail::AnchorReference(*n, f->rect);
        // Recorded so that the next PullPose does not mistake this write for a move made by code.
        sync_.anchored = n->anchoredPosition;
        sync_.bodyPosition = {p.x, p.y};
    }
    if (a != sync_.bodyAngle) {
        // The body's angle is relative to the world's node, so the parent's angle is taken off
        // before converting to degrees.
        n->localEulerAngles.z = (a - f->angle) * kRad2Deg;
        sync_.angleDeg = n->localEulerAngles.z;
        sync_.bodyAngle = a;
    }
}

}  // namespace engine
