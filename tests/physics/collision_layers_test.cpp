#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/clone.h"
#include "engine/core/log.h"
#include "engine/physics/trigger_listener.h"
#include "physics_fixture.h"

using namespace physics_test;
using engine::Collider2D;

namespace {

class Heard : public engine::Component, public engine::TriggerListener {
    INKBLADE_COMPONENT(Heard)
  public:
    int count = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++count; }
};

Collider2D* ColliderOf(Node* n) {
    return n->GetComponent<CircleCollider2D>();
}

// A body driven along y = 0 from x = -300 through a fixed circle of radius 60 at the origin.
struct LayerRig : MapRig {
    Node* mover = nullptr;
    Node* other = nullptr;
    Heard* onMover = nullptr;
    Heard* onOther = nullptr;
    LayerRig(bool trigger, int32_t moverLayer, int32_t otherLayer) {
        other = Fixed({0, 0}, 60, trigger);
        mover = Body({-300, 0}, 20);
        ColliderOf(mover)->layer(moverLayer);
        ColliderOf(other)->layer(otherLayer);
        onMover = mover->AddComponent<Heard>();
        onOther = other->AddComponent<Heard>();
    }
    // Whether the mover is stopped by the obstacle (its edge meets the circle at x = -80).
    bool Blocked() const { return mover->anchoredPosition.x < -70; }
};

struct MatrixCase {
    const char* name;
    bool trigger;
    int32_t moverLayer, otherLayer;
    std::vector<std::pair<int32_t, int32_t>> cut;  // pairs of layers told not to meet
    bool meet;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerMatrix : public ::testing::TestWithParam<MatrixCase> {};

}  // namespace

// A trigger reports, and a solid collider stops a body, exactly where the matrix lets the two
// layers meet; pairs of other layers have no say.
TEST_P(LayerMatrix, CollidersMeetOnlyWhereTheirLayersDo) {
    const MatrixCase& c = GetParam();
    LayerRig rig(c.trigger, c.moverLayer, c.otherLayer);
    for (auto [a, b] : c.cut)
        rig.world->LayersMeet(a, b, false);
    EXPECT_EQ(rig.world->LayersMeet(c.moverLayer, c.otherLayer), c.meet);
    EXPECT_EQ(rig.world->LayersMeet(c.otherLayer, c.moverLayer), c.meet);
    rig.Drive(rig.mover, {300, 0}, 2);
    if (c.trigger) {
        EXPECT_EQ(rig.onOther->count, c.meet ? 1 : 0);
        EXPECT_EQ(rig.onMover->count, c.meet ? 1 : 0);
        EXPECT_GT(rig.mover->anchoredPosition.x, 250);  // a trigger is passed through either way
    } else {
        EXPECT_EQ(rig.Blocked(), c.meet) << rig.mover->anchoredPosition.x;
        EXPECT_EQ(rig.onOther->count + rig.onMover->count, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerMatrix,
    ::testing::Values(
        MatrixCase{"trigger_defaults_meet", true, 0, 0, {}, true},
        MatrixCase{"solid_defaults_meet", false, 0, 0, {}, true},
        MatrixCase{"trigger_unset_layers_meet_any", true, 0, 9, {}, true},
        MatrixCase{"trigger_cut_from_its_target", true, 1, 2, {{1, 2}}, false},
        MatrixCase{"trigger_cut_the_other_way_round", true, 1, 2, {{2, 1}}, false},
        MatrixCase{"trigger_same_layer_cut", true, 3, 3, {{3, 3}}, false},
        MatrixCase{"trigger_other_pairs_cut", true, 1, 2, {{1, 1}, {2, 2}, {1, 3}, {0, 2}}, true},
        MatrixCase{"solid_cut_passes_through", false, 4, 5, {{4, 5}}, false},
        MatrixCase{"solid_other_pairs_cut", false, 4, 5, {{4, 4}, {5, 6}}, true},
        MatrixCase{"highest_layer_cut", true, 15, 0, {{0, 15}}, false}),
    [](const auto& p) { return std::string(p.param.name); });

namespace {
struct LiveCase {
    const char* name;
    void (*change)(LayerRig&);
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const LiveCase& c, std::ostream* os) {
    *os << c.name;
}
class LayerChange : public ::testing::TestWithParam<LiveCase> {};
}  // namespace

// A change made while two colliders already touch ends their contact: the body pressed against
// the obstacle goes on through it.
TEST_P(LayerChange, AppliesToCollidersAlreadyTouching) {
    LayerRig rig(false, 1, 2);
    rig.Drive(rig.mover, {300, 0}, 1);
    ASSERT_TRUE(rig.Blocked());
    GetParam().change(rig);
    rig.Drive(rig.mover, {300, 0}, 2);
    EXPECT_FALSE(rig.Blocked()) << rig.mover->anchoredPosition.x;
    EXPECT_GT(rig.mover->anchoredPosition.x, 250);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayerChange,
    ::testing::Values(LiveCase{"matrix_cut", [](LayerRig& r) { r.world->LayersMeet(1, 2, false); }},
                      LiveCase{"mover_moved_to_a_cut_layer",
                               [](LayerRig& r) {
                                   r.world->LayersMeet(7, 2, false);
                                   ColliderOf(r.mover)->layer(7);
                               }}),
    [](const auto& p) { return std::string(p.param.name); });

// A cut that is made and then undone leaves the pair meeting again.
TEST(CollisionLayers, ARestoredPairMeetsAgain) {
    LayerRig rig(true, 1, 2);
    rig.world->LayersMeet(1, 2, false);
    rig.world->LayersMeet(1, 2, true);
    rig.Drive(rig.mover, {300, 0}, 2);
    EXPECT_EQ(rig.onOther->count, 1);
}

// A clone of a collider keeps its layer, and a copied world its matrix.
TEST(CollisionLayers, CopiesKeepLayersAndMatrix) {
    MapRig rig;
    rig.world->LayersMeet(2, 3, false);
    Node* original = rig.Body({0, 0}, 20);
    ColliderOf(original)->layer(2);
    Node* copy = engine::Clone::Instantiate(*original, rig.roles);
    EXPECT_EQ(ColliderOf(copy)->layer(), 2);

    engine::Node* mapCopy = engine::Clone::Instantiate(*rig.map, rig.scene.root());
    auto* world = mapCopy->GetComponent<PhysicsWorld2D>();
    ASSERT_NE(world, nullptr);
    EXPECT_FALSE(world->LayersMeet(3, 2));
    EXPECT_TRUE(world->LayersMeet(2, 2));
}

// A layer outside the sixteen is refused with a line naming the node; the old one stays.
TEST(CollisionLayers, ALayerOutOfRangeIsRefused) {
    std::vector<std::string> lines;
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    LayerRig rig(true, 1, 2);
    rig.mover->name("runner");
    ColliderOf(rig.mover)->layer(16);
    ColliderOf(rig.mover)->layer(-1);
    rig.world->LayersMeet(1, 16, false);
    engine::Log::SetCapture({});
    engine::Log::SetStderrEnabled(true);

    EXPECT_EQ(ColliderOf(rig.mover)->layer(), 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("'runner'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("16"), std::string::npos) << lines[2];
    rig.Drive(rig.mover, {300, 0}, 2);
    EXPECT_EQ(rig.onOther->count, 1);
}
