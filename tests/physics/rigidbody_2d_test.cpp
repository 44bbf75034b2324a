#include "engine/physics/rigidbody_2d.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/clone.h"
#include "engine/core/log.h"
#include "physics_fixture.h"

using namespace physics_test;
using BodyType = Rigidbody2D::BodyType;

struct VelocityCase {
    const char* name;
    float dt;
    float mapScale;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const VelocityCase& c, std::ostream* os) {
    *os << c.name;
}

class BodyVelocity : public ::testing::TestWithParam<VelocityCase> {};

// Whatever the frame rate (slow frames are sub-stepped) and whatever the map's zoom, a velocity
// is map units per second.
TEST_P(BodyVelocity, CoversVelocityTimesTimeInMapUnits) {
    const auto& c = GetParam();
    MapRig rig(c.mapScale);
    Node* n = rig.Body({100, -50}, 20);
    RB(n)->freezeRotation(false);
    RB(n)->velocity({200, -100});
    RB(n)->angularVelocity(90);
    rig.Run(1, c.dt);
    EXPECT_NEAR(n->anchoredPosition.x, 300, 0.05f);
    EXPECT_NEAR(n->anchoredPosition.y, -150, 0.05f);
    EXPECT_NEAR(n->localEulerAngles.z, 90, 0.05f);
    EXPECT_NEAR(RB(n)->velocity().x, 200, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Frames, BodyVelocity,
                         ::testing::Values(VelocityCase{"fps120", 1.f / 120, 1},
                                           VelocityCase{"fps60", 1.f / 60, 1},
                                           VelocityCase{"fps20_substepped", 1.f / 20, 1},
                                           VelocityCase{"fps4_longer_steps", 0.25f, 1},
                                           VelocityCase{"zoomed_out", 1.f / 120, 0.4f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Rigidbody2D, DampingSlowsABodyLeftAlone) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    RB(n)->linearDamping(2);
    RB(n)->velocity({300, 0});
    rig.Run(1);
    EXPECT_LT(RB(n)->velocity().x, 300 * 0.2f);
    EXPECT_GT(n->anchoredPosition.x, 50);
    EXPECT_LT(n->anchoredPosition.x, 300);
}

struct TeleportCase {
    const char* name;
    bool asleep;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const TeleportCase& c, std::ostream* os) {
    *os << c.name;
}

class Teleport : public ::testing::TestWithParam<TeleportCase> {};

// Code that moves a node (the map keeping a role inside its border) moves the body with it, and
// the body carries on from there; it is never snapped back.
TEST_P(Teleport, NodeMovedByCodeTakesItsBodyAlong) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    Node* other = rig.Body({1000, 1000}, 20);
    RB(n)->velocity({100, 0});
    rig.Run(0.5f);
    if (GetParam().asleep) RB(n)->Sleep();
    n->anchoredPosition = {-400, 250};
    n->localEulerAngles.z = 30;
    rig.Run(0.5f);
    Vec2 expected = GetParam().asleep ? Vec2{-400, 250} : Vec2{-350, 250};
    EXPECT_NEAR(n->anchoredPosition.x, expected.x, 0.05f);
    EXPECT_NEAR(n->anchoredPosition.y, expected.y, 0.05f);
    EXPECT_FLOAT_EQ(n->localEulerAngles.z, 30);
    EXPECT_EQ(other->anchoredPosition, (Vec2{1000, 1000}));

    // The body really is there: a body driven into the new place shoves it.
    RB(n)->velocity({0, 0});
    Node* probe = rig.Body({n->anchoredPosition.x, 0}, 20);
    rig.Drive(probe, {0, 200}, 1.5f);
    EXPECT_GT(n->anchoredPosition.y, 260);
}

INSTANTIATE_TEST_SUITE_P(States, Teleport,
                         ::testing::Values(TeleportCase{"awake", false},
                                           TeleportCase{"asleep", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Rigidbody2D, OverlappingDynamicBodiesJostleApart) {
    MapRig rig;
    Node* a = rig.Body({0, 0}, 40);
    Node* b = rig.Body({10, 5}, 40);
    rig.Run(1);
    float d = Vec2::Distance(a->anchoredPosition, b->anchoredPosition);
    EXPECT_GT(d, 80 - 2);
    // Both gave way, in opposite directions.
    EXPECT_LT(a->anchoredPosition.x, 0);
    EXPECT_GT(b->anchoredPosition.x, 10);
}

struct PushCase {
    const char* name;
    BodyType mover;
    bool targetHasBody;
    BodyType target;
    bool targetMoves;
    bool moverBlocked;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class Push : public ::testing::TestWithParam<PushCase> {};

// A body driven into another, as a chaser runs into a role or a rock.
TEST_P(Push, WhoGivesWay) {
    const auto& c = GetParam();
    MapRig rig;
    Node* target = c.targetHasBody ? rig.Body({0, 0}, 40, c.target) : rig.Fixed({0, 0}, 40);
    Node* mover = rig.Body({-300, 0}, 40, c.mover);
    rig.Drive(mover, {200, 0}, 2);
    if (c.targetMoves)
        EXPECT_GT(target->anchoredPosition.x, 20);
    else
        EXPECT_EQ(target->anchoredPosition, (Vec2{0, 0}));
    if (c.moverBlocked)
        EXPECT_LT(mover->anchoredPosition.x, 1);
    else
        EXPECT_GT(mover->anchoredPosition.x, 90);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Push,
    ::testing::Values(PushCase{"dynamic_pushes_dynamic", BodyType::Dynamic, true, BodyType::Dynamic,
                               true, false},
                      PushCase{"kinematic_is_not_pushed", BodyType::Dynamic, true,
                               BodyType::Kinematic, false, true},
                      PushCase{"fixed_collider_is_not_pushed", BodyType::Dynamic, false,
                               BodyType::Static, false, true},
                      // A dashing (kinematic) role shoves roles aside and goes through rocks.
                      PushCase{"kinematic_shoves_dynamic", BodyType::Kinematic, true,
                               BodyType::Dynamic, true, false},
                      PushCase{"kinematic_passes_fixed", BodyType::Kinematic, false,
                               BodyType::Static, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Rigidbody2D, SwitchingToKinematicAndBackKeepsTheBody) {
    MapRig rig;
    Node* target = rig.Body({0, 0}, 40);
    Node* mover = rig.Body({-300, 0}, 40);
    RB(target)->bodyType(BodyType::Kinematic);
    rig.Drive(mover, {200, 0}, 1.5f);
    EXPECT_EQ(target->anchoredPosition, (Vec2{0, 0}));
    RB(target)->bodyType(BodyType::Dynamic);
    rig.Drive(mover, {200, 0}, 1);
    EXPECT_GT(target->anchoredPosition.x, 20);
}

TEST(Rigidbody2D, SleepFreezesUntilWokenOrGivenAVelocity) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    RB(n)->velocity({100, 0});
    rig.Run(0.5f);
    RB(n)->Sleep();
    EXPECT_TRUE(RB(n)->IsSleeping());
    Vec2 at = n->anchoredPosition;
    rig.Run(1);
    EXPECT_EQ(n->anchoredPosition, at);
    EXPECT_TRUE(RB(n)->IsSleeping());

    // Sleeping drops the velocity: a woken body stands until it is given one.
    RB(n)->WakeUp();
    EXPECT_TRUE(RB(n)->IsAwake());
    rig.Run(0.1f);
    EXPECT_EQ(n->anchoredPosition, at);
    RB(n)->Sleep();
    RB(n)->velocity({0, 100});  // a velocity wakes it too
    EXPECT_TRUE(RB(n)->IsAwake());
    rig.Run(1);
    EXPECT_NEAR(n->anchoredPosition.y, at.y + 100, 0.05f);
}

TEST(Rigidbody2D, ABodyLeftAtRestFallsAsleepAndAnAwakeOneWakesIt) {
    MapRig rig;
    Node* resting = rig.Body({0, 0}, 40);
    rig.Run(1);
    EXPECT_TRUE(RB(resting)->IsSleeping());
    Node* mover = rig.Body({-300, 0}, 40);
    rig.Drive(mover, {200, 0}, 2);
    EXPECT_GT(resting->anchoredPosition.x, 20);
}

// The map's loop keeps no per-body records of its own: deactivating a role must take its body out.
TEST(Rigidbody2D, DeactivatedNodeLeavesTheSimulationAndComesBack) {
    MapRig rig;
    Node* obstacle = rig.Body({0, 0}, 40);
    Node* mover = rig.Body({-300, 0}, 40);
    EXPECT_EQ(rig.world->bodyCount(), 2);
    obstacle->SetActive(false);
    EXPECT_EQ(rig.world->bodyCount(), 1);
    rig.Drive(mover, {200, 0}, 2);
    EXPECT_NEAR(mover->anchoredPosition.x, 100, 0.1f);
    EXPECT_EQ(obstacle->anchoredPosition, (Vec2{0, 0}));

    mover->anchoredPosition = {-300, 0};
    obstacle->SetActive(true);
    EXPECT_EQ(rig.world->bodyCount(), 2);
    rig.Drive(mover, {200, 0}, 2);
    EXPECT_GT(obstacle->anchoredPosition.x, 20);
}

TEST(Rigidbody2D, DisabledWorldDropsBodiesAndRebuildsThemWithTheirMotion) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    RB(n)->velocity({100, 0});
    rig.Run(0.5f);
    rig.world->enabled(false);
    EXPECT_FALSE(RB(n)->isSimulated());
    rig.Run(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 50, 0.05f);
    rig.world->enabled(true);
    EXPECT_TRUE(RB(n)->isSimulated());
    rig.Run(0.5f);
    EXPECT_NEAR(n->anchoredPosition.x, 100, 0.05f);
}

TEST(Rigidbody2D, ClonedNodeGetsABodyOfItsOwn) {
    MapRig rig;
    Node* original = rig.Body({0, 0}, 20);
    RB(original)->velocity({100, 0});
    rig.Run(0.5f);
    Node* copy = engine::Clone::Instantiate(*original, rig.roles);
    EXPECT_EQ(rig.world->bodyCount(), 2);
    EXPECT_NEAR(copy->anchoredPosition.x, 50, 0.05f);
    copy->anchoredPosition = {50, 500};
    rig.Run(0.5f);
    EXPECT_NEAR(original->anchoredPosition.x, 100, 0.05f);
    EXPECT_NEAR(original->anchoredPosition.y, 0, 0.05f);
    EXPECT_NEAR(copy->anchoredPosition.x, 100, 0.05f);  // it took the original's velocity
    EXPECT_NEAR(copy->anchoredPosition.y, 500, 0.05f);

    Node::DestroyImmediate(original);
    EXPECT_EQ(rig.world->bodyCount(), 1);
    rig.Run(0.5f);
    EXPECT_NEAR(copy->anchoredPosition.x, 150, 0.05f);
}

TEST(Rigidbody2D, CopiesOfAnInactiveTemplateMakeBodiesWhenActivated) {
    MapRig rig;
    Node* tmpl = rig.Body({0, 0}, 20);
    tmpl->SetActive(false);
    EXPECT_EQ(rig.world->bodyCount(), 0);
    std::vector<Node*> copies;
    for (int i = 0; i < 3; ++i) {
        Node* c = engine::Clone::Instantiate(*tmpl, rig.roles);
        c->anchoredPosition = {i * 100.f, 0};
        copies.push_back(c);
    }
    EXPECT_EQ(rig.world->bodyCount(), 0);
    for (Node* c : copies)
        c->SetActive(true);
    EXPECT_EQ(rig.world->bodyCount(), 3);
    RB(copies[1])->velocity({0, 100});
    rig.Run(1);
    EXPECT_NEAR(copies[1]->anchoredPosition.y, 100, 0.05f);
    EXPECT_EQ(copies[0]->anchoredPosition, (Vec2{0, 0}));
}

struct BadInputCase {
    const char* name;
    std::function<void(Node*)> spoil;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const BadInputCase& c, std::ostream* os) {
    *os << c.name;
}

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

// A value that is not a number would poison the whole world: it is refused with a line that names
// the node, and the body carries on as it was.
TEST_P(BadInput, IsRefusedAndTheBodyCarriesOn) {
    std::vector<std::string> lines;
    engine::Log::SetStderrEnabled(false);
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    n->name("runner");
    RB(n)->velocity({100, 0});
    rig.Run(0.5f);
    GetParam().spoil(n);
    rig.Run(0.5f);
    engine::Log::SetCapture({});
    engine::Log::SetStderrEnabled(true);

    EXPECT_NEAR(n->anchoredPosition.x, 100, 0.05f);
    EXPECT_NEAR(n->anchoredPosition.y, 0, 0.05f);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("'runner'"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadInput,
    ::testing::Values(
        BadInputCase{"velocity",
                     [](Node* n) {
                         RB(n)->velocity({std::nanf(""), 0});
                     }},
        BadInputCase{
            "angular_velocity",
            [](Node* n) { RB(n)->angularVelocity(std::numeric_limits<float>::infinity()); }},
        BadInputCase{"position",
                     [](Node* n) {
                         n->anchoredPosition = {std::numeric_limits<float>::infinity(), 0};
                     }},
        BadInputCase{"rotation", [](Node* n) { n->localEulerAngles.z = std::nanf(""); }},
        BadInputCase{"collider_offset",
                     [](Node* n) {
                         n->GetComponent<CircleCollider2D>()->offset({0, std::nanf("")});
                     }}),
    [](const auto& p) { return std::string(p.param.name); });

// A detached node stays active, so it keeps its body; freeing it outright runs no hooks.
TEST(Rigidbody2D, NodeFreedWithoutItsHooksLeavesNothingBehind) {
    MapRig rig;
    Node* bodyFirst = rig.Body({0, 0}, 20);
    Node* colliderFirst = rig.roles->CreateChild("collider_first");
    colliderFirst->AddComponent<CircleCollider2D>()->radius(20);
    colliderFirst->AddComponent<Rigidbody2D>();
    rig.Body({10, 0}, 20);  // touching both, so contacts exist when they go
    rig.Run(0.1f);
    EXPECT_EQ(rig.world->bodyCount(), 3);
    bodyFirst->Detach().reset();
    colliderFirst->Detach().reset();
    EXPECT_EQ(rig.world->bodyCount(), 1);
    rig.Run(0.1f);
}
