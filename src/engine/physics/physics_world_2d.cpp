#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/trigger_listener.h"
#include "engine/physics/world_state.h"

namespace engine {

using physics_detail::WorldState;

static_assert(PhysicsWorld2D::kLayerCount == 16, "a layer is one bit of Box2D's 16-bit filter");

PhysicsWorld2D::PhysicsWorld2D() : state_(std::make_unique<WorldState>()) {
    layerMasks_.fill(0xFFFF);
}

// A copy of a map starts with an empty world of its own.
PhysicsWorld2D::PhysicsWorld2D(const PhysicsWorld2D& o)
    : Component(o),
      stepSeconds(o.stepSeconds),
      maxSubSteps(o.maxSubSteps),
      velocityIterations(o.velocityIterations),
      positionIterations(o.positionIterations),
      continuousCollision(o.continuousCollision),
      layerMasks_(o.layerMasks_),
      state_(std::make_unique<WorldState>()) {}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Normally OnDisable has run; a node freed without its hooks still must not leave bodies
    // pointing at a dead world.
    DropEverything();
}

int64_t PhysicsWorld2D::stepCount() const {
    return state_->steps;
}

int32_t PhysicsWorld2D::contactCount() const {
    return state_->world ? static_cast<int32_t>(state_->world->GetContactCount()) : 0;
}

int32_t PhysicsWorld2D::bodyCount() const {
    return state_->world ? static_cast<int32_t>(state_->world->GetBodyCount()) : 0;
}

namespace {
bool ValidLayer(int32_t layer) {
    return layer >= 0 && layer < PhysicsWorld2D::kLayerCount;
}
}  // namespace

void PhysicsWorld2D::LayersMeet(int32_t a, int32_t b, bool meet) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Warning("PhysicsWorld2D on '" + node()->name() + "': layers " + std::to_string(a) +
                     " and " + std::to_string(b) + " are not both between 0 and " +
                     std::to_string(kLayerCount - 1) + "; the matrix is unchanged");
        return;
    }
    const auto bitA = static_cast<uint16_t>(1u << a), bitB = static_cast<uint16_t>(1u << b);
    const auto was = layerMasks_;
    if (meet) {
        layerMasks_[a] |= bitB;
        layerMasks_[b] |= bitA;
    } else {
        layerMasks_[a] &= static_cast<uint16_t>(~bitB);
        layerMasks_[b] &= static_cast<uint16_t>(~bitA);
    }
    if (layerMasks_ == was) return;
    for (Collider2D* c : state_->colliders)
        c->ApplyFilter();
}

bool PhysicsWorld2D::LayersMeet(int32_t a, int32_t b) const {
    return ValidLayer(a) && ValidLayer(b) && (layerMasks_[a] >> b & 1u) != 0;
}

b2Filter PhysicsWorld2D::FilterFor(int32_t layer) const {
    b2Filter f;
    f.categoryBits = static_cast<uint16_t>(1u << layer);
    f.maskBits = layerMasks_[layer];
    return f;
}

void PhysicsWorld2D::OnEnable() {
    auto& s = *state_;
    s.world = std::make_unique<b2World>(b2Vec2(0, 0));
    s.world->SetAllowSleeping(true);
    // Nothing here applies forces (bodies are driven by their velocities), so there is none to
    // clear after each step: the clearing pass touched every body for nothing.
    s.world->SetAutoClearForces(false);
    s.world->SetContactListener(&s);
    s.worldNode = node();
    // It steps in its own scene's frames (a detached world, in no scene, in the current one's).
    s.scene = scene() ? scene() : &Scene::Current();
    Ref<PhysicsWorld2D> self(this);
    s.subscription = s.scene->beforeUpdate.Add([self](float dt) {
        if (self) self->Simulate(dt);
    });
    // Bodies and colliders that woke before this world did join it now.
    for (auto* b : node()->GetComponentsInChildren<Rigidbody2D>())
        if (b->isActiveAndEnabled()) b->Attach();
    for (auto* c : node()->GetComponentsInChildren<Collider2D>())
        if (c->isActiveAndEnabled()) c->Attach();
}

void PhysicsWorld2D::OnDisable() {
    DropEverything();
}

void PhysicsWorld2D::DropEverything() {
    auto& s = *state_;
    if (s.scene) {
        s.scene->beforeUpdate.Remove(s.subscription);
        s.scene = nullptr;
    }
    for (Rigidbody2D* b : s.bodies)
        b->Drop();
    for (Collider2D* c : s.colliders)
        c->Drop();
    s.bodies.clear();
    s.colliders.clear();
    s.frames.clear();
    s.pending.clear();
    s.carried = 0;
    // `delivering` may be walked by a report in progress; that walk stops once the world is gone.
    s.world.reset();
}

void PhysicsWorld2D::Simulate(float dt) {
    auto& s = *state_;
    if (!s.world || !(dt > 0) || s.busy) return;
    const double step = stepSeconds > 0 ? stepSeconds : 1.0 / 60;
    s.carried += dt;
    // A hair under a whole step counts as one: 1/120 s twice in floats is not exactly 1/60 s.
    auto owed = static_cast<int64_t>(std::floor(s.carried / step + 1e-3));
    if (owed <= 0) {
        WakeForNextStep(step);
        return;
    }
    s.carried = std::max(0.0, s.carried - static_cast<double>(owed) * step);
    const int32_t most = std::max(1, maxSubSteps);
    const int32_t steps = static_cast<int32_t>(std::min<int64_t>(owed, most));
    const auto h = static_cast<float>(step * static_cast<double>(owed) / steps);

    s.busy = true;
    s.BeginStep();
    for (Rigidbody2D* b : s.bodies)
        b->PullPose(s);
    for (Collider2D* c : s.colliders)
        c->Prepare(s);
    s.world->SetContinuousPhysics(continuousCollision);
    for (int32_t i = 0; i < steps; ++i)
        s.world->Step(h, velocityIterations, positionIterations);
    s.steps += steps;

    for (Rigidbody2D* b : s.bodies)
        b->PushPose(s);
    DeliverTriggers();
    s.busy = false;
    WakeForNextStep(step);
}

