// The trail: which points it keeps, and the strip it draws.
#include <gtest/gtest.h>

#include "engine/render/trail.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Trail;

struct TrailScene : Canvas {
    TrailScene() {
        mover = Box(root(), 100, 960, 20, 20);
        trail = mover->AddComponentWith<Trail>([](Trail& t) {
            t.time = 0.5f;
            t.startWidth = 40;
            t.startColor = Color(0, 0, 1, 1);
            t.minVertexDistance = 5;
        });
    }
    // Moves by (dx, 0) per frame of dt for `frames` frames.
    void Move(float dx, int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) {
            mover->anchoredPosition.x += dx;
            scene.Tick(dt);
        }
    }
    Node* mover;
    Trail* trail;
};

TEST(Trail, KeepsPointsForItsTimeAndOnlyWhileEmitting) {
    TrailScene s;
    s.Move(10, 10);  // 0.2 s, 10 units a frame
    EXPECT_EQ(s.trail->points().size(), 10u);
    s.Move(2, 2);  // under minVertexDistance from the last point: one new point, not two
    EXPECT_EQ(s.trail->points().size(), 10u);
    s.Move(2, 1);
    EXPECT_EQ(s.trail->points().size(), 11u);

    s.trail->emitting = false;
    s.Move(10, 5);
    EXPECT_EQ(s.trail->points().size(), 11u);
    s.Move(0, 30);  // 0.6 s more: the last point, from 0.26 s, has expired
    EXPECT_TRUE(s.trail->points().empty());

    s.trail->emitting = true;
    s.Move(10, 3);
    EXPECT_EQ(s.trail->points().size(), 3u);
    s.trail->Clear();
    EXPECT_TRUE(s.trail->points().empty());
}

TEST(Trail, AReactivatedNodeDoesNotStreakFromWhereItWas) {
    TrailScene s;
    s.Move(10, 5);
    s.mover->SetActive(false);
    s.mover->anchoredPosition.x = 900;
    s.mover->SetActive(true);
    s.Move(10, 1);
    ASSERT_EQ(s.trail->points().size(), 1u);
    EXPECT_GT(s.trail->points().front().position.x, 900);
}

TEST(Trail, DrawsATaperingStripThatFadesAway) {
    TrailScene s;
    s.Move(30, 20);  // x from 100 to 700 in 0.4 s
    s.Draw();
    // Near the head the strip is wide and strong; at the oldest end it has faded.
    Rgba head = s.AtCanvas(650, 970);
    EXPECT_LT(head.r, 120) << head;
    EXPECT_GT(head.b, 180) << head;
    EXPECT_TRUE(Near(s.AtCanvas(650, 970 + 30), kPaper)) << "narrower than its start width";
    Rgba tail = s.AtCanvas(180, 970);
    EXPECT_GT(tail.r, head.r + 60) << tail;

    s.trail->emitting = false;
    s.Move(0, 30);  // 0.6 s standing still, longer than the trail's time
    s.Draw();
    EXPECT_TRUE(Near(s.AtCanvas(650, 970), kPaper));
}

}  // namespace
}  // namespace render_test
