// The animation state player: states, time, speed, loops, follow-on states and clones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/clone.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

using engine::Animator;
using engine::Node;

// A node whose x position shows the clip's normalised time (x = 100 t), in a scene.
struct Player {
    // Attack is a one-shot that writes x and Spin a loop that writes y, so the position tells
    // which clip has run. Destroy has no length and no pose function, so entering it leaves the
    // node as it was.
    Player() {
        node = scene.root()->CreateChild("Slash");
        animator = node->AddComponent<Animator>();
        animator->AddState("Attack", 0.5f,
                           [](Node& n, float t) { n.anchoredPosition.x = 100 * t; });
        animator->AddState(
            "Spin", 0.2f, [](Node& n, float t) { n.anchoredPosition.y = 100 * t; }, true);
        animator->AddState("Destroy", 0, nullptr);
    }
    void Run(float seconds, float dt = 0.005f) {
        // The tick count is rounded, because a float quotient may fall just under the whole number
        // and truncation would lose a tick. 0.25 s at 0.005 s makes 50 ticks.
        for (long i = std::lround(seconds / dt); i > 0; --i)
            scene.Tick(dt);
    }
    engine::Scene scene;
    Node* node;
    Animator* animator;
};

TEST(Animator, StartsInItsFirstStateAndReportsTheFullName) {
    Player p;
    // Before the first tick no state is reported; after it the state added first is running,
    // without any call to Play.
    EXPECT_TRUE(p.animator->GetCurrentAnimatorStateInfo().fullPath.empty());
    p.Run(0.1f);
    auto info = p.animator->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.fullPath, "Base Layer.Attack");
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_TRUE(info.IsName("Base Layer.Attack"));
    EXPECT_FALSE(info.IsName("Spin"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(p.animator->FirstClipLength(), 0.5f);
}

TEST(Animator, TimeAdvancesWithSpeedOverTheClipLength) {
    struct Case {
        const char* state;
        float speed, seconds, normalizedTime, clipX, clipY;
    };
    // The expected time is seconds times speed over clip length: 0.125 s at speed 2 over 0.5 s
    // gives 0.5. The count goes on past 1 while the one-shot's pose stays at x = 100, whereas Spin
    // at 1.25 shows the pose for 0.25. Speeds of 0 and -1 both stay at the start.
    for (Case c : {Case{"Attack", 1, 0.25f, 0.5f, 50, 0}, Case{"Attack", 2, 0.125f, 0.5f, 50, 0},
                   Case{"Attack", 1, 0.75f, 1.5f, 100, 0},  // a one-shot holds its last pose
                   Case{"Attack", 0, 0.3f, 0, 0, 0}, Case{"Attack", -1, 0.3f, 0, 0, 0},
                   Case{"Spin", 1, 0.25f, 1.25f, 0, 25}}) {  // a loop starts over
        SCOPED_TRACE(testing::Message() << c.state << " x" << c.speed << " " << c.seconds);
        Player p;
        p.animator->Play(c.state);
        p.animator->speed(c.speed);
        p.Run(c.seconds);
        auto info = p.animator->GetCurrentAnimatorStateInfo();
        EXPECT_TRUE(info.IsName(c.state));
        // Time is summed from many float ticks, so these checks allow a small error.
        EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-3);
        EXPECT_NEAR(p.node->anchoredPosition.x, c.clipX, 0.1);
        EXPECT_NEAR(p.node->anchoredPosition.y, c.clipY, 0.1);
    }
}

TEST(Animator, PlayRestartsAndShowsTheFirstPoseAtOnce) {
    Player p;
    p.animator->Play("Attack");
    p.Run(0.3f);
    EXPECT_GT(p.node->anchoredPosition.x, 50);
    // Restarts by the full name, which Play must accept like the short one. No tick follows, so x
    // can return to 0 only if Play itself shows the first pose.
    p.animator->Play("Base Layer.Attack");
    EXPECT_FLOAT_EQ(p.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    EXPECT_FLOAT_EQ(p.node->anchoredPosition.x, 0);
}

TEST(Animator, UnknownStateIsReportedAndChangesNothing) {
    Player p;
    p.animator->Play("Spin");
    std::string line;
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view l) { line = l; });
    p.animator->Play("Jump");
    // The capture is dropped before the checks, since its lambda refers to the local `line`. The
    // message must name both the unknown state and the node, so that the faulty call can be found.
    engine::Log::SetCapture({});
    EXPECT_TRUE(p.animator->GetCurrentAnimatorStateInfo().IsName("Spin"));
    EXPECT_NE(line.find("Jump"), std::string::npos) << line;
    EXPECT_NE(line.find("Slash"), std::string::npos) << line;
}

TEST(Animator, AFinishedOneShotMovesOnToItsNextState) {
    Player p;
    // Adds Attack a second time, now with Destroy to follow; the test passes only if Play finds
    // this definition and not the one from the constructor.
    p.animator->AddState(
        "Attack", 0.5f, [](Node& n, float t) { n.anchoredPosition.x = 100 * t; }, false, "Destroy");
    p.animator->Play("Attack");
    p.Run(0.45f);
    EXPECT_TRUE(p.animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
    // This takes the total to 0.55 s, past the clip's 0.5 s, while the check above at 0.45 s still
    // falls inside it.
    p.Run(0.1f);
    EXPECT_EQ(p.animator->GetCurrentAnimatorStateInfo().fullPath, "Base Layer.Destroy");
    EXPECT_FLOAT_EQ(p.node->anchoredPosition.x, 100);  // the last pose was shown
}

// Original and copy run different states in the same ticks. The pose functions get their node as
// an argument, so the copy's Attack must move only the copy: x reaches 50 after half the clip, its
// y stays 0, and the original's x stays 0 while it spins.
TEST(Animator, ACloneAnimatesItsOwnNode) {
    Player p;
    Node* copy = engine::Clone::Instantiate(*p.node, p.scene.root());
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    copied->Play("Attack");
    p.animator->Play("Spin");
    p.Run(0.25f);
    EXPECT_NEAR(copy->anchoredPosition.x, 50, 0.1);
    EXPECT_NEAR(copy->anchoredPosition.y, 0, 0.1);
    EXPECT_NEAR(p.node->anchoredPosition.x, 0, 0.1);
}

}  // namespace
