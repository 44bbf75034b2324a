#include "engine/physics/collider_2d.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "physics_fixture.h"

using namespace physics_test;

struct ObstacleCase {
    const char* name;
    std::function<Node*(MapRig&)> make;
    float stopX;  // where a circle of radius 10 driven along y = 0 comes to rest
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class Obstacle : public ::testing::TestWithParam<ObstacleCase> {};

// Sceneries are body-less nodes with circle and box colliders sized from the node.
TEST_P(Obstacle, StopsABodyWhereItsShapeBegins) {
    MapRig rig;
    Node* obstacle = GetParam().make(rig);
    Node* mover = rig.Body({-400, 0}, 10);
    rig.Drive(mover, {250, 0}, 3);
    // Boxes carry a thin skin (about 1.3 units) around them.
    EXPECT_NEAR(mover->anchoredPosition.x, GetParam().stopX, 2.f);
    EXPECT_NEAR(mover->anchoredPosition.y, 0, 1.f);
    (void)obstacle;
}

namespace {
Node* Circle(MapRig& rig, float radius, Vec2 offset = {}) {
    Node* n = rig.Fixed({0, 0}, radius);
    n->GetComponent<CircleCollider2D>()->offset(offset);
    return n;
}
Node* Box(MapRig& rig, Vec2 size, Vec2 offset = {}) {
    Node* n = rig.roles->CreateChild("box");
    auto* b = n->AddComponent<BoxCollider2D>();
    b->size(size);
    b->offset(offset);
    return n;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Shapes, Obstacle,
    ::testing::Values(ObstacleCase{"circle", [](MapRig& r) { return Circle(r, 50); }, -60},
                      ObstacleCase{"circle_offset",
                                   [](MapRig& r) {
                                       return Circle(r, 50, {-30, 0});
                                   },
                                   -90},
                      ObstacleCase{"box",
                                   [](MapRig& r) {
                                       return Box(r, {100, 60});
                                   },
                                   -61.3f},
                      ObstacleCase{"box_offset",
                                   [](MapRig& r) {
                                       return Box(r, {100, 60}, {40, 0});
                                   },
                                   -21.3f},
                      ObstacleCase{"node_scaled",
                                   [](MapRig& r) {
                                       Node* n = Circle(r, 50, {-30, 0});
                                       n->localScale = {0.5f, 0.5f, 1};
                                       return n;
                                   },
                                   -50},
                      ObstacleCase{"parent_scaled",
                                   [](MapRig& r) {
                                       r.roles->localScale = {2, 2, 1};
                                       return Circle(r, 25);
                                   },
                                   // In map units the obstacle's radius is 50 and the mover's 20,
                                   // so it stops at x = -70 in the map, -35 in the container.
                                   -35},
                      ObstacleCase{"placed_after_waking",
                                   [](MapRig& r) {
                                       Node* n = Circle(r, 50);
                                       n->anchoredPosition = {0, 900};
                                       r.scene.Tick(1.f / 120);
                                       n->anchoredPosition = {0, 0};
                                       return n;
                                   },
                                   -60},
                      ObstacleCase{"resized_after_waking",
                                   [](MapRig& r) {
                                       Node* n = Circle(r, 5);
                                       r.scene.Tick(1.f / 120);
                                       n->GetComponent<CircleCollider2D>()->radius(50);
                                       return n;
                                   },
                                   -60}),
    [](const auto& p) { return std::string(p.param.name); });

struct BindCase {
    const char* name;
    bool colliderFirst;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const BindCase& c, std::ostream* os) {
    *os << c.name;
}

class ColliderBinding : public ::testing::TestWithParam<BindCase> {};

// Whichever is added first, the collider shapes the node's body and moves with it.
TEST_P(ColliderBinding, ColliderShapesTheBodyOnItsNode) {
    MapRig rig;
    Node* wall = rig.Fixed({0, 0}, 50);
    Node* n = rig.roles->CreateChild("role");
    n->anchoredPosition = {-400, 0};
    if (GetParam().colliderFirst) {
        n->AddComponent<CircleCollider2D>()->radius(10);
        rig.scene.Tick(1.f / 120);  // a fixed collider for a frame
        n->AddComponent<Rigidbody2D>();
    } else {
        n->AddComponent<Rigidbody2D>();
        n->AddComponent<CircleCollider2D>()->radius(10);
    }
    rig.Drive(n, {250, 0}, 3);
    EXPECT_NEAR(n->anchoredPosition.x, -60, 2.f);
    auto* c = n->GetComponent<CircleCollider2D>();
    EXPECT_EQ(c->attachedRigidbody(), RB(n));
    EXPECT_EQ(rig.world->bodyCount(), 2);

    // Without its body the collider stays behind as a fixed obstacle.
    engine::Component::DestroyImmediate(RB(n));
    rig.Run(0.1f);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    EXPECT_TRUE(c->isSimulated());
    EXPECT_EQ(rig.world->bodyCount(), 2);
    (void)wall;
}

INSTANTIATE_TEST_SUITE_P(Orders, ColliderBinding,
                         ::testing::Values(BindCase{"body_first", false},
                                           BindCase{"collider_first", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Collider2D, CollidersOutsideAnyWorldAreInert) {
    engine::Scene scene;
    Node* n = scene.root()->CreateChild("loose");
    auto* c = n->AddComponent<CircleCollider2D>();
    auto* rb = n->AddComponent<Rigidbody2D>();
    rb->velocity({100, 0});
    scene.Tick(1.f / 60);
    EXPECT_FALSE(c->isSimulated());
    EXPECT_FALSE(rb->isSimulated());
    EXPECT_EQ(n->anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(rb->velocity(), (Vec2{100, 0}));
}
