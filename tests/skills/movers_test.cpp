// The small movers of the skill kit: to a point, to a moving node, and the flying object. Each
// arrives on time, calls back once and removes itself.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene.h"
#include "roles/smooth_move.h"
#include "skills/simple_bullet_fly.h"

namespace {

using engine::Node;
using engine::Vec2;
// Plays each mover on a node in a bare scene and judges it from outside. Make hangs a node under
// the scene root, a mover component is added and played, and Run ticks until the node is gone, so
// its frame count is the measure of time. One step is 1/120 s, so a play of 0.5 s should last
// about 60 frames.
constexpr float kDt = 1.f / 120;

struct Movers : ::testing::Test {
    engine::Scene scene;
    Node* Make(const char* name) { return scene.root()->CreateChild(name); }
    // Frames until the node is gone, or -1 after `limit`.
    int Run(Node* n, int limit = 1000) {
        // The handle turns false once the node is destroyed, so it can be tested after a tick in
        // which the raw pointer has gone stale.
        engine::Ref<Node> alive(n);
        for (int i = 1; i <= limit; ++i) {
            scene.Tick(kDt);
            if (!alive) return i;
        }
        return -1;
    }
};

TEST_F(Movers, EachArrivesOnTimeCallsBackOnceAndGoes) {
    Node* target = Make("Target");
    target->anchoredPosition = {300, 400};
    struct Case {
        const char* what;
        std::function<void(Node*, std::function<void()>)> play;
    } cases[] = {
        {"to a point",
         [](Node* n, std::function<void()> cb) {
             auto* m = n->AddComponent<SmoothMove_To_Position>();
             m->bRelativePosition = false;
             m->Play({0, 0}, nullptr, {300, 400}, 0.5f, std::move(cb));
         }},
        {"to a node",
         [target](Node* n, std::function<void()> cb) {
             auto* m = n->AddComponent<SmoothMove_To_Target>();
             m->bRelativePosition = false;
             m->Play({0, 0}, nullptr, target, 0.5f, std::move(cb));
         }},
        {"flying object",
         [target](Node* n, std::function<void()> cb) {
             auto* f = n->AddComponent<SimpleBulletFly>();
             f->flyDuration = 0.5f;
             f->Play_For_Node({0, 0}, target, std::move(cb), nullptr);
         }},
    };
    for (const Case& c : cases) {
        Node* n = Make(c.what);
        int calls = 0;
        Vec2 at;
        // The position is read inside the callback because the node no longer exists when Run
        // returns. The captured locals outlive the move, since Run finishes within the same pass
        // of the loop.
        c.play(n, [&] {
            ++calls;
            at = n->anchoredPosition;
        });
        const int frames = Run(n);
        EXPECT_NEAR(frames, 60, 2) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_NEAR(at.x, 300, 0.01f) << c.what;
        EXPECT_NEAR(at.y, 400, 0.01f) << c.what;
    }
}

TEST_F(Movers, AMoverWhoseTargetIsGoneStopsWithoutCallingBack) {
    Node* target = Make("Target");
    Node* n = Make("Mover");
    int calls = 0;
    // One second is 120 frames, so after a single tick the move is far from its end and arrival
    // cannot explain a call in the next few frames.
    n->AddComponent<SmoothMove_To_Target>()->Play({0, 0}, nullptr, target, 1, [&] { ++calls; });
    scene.Tick(kDt);
    Node::DestroyImmediate(target);
    EXPECT_LE(Run(n, 3), 3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
