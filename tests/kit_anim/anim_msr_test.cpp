/*
 * Steps scale, move and rotate animations through a scene frame by frame and checks their states,
 * poses and callbacks. A run goes from Prepare through Play and Transforming to Stop, calls back
 * one frame after reaching Stop, and then rests in Static or starts the next queued run. The tests
 * cover that path, the ways to cut it short (RunNew, ForceInterrupt, ForceToEnd), and the speed
 * settings that scale the animation's clock. Durations are measured in whole frames, so they are
 * compared with a tolerance of two frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "kit/anim/anim_move.h"
#include "kit/anim/anim_rotate.h"
#include "kit/anim/anim_scale.h"

namespace {

using engine::Vec3;
using State = AnimMSR::State;

// Republishes BaseAnimation's DeltaTime through a using declaration, so the speed test can read
// the scaled frame time directly.
class SpeedProbe : public BaseAnimation {
    INKBLADE_COMPONENT(SpeedProbe)
  public:
    using BaseAnimation::DeltaTime;
};

// Builds scale animations and records callbacks by name in calls, so a test can compare which ran
// and in what order.
class AnimMSRTest : public AnimTest {
  protected:
    ScaleLinear* NewScale(float duration = 0.1f) {
        auto* s = NewNode()->AddComponent<ScaleLinear>();
        s->duration = duration;
        s->start = {0, 0, 1};
        s->end = {1, 1, 1};
        return s;
    }
    // Seconds of frame time the animation spends transforming, measured frame by frame.
    float TransformTime(AnimMSR* a, float dt) {
        float spent = 0;
        for (int i = 0; i < 2000 && a->state != State::Stop; ++i) {
            // Looks at the state before the tick, so a frame counts when the animation enters it
            // in Transforming. The sum is unscaled scene time, which is why a doubled speed shows
            // up as half the duration.
            if (a->state == State::Transforming) spent += dt;
            scene.Tick(dt);
        }
        // Lets the run call back and finish. Otherwise the caller's next Run would be made while
        // this one still sits in Stop.
        scene.Tick(dt);  // the Stop frame
        return spent;
    }
    std::vector<std::string> calls;
    AnimMSR::Action Note(std::string s) {
        return [this, s] { calls.push_back(s); };
    }
};

TEST_F(AnimMSRTest, ARunPreparesWaitsTransformsAndCallsBackInItsStopFrame) {
    auto* s = NewScale();
    s->delayTime = 0.05f;
    // Run applies the start pose and enters Prepare straight away, before any tick.
    s->Run(Note("done"));
    EXPECT_EQ(s->node()->localScale, Vec3(0, 0, 1));
    EXPECT_EQ(s->state, State::Prepare);
    scene.Tick(kDt120);
    EXPECT_EQ(s->state, State::Play);
    // The frame that ends the delay does not transform yet.
    TickUntil([&] { return s->state == State::Transforming; });
    EXPECT_EQ(s->node()->localScale, Vec3(0, 0, 1));
    TickUntil([&] { return s->state == State::Stop; });
    EXPECT_EQ(s->node()->localScale, Vec3(1, 1, 1));  // the last transform frame applies p = 1
    // Reaching the end pose and calling back are separate frames: the callback waits for the tick
    // after the one that entered Stop.
    EXPECT_TRUE(calls.empty());
    scene.Tick(kDt120);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AnimMSRTest, AQueuedRunStartsPreparingInTheFrameTheFirstCallsBack) {
    auto* s = NewScale();
    s->Run(Note("first"));
    Frames(3);
    s->Run(Note("second"));
    // Only waiting runs are counted here; the active one is not in the queue.
    EXPECT_EQ(s->animSequence.size(), 1u);
    State afterFirst = State::Static;
    TickUntil([&] {
        // Catches the state in the very frame the first callback is seen. Prepare there means no
        // idle frame falls between the two runs.
        if (calls.size() == 1 && afterFirst == State::Static) afterFirst = s->state;
        return !calls.empty();
    });
    EXPECT_EQ(afterFirst, State::Prepare);
    EXPECT_EQ(s->node()->localScale, Vec3(0, 0, 1));  // the second replays from start
    TickUntil([&] { return calls.size() == 2; });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(s->animSequence.empty());
    EXPECT_TRUE(s->animCallbackSequence.empty());
}

TEST_F(AnimMSRTest, RunNewFlushesTheActiveAndQueuedStepsAtOnce) {
    auto* s = NewScale();
    s->Run(Note("active"));
    // This overload also takes an action to run ahead of the step. The AddCallback below joins the
    // same queued step, after its own callback.
    s->Run([&] { calls.push_back("queued precede"); }, Note("queued"), false);
    s->AddCallback(Note("queued extra"));
    Frames(5);
    // All four older callbacks run inside this call, in queue order and without a tick, including
    // the action of a step that never got to start.
    s->RunNew(Note("new"));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"active", "queued precede", "queued", "queued extra"}));
    EXPECT_EQ(s->state, State::Prepare);
    EXPECT_EQ(s->node()->localScale, Vec3(0, 0, 1));
    TickUntil([&] { return calls.size() == 5; });
    EXPECT_EQ(calls.back(), "new");
}

TEST_F(AnimMSRTest, OneTimeDurationLastsOnePhase) {
    auto* s = NewScale(0.1f);
    s->SetDurationOneTime(0.5f);
    s->Run(nullptr);
    EXPECT_NEAR(TransformTime(s, kDt120), 0.5f, 2 * kDt120);
    // -1 marks the one-time duration as unset, so the next run falls back to duration.
    EXPECT_EQ(s->durationJustOneTime, -1);
    s->Run(nullptr);
    EXPECT_NEAR(TransformTime(s, kDt120), 0.1f, 2 * kDt120);
}

TEST_F(AnimMSRTest, ForceInterruptDropsTheOneTimeDuration) {
    auto* s = NewScale(0.1f);
    s->SetDurationOneTime(0.5f);
    s->Run(nullptr);
    Frames(3);
    // Stops in Static at once, with the 0.5 s run barely begun. The override must go with it, or
    // the next run would take 0.5 s instead of 0.1 s.
    s->ForceInterrupt();
    EXPECT_EQ(s->state, State::Static);
    s->Run(nullptr);
    EXPECT_NEAR(TransformTime(s, kDt120), 0.1f, 2 * kDt120);
}

// With no time to divide progress by, the run must still land on the end pose and call back.
TEST_F(AnimMSRTest, ZeroDurationAppliesTheEnd) {
    auto* s = NewScale(0);
    s->Run(Note("done"));
    TickUntil([&] { return !calls.empty(); });
    EXPECT_EQ(s->node()->localScale, Vec3(1, 1, 1));
}

TEST_F(AnimMSRTest, SpeedGroupsScaleTheAnimationClock) {
    using G = BaseAnimation::Anim_Speed_Group;
    struct Case {
        const char* what;
        float universal;
        float uiGroup;     // < 0: no entry
        float finalSpeed;  // < 0: not set
        float factor;
    };
    // A group's own entry replaces the universal rate rather than multiplying it: 0.5 and 2 give
    // 2, not 1. A final speed is the total wanted, so 4 over a group at 2 gives 4, not 8, but a
    // group at 0 stays frozen whatever the final speed.
    const Case cases[] = {
        {"group doubles", 1, 2, -1, 2},
        {"unset group uses the universal rate", 0.5f, -1, -1, 0.5f},
        {"a group replaces the universal rate", 0.5f, 2, -1, 2},
        {"final speed compensates the group", 1, 2, 4, 4},
        {"final speed under a frozen group", 1, 0, 3, 0},
    };
    auto* probe = NewNode()->AddComponent<SpeedProbe>();
    probe->animSpeedGroup = G::UI;
    // Gives the scene a frame time of kDt60, which each case then scales without further ticks.
    scene.Tick(kDt60);
    for (const Case& c : cases) {
        // ResetSpeeds clears the shared group table and universal rate, while ResetSpeed acts on
        // the probe alone. Both are needed for a case to start fresh.
        ResetSpeeds();
        probe->ResetSpeed();
        BaseAnimation::SetUniversalSpeed(c.universal);
        if (c.uiGroup >= 0) BaseAnimation::SetAnimGroupSpeed(G::UI, c.uiGroup);
        if (c.finalSpeed >= 0) probe->SetFinalSpeed(c.finalSpeed);
        EXPECT_NEAR(probe->DeltaTime(), kDt60 * c.factor, 1e-6f) << c.what;
    }
    // Replacing keeps one entry per group; resetting removes it.
    BaseAnimation::SetAnimGroupSpeed(G::Battle, 3);
    BaseAnimation::SetAnimGroupSpeed(G::Battle, 4);
    EXPECT_EQ(BaseAnimation::GetAnimGroupSpeed(G::Battle), 4);
    BaseAnimation::ResetAnimGroupSpeed(G::Battle);
    EXPECT_EQ(BaseAnimation::GetAnimGroupSpeed(G::Battle), BaseAnimation::universalSpeedRate());
}

TEST_F(AnimMSRTest, AUiAnimationFollowsItsGroupSpeed) {
    auto* s = NewScale(0.1f);
    s->animSpeedGroup = BaseAnimation::Anim_Speed_Group::UI;
    BaseAnimation::SetAnimGroupSpeed(BaseAnimation::Anim_Speed_Group::UI, 2);
    s->Run(nullptr);
    EXPECT_NEAR(TransformTime(s, kDt120), 0.05f, 2 * kDt120);
    // The group's entry has to go first, as it would hide the universal rate. At 0.5 the 0.1 s
    // animation then takes 0.2 s of frame time.
    BaseAnimation::ResetAnimGroupSpeed(BaseAnimation::Anim_Speed_Group::UI);
    BaseAnimation::SetUniversalSpeed(0.5f);
    s->Run(nullptr);
    EXPECT_NEAR(TransformTime(s, kDt120), 0.2f, 2 * kDt120);
}

TEST_F(AnimMSRTest, ReverseMovesBackAndRestoresTheRoute) {
    auto* m = NewNode()->AddComponent<MoveLinear>();
    m->start = {10, 0, 0};
    m->end = {110, 0, 0};
    bool done = false;
    // Puts the node at end at once, then travels to start.
    m->Reverse([&] { done = true; });
    EXPECT_EQ(m->node()->anchoredPosition, engine::Vec2(110, 0));
    float lastX = 110;
    bool monotonic = true;
    TickUntil([&] {
        monotonic = monotonic && m->node()->anchoredPosition.x <= lastX;
        lastX = m->node()->anchoredPosition.x;
        return done;
    });
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(m->node()->anchoredPosition, engine::Vec2(10, 0));
    // The fields read as they did before Reverse, so a later Run goes forward again.
    EXPECT_EQ(m->start, Vec3(10, 0, 0));
    EXPECT_EQ(m->end, Vec3(110, 0, 0));
}

TEST_F(AnimMSRTest, SetTargetAndOffsetStartFromWhereTheNodeIs) {
    auto* m = NewNode()->AddComponent<MoveSmooth>();
    m->node()->anchoredPosition = {5, 5};
    // A move works on the two-dimensional anchoredPosition, so the 99 in z is dropped: (5, 5) plus
    // (10, 20) gives (15, 25, 0).
    m->SetOffset({10, 20, 99}, nullptr, false);
    EXPECT_EQ(m->start, Vec3(5, 5, 0));
    EXPECT_EQ(m->end, Vec3(15, 25, 0));
    TickUntil([&] { return !m->isPlaying(); });
    EXPECT_EQ(m->node()->anchoredPosition, engine::Vec2(15, 25));

    // ForceToEnd lands at once and flushes the callbacks.
    bool called = false;
    m->SetTarget(
        {40, 0, 0}, 0.2f, [&] { called = true; }, false);
    // No tick has passed since SetTarget, so the position, the callback and the return to Static
    // all come from this call.
    m->ForceToEnd();
    EXPECT_TRUE(called);
    EXPECT_EQ(m->node()->anchoredPosition, engine::Vec2(40, 0));
    EXPECT_EQ(m->state, State::Static);
}

TEST_F(AnimMSRTest, ScaleAndRotateTargetsStartFromTheCurrentPose) {
    auto* s = NewNode()->AddComponent<ScaleElastic>();
    s->elasticMode = AnimParams::Elastic_Mode::End;
    s->node()->localScale = {0.5f, 0.5f, 1};
    s->SetTarget({1, 1, 1}, nullptr);
    float peak = 0;
    TickUntil([&] {
        // The overshoot is gone by the time the run ends, so the largest scale has to be collected
        // on the way.
        peak = std::max(peak, s->node()->localScale.x);
        return !s->isPlaying();
    });
    EXPECT_GT(peak, 1.f);
    EXPECT_EQ(s->node()->localScale, Vec3(1, 1, 1));

    auto* r = NewNode()->AddComponent<RotateElastic>();
    r->SetLocus({0, 0, 30}, {0, 0, 90}, nullptr);
    EXPECT_EQ(r->start, Vec3(0, 0, 30));
    TickUntil([&] { return !r->isPlaying(); });
    EXPECT_NEAR(r->node()->localEulerAngles.z, 90, 1e-4f);
}

TEST_F(AnimMSRTest, OutOfStepQueuesDropTheCallbackWithAMessage) {
    auto* s = NewScale();
    // Fills the step queue directly, without matching callbacks, to put the two queues out of
    // step.
    s->animSequence = {[] {}, [] {}};
    s->AddCallback(Note("lost"));
    EXPECT_TRUE(log.Contains("Error : animCallbackSequence.Count > animSequence.Count + 1"));
    EXPECT_TRUE(s->animCallbackSequence.empty());
    EXPECT_TRUE(s->callbackSequence.empty());
    // A step without a preparation action is dropped with its callback.
    s->animSequence.clear();
    s->AddAnim(nullptr, Note("dropped"));
    EXPECT_TRUE(s->animSequence.empty());
    EXPECT_TRUE(s->callbackSequence.empty());
}

TEST_F(AnimMSRTest, PlayWhileEnableStartsOnEveryEnable) {
    auto* s = NewScale();
    s->playWhileEnable = true;
    // The flag was set after the component was added, so the node is switched off and on to give
    // it a fresh enable.
    s->node()->SetActive(false);
    s->node()->SetActive(true);
    EXPECT_EQ(s->state, State::Prepare);
}

}  // namespace
