/*
 * Keeps a collider's Box2D fixture in step with its settings, its node's pose and scale, and the
 * body it belongs to. Enabling only registers the collider with the enclosing world; the fixture
 * appears when the world's Simulate calls Prepare, which binds it to the node's Rigidbody2D body
 * or to a static body of its own. Later Prepare calls move that static body and refit the shape
 * when it is dirty or the scale changed. Material, trigger and filter changes go straight to a
 * live fixture; without one they wait for Bind.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_state.h"

namespace engine {

using physics_detail::kMinExtent;
using physics_detail::ToMeters;
using physics_detail::WorldState;

// The copy takes the settings, not the fixture: it makes its own when it wakes.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      offset_(o.offset_),
      isTrigger_(o.isTrigger_),
      friction_(o.friction_),
      bounciness_(o.bounciness_),
      layer_(o.layer_) {}

Collider2D::~Collider2D() {
    Detach();
}

void Collider2D::OnEnable() {
    Attach();
}
void Collider2D::OnDisable() {
    Detach();
}

void Collider2D::offset(Vec2 value) {
    if (value == offset_) return;
    if (!physics_detail::Finite(value)) {
        Log::Warning(std::string(TypeName()) + " on '" + node()->name() + "': offset (" +
                     std::to_string(value.x) + ", " + std::to_string(value.y) +
                     ") is not a number; the old one is kept");
        return;
    }
    if (value == offset_) return;  // a caller setting it every frame refits nothing
    offset_ = value;
    MarkShapeDirty();
}

void Collider2D::isTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    if (fixture_) fixture_->SetSensor(value);
}

void Collider2D::friction(float value) {
    // The argument order matters: std::max(0.f, NaN) yields 0, so NaN never reaches the fixture.
    friction_ = std::max(0.f, value);
    if (fixture_) fixture_->SetFriction(friction_);
}

void Collider2D::bounciness(float value) {
    bounciness_ = std::max(0.f, value);
    if (fixture_) fixture_->SetRestitution(bounciness_);
}

void Collider2D::layer(int32_t value) {
    if (value < 0 || value >= PhysicsWorld2D::kLayerCount) {
        Log::Warning(std::string(TypeName()) + " on '" + node()->name() + "': layer " +
                     std::to_string(value) + " is not between 0 and " +
                     std::to_string(PhysicsWorld2D::kLayerCount - 1) + "; the old one is kept");
        return;
    }
    if (value == layer_) return;
    layer_ = value;
    ApplyFilter();
}

// Also called by the world for each registered collider when its layer matrix changes. Without a
// fixture there is nothing to update, since Bind asks for the current filter.
void Collider2D::ApplyFilter() {
    if (!fixture_ || !world_) return;
    const b2Filter f = world_->FilterFor(layer_);
    const b2Filter& now = fixture_->GetFilterData();
    // Refiltering touches the proxy and re-examines its contacts: only when something changed.
    if (f.categoryBits != now.categoryBits || f.maskBits != now.maskBits)
        fixture_->SetFilterData(f);
}

// Both OnEnable and the world's own OnEnable call this, so a collider already registered returns
// at once.
void Collider2D::Attach() {
    if (world_) return;
    auto* w = node()->GetComponentInParent<PhysicsWorld2D>();
    // A world that is not running yet is no error: it attaches the enabled colliders below it when
    // it is enabled.
    if (!w || !w->isActiveAndEnabled() || !w->state_->world) return;
    if (w->node() == node()) {
        Log::Warning(std::string(TypeName()) + " on '" + node()->name() +
                     "': a collider cannot sit on the physics world's own node; it is ignored");
        return;
    }
    auto& s = *w->state_;
    world_ = w;
    // The index into the world's list lets Detach remove this entry without a search.
    slot_ = static_cast<int32_t>(s.colliders.size());
    s.colliders.push_back(this);
    // The fixture is made before the next step, once the node's body (if any) is known.
}

// Leaves world_ and slot_ alone, so the collider stays registered and the next Prepare, finding no
// fixture, binds it again.
void Collider2D::Unbind() {
    if (attachedBody_) {
        auto& list = attachedBody_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        if (fixture_ && attachedBody_->body_) {
            attachedBody_->body_->DestroyFixture(fixture_);
            attachedBody_->ApplyMass();
        }
        attachedBody_ = nullptr;
    }
    // Destroying a body destroys its fixtures too, so the static case needs no DestroyFixture.
    if (ownBody_ && world_ && world_->state_->world) world_->state_->world->DestroyBody(ownBody_);
    ownBody_ = nullptr;
    fixture_ = nullptr;
    sync_ = PoseSync{};
}

// Leaves the world's collider list untouched, because DropEverything is iterating over it and
// clears it afterwards.
void Collider2D::Drop() {
    // The whole world is going: its bodies and fixtures go with it.
    if (attachedBody_) {
        auto& list = attachedBody_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    attachedBody_ = nullptr;
    ownBody_ = nullptr;
    fixture_ = nullptr;
    world_ = nullptr;
    slot_ = -1;
    sync_ = PoseSync{};
}

void Collider2D::Detach() {
    if (!world_) return;
    // Must run before world_ is cleared, as it needs the world to destroy the static body.
    Unbind();
    auto& s = *world_->state_;
    if (slot_ >= 0 && static_cast<size_t>(slot_) < s.colliders.size()) {
        // The last entry fills the gap: removing slot 1 of 4 moves the collider from slot 3 to
        // slot 1. If this collider is itself last, its slot_ is reset below.
        s.colliders[slot_] = s.colliders.back();
        s.colliders[slot_]->slot_ = slot_;
        s.colliders.pop_back();
    }
    world_ = nullptr;
    slot_ = -1;
}

b2Body* Collider2D::hostBody() const {
    return attachedBody_ ? attachedBody_->body_ : ownBody_;
}

// Runs once per Simulate that steps, before the first sub-step and after the rigid bodies have
// pulled their poses.
void Collider2D::Prepare(WorldState& s) {
    Node* n = node();
    const physics_detail::ParentFrame* f = s.FrameFor(n->parent(), scaleHint_);
    if (!f) return;
    Vec2 ns = physics_detail::NodeScale(*n);
    Vec2 scale{f->scale.x * ns.x, f->scale.y * ns.y};
    // A scale that is not finite falls back to the last one built with, or to 1 before the first
    // build, so it never reaches Box2D.
    if (!physics_detail::Finite(scale)) scale = fixture_ ? builtScale_ : Vec2{1, 1};
    if (!fixture_) {
        Bind(s, scale);
        return;
    }
    if (ownBody_) WorldState::FollowNode(*ownBody_, *n, *f, sync_, TypeName());
    if (shapeDirty_ || scale != builtScale_) FitShape(scale);
}

namespace {
// Converts units to metres and keeps extents at kMinExtent or more, so a size of 0 still gives a
// valid shape. The caller must pass a b2Shape of the type that desc.kind names.
void WriteShape(const Collider2D::ShapeDesc& desc, b2Shape& shape) {
    constexpr float k = physics_detail::kUnitsPerMeter;
    if (desc.kind == Collider2D::ShapeKind::Circle) {
        auto& c = static_cast<b2CircleShape&>(shape);
        c.m_p = ToMeters(desc.center);
        c.m_radius = std::max(desc.radius / k, kMinExtent);
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(std::max(desc.halfSize.x / k, kMinExtent),
                                                     std::max(desc.halfSize.y / k, kMinExtent),
                                                     ToMeters(desc.center), 0);
    }
}
}  // namespace

namespace {
// Box2D looks for contacts only where a body is awake, so a shape made or grown over a body at
// rest (a trigger widening round a standing role) would never touch it: that body is woken.
void WakeBodiesUnder(b2Fixture& fixture) {
    struct Waker : b2QueryCallback {
        const b2Body* self = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* b = other->GetBody();
            if (b != self && b->GetType() != b2_staticBody && !b->IsAwake()) b->SetAwake(true);
            // Returning true continues the query to the next overlapping fixture.
            return true;
        }
    } waker;
    // A disabled body has no broad-phase proxies, so GetAABB(0) would have no entry to read.
    if (!fixture.GetBody()->IsEnabled()) return;
    waker.self = fixture.GetBody();
    fixture.GetBody()->GetWorld()->QueryAABB(&waker, fixture.GetAABB(0));
}
}  // namespace

void Collider2D::Bind(WorldState& s, Vec2 scale) {
    Node* n = node();
    auto* rb = n->GetComponent<Rigidbody2D>();
    b2Body* host = nullptr;
    // A Rigidbody2D that is not in this world, or has no body yet, is passed over and the collider
    // gets a static body.
    if (rb && rb->world_ == world_ && rb->body_) {
        host = rb->body_;
        attachedBody_ = rb;
        rb->colliders_.push_back(this);
    } else {
        const physics_detail::ParentFrame* f = s.FrameFor(n->parent(), scaleHint_);
        b2BodyDef def;
        def.type = b2_staticBody;
        // An unusable pose resets the node itself to position and rotation zero, so the body can
        // still be created.
        if (!WorldState::NodePose(*n, *f, def.position, def.angle, TypeName()))
            WorldState::ResetNodePose(*n, *f, def.position, def.angle);
        ownBody_ = s.world->CreateBody(&def);
        host = ownBody_;
        // Recording the pose just used lets FollowNode see no change until the node really moves.
        sync_.valid = true;
        sync_.parent = n->parent();
        sync_.anchored = n->anchoredPosition;
        sync_.angleDeg = n->localEulerAngles.z;
    }
    // Both shapes can live on the stack because CreateFixture clones the one it is given.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    ShapeDesc desc = Shape(scale);
    b2Shape* shape = desc.kind == ShapeKind::Circle ? static_cast<b2Shape*>(&circle) : &box;
    WriteShape(desc, *shape);
    def.shape = shape;
    def.isSensor = isTrigger_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = 1;
    def.filter = world_->FilterFor(layer_);
    // BeginContact casts this pointer back to find the collider behind a fixture.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = host->CreateFixture(&def);
    builtScale_ = scale;
    shapeDirty_ = false;
    // Comes after CreateFixture, which recomputes the body's mass from the fixture density.
    if (attachedBody_) attachedBody_->ApplyMass();
    WakeBodiesUnder(*fixture_);
}

void Collider2D::FitShape(Vec2 scale) {
    // Reshaped in place: destroying and remaking the fixture would end its contacts and report
    // every trigger entry again.
    WriteShape(Shape(scale), *fixture_->GetShape());
    // Setting the body where it is refits its fixtures' bounds in the broad phase.
    b2Body* host = hostBody();
    host->SetTransform(host->GetPosition(), host->GetAngle());
    if (attachedBody_) attachedBody_->ApplyMass();
    builtScale_ = scale;
    shapeDirty_ = false;
    // Has to follow SetTransform, since the query uses the bounds refreshed there.
    WakeBodiesUnder(*fixture_);
}

}  // namespace engine
