#pragma once
// A map node with a physics world and a role container stretched over it, as the battle map has.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace physics_test {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Node;
using engine::PhysicsWorld2D;
using engine::Rigidbody2D;
using engine::Vec2;

struct MapRig {
    engine::Scene scene;
    Node* map = nullptr;
    Node* roles = nullptr;
    PhysicsWorld2D* world = nullptr;

    explicit MapRig(float mapScale = 1) {
        map = scene.root()->CreateChild("Map");
        map->sizeDelta = {6000, 6000};
        map->localScale = {mapScale, mapScale, 1};
        world = map->AddComponent<PhysicsWorld2D>();
        roles = map->CreateChild("Roles");
        roles->anchorMin = {0, 0};
        roles->anchorMax = {1, 1};
        roles->sizeDelta = {0, 0};
    }

    // A node with a body and a circle collider, at `pos` in map units.
    Node* Body(Vec2 pos, float radius,
               Rigidbody2D::BodyType type = Rigidbody2D::BodyType::Dynamic) {
        Node* n = roles->CreateChild("body");
        n->anchoredPosition = pos;
        auto* rb = n->AddComponent<Rigidbody2D>();
        rb->bodyType(type);
        rb->angularDamping(0);
        rb->freezeRotation(true);
        n->AddComponent<CircleCollider2D>()->radius(radius);
        return n;
    }
    // A collider on a node without a body: a fixed obstacle or trigger.
    Node* Fixed(Vec2 pos, float radius, bool trigger = false) {
        Node* n = roles->CreateChild("fixed");
        n->anchoredPosition = pos;
        auto* c = n->AddComponent<CircleCollider2D>();
        c->radius(radius);
        c->isTrigger(trigger);
        return n;
    }

    void Run(float seconds, float dt = 1.f / 120.f) {
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            scene.Tick(dt);
    }
    // Frames in which the velocity of `n` is set to `v` each frame, as a chaser's is.
    void Drive(Node* n, Vec2 v, float seconds, float dt = 1.f / 120.f) {
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) {
            if (auto* rb = n->GetComponent<Rigidbody2D>()) rb->velocity(v);
            scene.Tick(dt);
        }
    }
};

inline Rigidbody2D* RB(Node* n) {
    return n->GetComponent<Rigidbody2D>();
}

}  // namespace physics_test
