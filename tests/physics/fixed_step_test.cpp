// The world steps at its fixed rate whatever the frame rate, carrying the remainder of each
// frame, and a node shows the pose of the latest step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "physics_fixture.h"

using namespace physics_test;

namespace {

struct RateCase {
    const char* name;
    float frameSeconds;
    // Frames at least as frequent as steps set every step's velocity alike; slower frames set
    // it once for several steps, so a bump runs its course differently.
    bool samePath;
};
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

// Two chasers bumping into a fixed rock for one second of frames of `dt`; where they end.
struct ChaseEnd {
    std::vector<Vec2> at;
    int64_t steps = 0;
};
ChaseEnd Chase(float dt) {
    MapRig rig;
    rig.Fixed({200, 0}, 40);
    Node* a = rig.Body({0, 10}, 20);
    Node* b = rig.Body({0, -60}, 20);
    const int frames = static_cast<int>(std::lround(1.f / dt));
    for (int i = 0; i < frames; ++i) {
        // Set every frame, as the chase does; a frame with no step only rewrites it.
        RB(a)->velocity({150, 0});
        RB(b)->velocity({150, 40});
        rig.scene.Tick(dt);
    }
    return {{a->anchoredPosition, b->anchoredPosition}, rig.world->stepCount()};
}

class FixedStep : public ::testing::TestWithParam<RateCase> {};

// A second of frames at any rate makes the same sixty steps, and at 60 Hz or faster the crowd
// ends exactly where it does at 60 Hz: a faster display changes nothing on the map.
TEST_P(FixedStep, ASecondIsSixtyStepsAtAnyFrameRate) {
    const ChaseEnd at60 = Chase(1.f / 60);
    const ChaseEnd here = Chase(GetParam().frameSeconds);
    EXPECT_EQ(here.steps, 60);
    if (!GetParam().samePath) return;
    ASSERT_EQ(here.at.size(), at60.at.size());
    for (size_t i = 0; i < at60.at.size(); ++i) {
        EXPECT_NEAR(here.at[i].x, at60.at[i].x, 1e-3f) << i;
        EXPECT_NEAR(here.at[i].y, at60.at[i].y, 1e-3f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FixedStep,
                         ::testing::Values(RateCase{"at_120_hz", 1.f / 120, true},
                                           RateCase{"at_240_hz", 1.f / 240, true},
                                           RateCase{"at_30_hz", 1.f / 30, false},
                                           RateCase{"at_20_hz", 1.f / 20, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// At 144 Hz the steps fall between frames; the remainder is carried, so a second still holds
// sixty steps and a body at 100 units a second covers 100 units.
TEST(FixedStepCarry, FramesThatDoNotDivideTheStepLoseNoTime) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    int64_t stepsBefore = rig.world->stepCount();
    for (int i = 0; i < 144; ++i) {
        RB(n)->velocity({100, 0});
        const Vec2 before = n->anchoredPosition;
        const int64_t stepped = rig.world->stepCount();
        rig.scene.Tick(1.f / 144);
        // A frame without a step shows the latest step's pose, untouched.
        if (rig.world->stepCount() == stepped) {
            EXPECT_EQ(n->anchoredPosition, before) << i;
        }
    }
    EXPECT_EQ(rig.world->stepCount() - stepsBefore, 60);
    EXPECT_NEAR(n->anchoredPosition.x, 100, 0.5f);
}

// A frame far longer than a step (a stall) takes at most `maxSubSteps` longer steps, moving the
// body the whole way rather than dropping the time.
TEST(FixedStepCarry, ALongFrameTakesFewerLongerSteps) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20);
    RB(n)->velocity({100, 0});
    rig.scene.Tick(0.5f);
    EXPECT_EQ(rig.world->stepCount(), rig.world->maxSubSteps);
    EXPECT_NEAR(n->anchoredPosition.x, 50, 0.5f);
}

}  // namespace

namespace {

// A sprint runs 5,000 units a second, 83 units a step: the solver's cap on travel per step must
// not cut it short.
TEST(FixedStepCarry, ASprintCoversItsWholeDistance) {
    MapRig rig;
    Node* n = rig.Body({0, 0}, 20, Rigidbody2D::BodyType::Kinematic);
    for (int i = 0; i < 24; ++i) {
        RB(n)->velocity({5000, 0});
        rig.scene.Tick(1.f / 120);
    }
    EXPECT_NEAR(n->anchoredPosition.x, 1000, 1);
}

}  // namespace

namespace {

// A window idles through still frames until its scene's next wake. While a body is awake the
// world asks to be woken for its next step, however still the frame between steps looks;
// a world at rest asks nothing, so a still screen costs no frames.
TEST(FixedStepWake, AnAwakeWorldWakesTheLoopForItsNextStep) {
    struct Case {
        const char* what;
        bool moving, asleep;
    };
    for (const Case c : {Case{"a body moving", true, false}, Case{"a body asleep", false, true},
                         Case{"only a fixed collider", false, false}}) {
        MapRig rig;
        rig.Fixed({300, 0}, 40);
        Node* n = c.moving || c.asleep ? rig.Body({0, 0}, 20) : nullptr;
        if (c.asleep) RB(n)->Sleep();
        for (int i = 0; i < 7; ++i) {
            if (c.moving) RB(n)->velocity({100, 0});
            rig.scene.Tick(1.f / 144);
            if (c.moving) {
                EXPECT_GE(rig.scene.nextWake(), 0) << c.what << ", frame " << i;
                EXPECT_LE(rig.scene.nextWake(), 1.f / 60 + 1e-5f) << c.what << ", frame " << i;
            } else {
                EXPECT_TRUE(std::isinf(rig.scene.nextWake())) << c.what << ", frame " << i;
            }
        }
    }
}

}  // namespace