void PhysicsWorld2D::WakeForNextStep(double step) {
    // A window idles through frames that would show nothing new; one between two steps of a
    // moving crowd is such a frame, and idling past the next step would freeze the crowd (then
    // jump it) for as long as the idle lasts.
    auto& s = *state_;
    if (!s.world || !s.scene) return;
    for (const b2Body* b = s.world->GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_staticBody && b->IsAwake()) {
            s.scene->WakeIn(static_cast<float>(std::max(0.0, step - s.carried)));
            return;
        }
    }
}

void PhysicsWorld2D::DeliverTriggers() {
    auto& s = *state_;
    if (s.pending.empty()) return;
    std::swap(s.pending, s.delivering);
    auto tell = [&s](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
        s.listeners.clear();
        for (auto& c : self->node()->components())
            s.listeners.emplace_back(c.get());
        for (auto& c : s.listeners) {
            if (!s.world || !other || !self) return;
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* l = dynamic_cast<TriggerListener*>(c.get())) l->OnTriggerEnter2D(*other);
        }
    };
    // Nothing adds to `delivering` while it is walked: Simulate refuses to run from a handler.
    for (size_t i = 0; i < s.delivering.size() && s.world; ++i) {
        tell(s.delivering[i].a, s.delivering[i].b);
        tell(s.delivering[i].b, s.delivering[i].a);
    }
    s.delivering.clear();
    s.listeners.clear();
}

namespace physics_detail {

void WorldState::BeginStep() {
    ++stamp;
    // Frames of parents that are gone pile up as nodes come and go; drop them all now and then
    // (bodies find theirs again on first use).
    size_t used = 0;
    for (auto& f : frames)
        if (f.stamp == stamp - 1) ++used;
    if (frames.size() > 2 * used + 16) frames.clear();
}

const ParentFrame* WorldState::FrameFor(const Node* parent, int32_t& hint) {
    if (!parent) return nullptr;
    ParentFrame* f = nullptr;
    if (hint >= 0 && static_cast<size_t>(hint) < frames.size() && frames[hint].parent == parent) {
        f = &frames[hint];
    } else {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i].parent == parent) {
                f = &frames[i];
                hint = static_cast<int32_t>(i);
                break;
            }
        if (!f) {
            frames.push_back({});
            f = &frames.back();
            f->parent = parent;
            f->stamp = stamp - 1;
            hint = static_cast<int32_t>(frames.size() - 1);
        }
    }
    if (f->stamp != stamp) {
        ComputeFrame(parent, *f);
        f->stamp = stamp;
    }
    return f;
}

void WorldState::ComputeFrame(const Node* parent, ParentFrame& f) const {
    // Up the chain to the world's node only; the map's own (moving, zooming) transform never
    // enters, which keeps map units exact.
    Affine2 m{};
    const Node* n = parent;
    while (n && n != worldNode) {
        m = n->LocalMatrix() * m;
        n = n->parent();
    }
    if (!n && worldNode) m = worldNode->WorldToLocal() * parent->LocalToWorld();
    f.parent = parent;
    f.toWorld = m;
    f.fromWorld = m.Inverse();
    f.rect = parent->rect();
    f.angle = std::atan2(m.b, m.a);
    f.scale = {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

bool WorldState::NodePose(const Node& n, const ParentFrame& f, b2Vec2& position, float& angle,
                          const char* who) {
    Vec2 local = AnchorReference(n, f.rect) + n.anchoredPosition;
    Vec2 world = f.toWorld.Apply(local);
    float a = f.angle + n.localEulerAngles.z * kDeg2Rad;
    if (!Finite(world) || !std::isfinite(a)) {
        Log::Warning(std::string(who) + " on '" + n.name() + "': the node's position (" +
                     std::to_string(n.anchoredPosition.x) + ", " +
                     std::to_string(n.anchoredPosition.y) + ") or rotation " +
                     std::to_string(n.localEulerAngles.z) +
                     " is not a number; the move is ignored");
        return false;
    }
    position = ToMeters(world);
    angle = a;
    return true;
}

void WorldState::ResetNodePose(Node& n, const ParentFrame& f, b2Vec2& position, float& angle) {
    n.anchoredPosition = {};
    n.localEulerAngles.z = 0;
    NodePose(n, f, position, angle, "");
}

void WorldState::FollowNode(b2Body& body, Node& n, const ParentFrame& f, PoseSync& sync,
                            const char* who) {
    if (sync.valid && sync.parent == n.parent() && sync.anchored == n.anchoredPosition &&
        sync.angleDeg == n.localEulerAngles.z)
        return;
    b2Vec2 p;
    float a;
    if (!NodePose(n, f, p, a, who)) {
        if (sync.valid) {
            n.anchoredPosition = sync.anchored;
            n.localEulerAngles.z = sync.angleDeg;
        }
        return;
    }
    body.SetTransform(p, a);
    sync.valid = true;
    sync.parent = n.parent();
    sync.anchored = n.anchoredPosition;
    sync.angleDeg = n.localEulerAngles.z;
    sync.bodyPosition = {p.x, p.y};
    sync.bodyAngle = a;
}

void WorldState::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    if (a && b) pending.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b)});
}

}  // namespace physics_detail
}  // namespace engine
