#pragma once
// One 2D physics world per battle map, placed on the map's node. Bodies and colliders of the
// nodes below it live in that node's local space: positions are map units and a velocity is map
// units per second, whatever the map's zoom (its scale). No gravity: the map is seen from above.
//
// Each frame, before the components tick, the world
//   1. teleports the bodies of nodes that code moved since the last step,
//   2. fits colliders whose size, offset or node scale changed,
//   3. steps at a fixed rate, as many steps as the time carried over allows (often none at a
//      high frame rate, when the frame's time is only carried to the next),
//   4. writes every moved body's pose back to its node (a node shows its latest step),
//   5. sends the trigger reports of the step to the `TriggerListener` components involved.
// Steps 1, 2, 4 and 5 run only in frames that step.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"

struct b2Filter;

namespace engine {

class Collider2D;
class Rigidbody2D;
namespace physics_detail {
struct WorldState;
}

class PhysicsWorld2D : public Component {
    INKBLADE_COMPONENT(PhysicsWorld2D)
  public:
    // The solver is tuned for bodies of 0.1 to 10 m, caps a body's travel at 2 m per step, and
    // its contact margins are fixed in metres. A role's foot circle is about 20 units and runs a
    // few hundred units per second; a sprint covers 5,000 units a second, 83 units a 60 Hz step.
    // At 64 units a metre the foot is 0.3 m, the cap 128 units a step (so the sprint is not cut
    // short, as it would be at 32: 64 units a step), and the margins (0.1 m, 6.4 units) stay
    // small beside a foot, so a packed crowd makes few needless contact pairs. A power of two,
    // so converting back and forth is exact.
    static constexpr float kUnitsPerMeter = 64;

    // One step's length. Every step is this long whatever the frame rate, so a crowd moves the
    // same at 60, 120 or 144 Hz; a frame's time short of a whole step is carried to the next
    // frame. 60 Hz halves the solver's work against stepping with every 120 Hz frame, and a
    // role moves a few units a step against foot circles tens of units wide.
    float stepSeconds = 1.f / 60.f;
    // A frame owing more steps than this takes this many longer ones rather than dropping time:
    // game timers run on the full dt, and movement must keep up with them.
    int32_t maxSubSteps = 8;
    // Solver iterations. The chase overwrites a crowd's velocities every frame, so accuracy past
    // "no lasting overlap" is wasted: 6 and 2 (against the usual 8 and 3) leave 2,000 chasers
    // packed round one point overlapping by a few units at most, for less time per step
    // (bench/physics_bench.cpp measures both). A battle map sets its own.
    int32_t velocityIterations = 6;
    int32_t positionIterations = 2;
    // Swept collision against static bodies (and for bullets). Off: the fastest body on the map
    // moves a few units per step against colliders tens of units wide, so nothing can tunnel,
    // and the sweep pass over every contact costs a few percent of a crowded step.
    bool continuousCollision = false;

    // Collision layers: each collider has one (Collider2D::layer), and this world's matrix says
    // which layers meet. Every pair of layers meets until told otherwise; the matrix is
    // symmetric, and a change applies at once to the colliders already in the world.
    static constexpr int32_t kLayerCount = 16;
    void LayersMeet(int32_t a, int32_t b, bool meet);
    bool LayersMeet(int32_t a, int32_t b) const;

    PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D& o);
    ~PhysicsWorld2D() override;

    // Advances the world by dt seconds (steps 1 to 5 above). The frame calls it; so may tests.
    // Ignored while the world is disabled, for dt <= 0, and when called from a trigger report.
    void Simulate(float dt);
    // Steps taken since the world woke (a frame with none shows the poses of the last).
    int64_t stepCount() const;

    // Bodies in the simulation, including those that hold the colliders of body-less nodes.
    int32_t bodyCount() const;
    // Pairs of colliders whose bounds overlap (touching or about to), as the solver keeps them.
    int32_t contactCount() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    void DeliverTriggers();
    // While a body is awake, the scene's loop wakes for the next step however still the frame.
    void WakeForNextStep(double step);
    void DropEverything();
    // Box2D's filter for a collider of `layer`: its own bit, and the bits of the layers it meets.
    b2Filter FilterFor(int32_t layer) const;

    // Bit b of entry a: layers a and b meet.
    std::array<uint16_t, kLayerCount> layerMasks_;

    std::unique_ptr<physics_detail::WorldState> state_;
};

}  // namespace engine
