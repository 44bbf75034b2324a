// A crowd of circle bodies chasing a moving point, as enemies chase the hero: every frame each
// body's velocity is set towards the point, then the frame runs (physics step included). One
// benchmark iteration is one frame at 120 fps; 120 of them make the simulated second, so the
// reported time is the mean per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using engine::Node;
using engine::Vec2;

void BM_ChasingCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Spread as a wave arrives: within a second the crowd closes in and packs round the point.
    const float spread = 60.f * std::sqrt(static_cast<float>(count)) + 400.f;
    engine::Scene scene;
    Node* map = scene.root()->CreateChild("Map");
    map->sizeDelta = {spread, spread};
    map->localScale = {0.8f, 0.8f, 1};
    auto* world = map->AddComponent<engine::PhysicsWorld2D>();
    Node* roles = map->CreateChild("Roles");
    roles->anchorMin = {0, 0};
    roles->anchorMax = {1, 1};
    roles->sizeDelta = {0, 0};

    uint32_t seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Node*> nodes;
    std::vector<engine::Rigidbody2D*> bodies;
    for (int i = 0; i < count; ++i) {
        Node* n = roles->CreateChild("enemy");
        n->anchoredPosition = {(next() - 0.5f) * spread, (next() - 0.5f) * spread};
        n->anchoredPosition += Vec2{400, 0};
        auto* rb = n->AddComponent<engine::Rigidbody2D>();
        rb->freezeRotation(true);
        rb->linearDamping(1);
        n->AddComponent<engine::CircleCollider2D>()->radius(20 + next() * 10);
        nodes.push_back(n);
        bodies.push_back(rb);
    }

    const float dt = 1.f / 120.f;
    // Optional solver iterations to compare with the world's defaults (0: the defaults).
    if (state.range(1)) {
        world->velocityIterations = static_cast<int32_t>(state.range(1));
        world->positionIterations = static_cast<int32_t>(state.range(2));
    }
    float t = 0;
    for (auto _ : state) {
        t += dt;
        Vec2 target{400 * std::cos(t), 400 * std::sin(t)};
        for (size_t i = 0; i < nodes.size(); ++i)
            bodies[i]->velocity((target - nodes[i]->anchoredPosition).Normalized() * 200);
        map->anchoredPosition = -target * 0.8f;
        scene.Tick(dt);
    }

    // How deep the packed crowd overlaps at the end, in map units: the price of fewer iterations.
    float deepest = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            float reach = nodes[i]->GetComponent<engine::CircleCollider2D>()->radius() +
                          nodes[j]->GetComponent<engine::CircleCollider2D>()->radius();
            float d = Vec2::Distance(nodes[i]->anchoredPosition, nodes[j]->anchoredPosition);
            deepest = std::max(deepest, reach - d);
        }
    state.counters["bodies"] = static_cast<double>(count);
    state.counters["deepest_overlap"] = deepest;
}

// Arguments: bodies, then velocity and position iterations (0 0: the world's defaults; 8 3 is
// the solver's usual choice, for comparison).
BENCHMARK(BM_ChasingCrowd)
    ->Args({220, 0, 0})
    ->Args({2000, 0, 0})
    ->Args({2000, 8, 3})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

}  // namespace
