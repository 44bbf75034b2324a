#include "engine/physics/physics_world_2d.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "physics_fixture.h"

using namespace physics_test;

namespace {

// A crowd chasing a point round a rock for two seconds, with the map zoomed and panned as the
// camera does; returns where everyone ended, in map units.
std::vector<Vec2> RunCrowd(float mapScale) {
    MapRig rig(mapScale);
    rig.Fixed({0, 0}, 80);
    std::vector<Node*> crowd;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 60; ++i) {
        Node* n = rig.Body({next() * 1200 - 600, next() * 1200 - 600}, 15 + next() * 10);
        crowd.push_back(n);
    }
    for (int f = 0; f < 240; ++f) {
        float t = f / 120.f;
        Vec2 target{300 * std::cos(t), 300 * std::sin(t)};
        for (Node* n : crowd)
            RB(n)->velocity((target - n->anchoredPosition).Normalized() * 200);
        rig.map->anchoredPosition = -target * mapScale;
        rig.scene.Tick(1.f / 120);
    }
    std::vector<Vec2> out;
    for (Node* n : crowd)
        out.push_back(n->anchoredPosition);
    return out;
}

}  // namespace

// A seeded headless battle must replay exactly.
TEST(PhysicsWorld2D, IdenticalRunsEndIdentically) {
    EXPECT_EQ(RunCrowd(1), RunCrowd(1));
}

// The zoom scales the map node only; what happens on the map is the same at every zoom.
TEST(PhysicsWorld2D, MapZoomChangesNothingInMapUnits) {
    auto atFull = RunCrowd(1);
    auto zoomedOut = RunCrowd(0.4f);
    ASSERT_EQ(atFull.size(), zoomedOut.size());
    for (size_t i = 0; i < atFull.size(); ++i) {
        EXPECT_NEAR(atFull[i].x, zoomedOut[i].x, 1e-3f) << i;
        EXPECT_NEAR(atFull[i].y, zoomedOut[i].y, 1e-3f) << i;
    }
}

TEST(PhysicsWorld2D, EachMapHasItsOwnWorld) {
    MapRig rig;
    Node* other = rig.scene.root()->CreateChild("OtherMap");
    other->AddComponent<PhysicsWorld2D>();
    Node* there = other->CreateChild("body");
    there->AddComponent<Rigidbody2D>();
    there->AddComponent<CircleCollider2D>()->radius(40);
    Node* here = rig.Body({0, 0}, 40);
    rig.Run(0.5f);
    // They overlap in space but not in world.
    EXPECT_EQ(here->anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(there->anchoredPosition, (Vec2{0, 0}));
}

TEST(PhysicsWorld2D, BodiesWokenBeforeTheirWorldJoinItWhenItWakes) {
    engine::Scene scene;
    Node* map = scene.root()->CreateChild("Map");
    Node* n = map->CreateChild("body");
    auto* rb = n->AddComponent<Rigidbody2D>();
    n->AddComponent<CircleCollider2D>();
    rb->velocity({100, 0});
    EXPECT_FALSE(rb->isSimulated());
    map->AddComponent<PhysicsWorld2D>();
    EXPECT_TRUE(rb->isSimulated());
    for (int i = 0; i < 120; ++i)
        scene.Tick(1.f / 120);
    EXPECT_NEAR(n->anchoredPosition.x, 100, 0.05f);
}

TEST(PhysicsWorld2D, AWorldStepsInTheFramesOfItsOwnScene) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    rig.world->enabled(false);
    {
        engine::Scene newer;       // current from here on
        rig.world->enabled(true);  // wakes while another scene is current
        n->GetComponent<Rigidbody2D>()->velocity({100, 0});
        for (int i = 0; i < 60; ++i)
            newer.Tick(1.f / 120);
        EXPECT_EQ(n->anchoredPosition.x, 0);
    }  // gone first: the world never held on to it
    for (int i = 0; i < 120; ++i)
        rig.scene.Tick(1.f / 120);
    EXPECT_NEAR(n->anchoredPosition.x, 100, 0.05f);
}
