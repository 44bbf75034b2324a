/*
 * Exercises the timer components and the looping scale pulse by advancing a scene by hand and
 * looking at what was called, in which order and after how much time. Callbacks made by Note
 * append their label to a shared log, which the tests compare with the expected sequence. Several
 * tests let a node disappear while its timer is at work and watch it through a Ref, which turns
 * false once the node is gone. The last test asks the scene when it next has to wake, at normal
 * and at double speed.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "kit/anim/delay_execute.h"
#include "kit/anim/scale_larger_and_smaller.h"
#include "kit/anim/timers.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec3;
using SState = ScaleLargerAndSmaller::State;

// Runs a check every frame, after the components before it in the tree.
class Watcher : public engine::Component {
    INKBLADE_COMPONENT(Watcher)
  public:
    std::function<void()> watch;

  protected:
    void Update(float) override {
        // Calling an empty std::function throws, so a Watcher with no check set has to skip the
        // call.
        if (watch) watch();
    }
};

class TimerTest : public AnimTest {
  protected:
    // Labels in the order their callbacks ran. The fixture is built anew for each test, so the log
    // starts empty.
    std::vector<std::string> calls;
    // The label is copied into the returned function, but the log is reached through `this`, so
    // the function must not be called after the fixture is gone.
    std::function<void()> Note(std::string s) {
        return [this, s] { calls.push_back(s); };
    }
    // Switches off the play-on-awake flag through the set-up function, so that a test can set its
    // own fields before it starts the pulse.
    ScaleLargerAndSmaller* Pulse() {
        return NewNode()->AddComponentWith<ScaleLargerAndSmaller>(
            [](ScaleLargerAndSmaller& s) { s.bPlayAwake = false; });
    }
};

TEST_F(TimerTest, DelayedActionsRunInOrderAndLeaveThePendingOnes) {
    auto* d = NewNode()->AddComponent<DelayExecute>();
    d->AddAction({Note("0.1"), 0.1f});
    d->AddAction({Note("0.3"), 0.3f});
    d->AddAction({nullptr, 0});  // stays pending
    scene.Tick(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"0.1"});
    ASSERT_EQ(d->actions.size(), 2u);
    // The wait is counted down in place: 0.3 less the 0.2 just ticked leaves 0.1. The removed
    // first entry has moved this one to index 0.
    EXPECT_NEAR(d->actions[0].delayTime, 0.1f, 1e-6f);

    // An action may queue another; it is tried from the next frame on.
    d->actions[0].action = [&] {
        calls.push_back("0.3");
        d->AddAction({Note("added"), 0});
    };
    scene.Tick(0.2f);
    // The exact comparison also shows that "added" did not run in this frame, although its delay
    // is 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"0.1", "0.3"}));
    scene.Tick(kDt120);
    EXPECT_EQ(calls.back(), "added");
    // What remains is the entry with the null action, which is neither run nor dropped.
    EXPECT_EQ(d->actions.size(), 1u);
}

TEST_F(TimerTest, AnActionMayDestroyItsOwnNode) {
    Node* n = NewNode();
    auto* d = n->AddComponent<DelayExecute>();
    // The action destroys the component whose list is being worked through. The second action is
    // due in the same frame, so it would run if the loop went on after the node's end.
    d->AddAction({[n] { Node::DestroyImmediate(n); }, 0});
    d->AddAction({Note("never"), 0});
    Ref<Node> handle(n);
    scene.Tick(kDt120);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerTest, AnActionWhoseOwnerIsGoneIsSkippedAndDropped) {
    auto* d = NewNode()->AddComponent<DelayExecute>();
    Node* target = NewNode("target");
    // The third field names the owner. The owner dies before the 0.1 s are up, so the action must
    // not be called.
    d->AddAction({Note("owned"), 0.1f, Ref<Node>(target)});
    d->AddAction({Note("free"), 0.1f});
    Node::DestroyImmediate(target);
    scene.Tick(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"free"});
    // Unlike an entry with a null action, one whose owner is gone does not stay in the list.
    EXPECT_TRUE(d->actions.empty());
}

TEST_F(TimerTest, ACloneStartsWithNoDelayedActions) {
    Node* n = NewNode();
    auto* d = n->AddComponent<DelayExecute>();
    d->AddAction({Note("original"), 0.1f});
    auto* copy = BaseNode::CloneNode(n, scene.root())->GetComponent<DelayExecute>();
    EXPECT_TRUE(copy->actions.empty());
    // The tick reaches both the original and the clone, so a copied list would log the label
    // twice.
    scene.Tick(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"original"});  // once, by the original
}

TEST_F(TimerTest, DestroyTimerCallsBackThenRemovesItsNodeAtTheFrameEnd) {
    Node* n = NewNode();
    auto* t = n->AddComponent<DestroyTimer>();
    Ref<Node> handle(n);
    t->Play(0.05f, [&] { calls.push_back("cb"); });
    // A component later in the same frame sees the node already switched off.
    bool seenInactive = false;
    // This node is created after the timer's, so its check runs later in the same frame.
    NewNode()->AddComponent<Watcher>()->watch = [&] {
        // Looks at the node only between the callback and its removal; the handle is tested first
        // because `n` dangles once the node is destroyed.
        if (!calls.empty() && handle) seenInactive = !n->activeInHierarchy();
    };
    float spent = TickUntil([&] { return !handle; });
    // A timer can fire only on a frame, so the time spent may differ from 0.05 s by a frame or
    // two.
    EXPECT_NEAR(spent, 0.05f, 2 * kDt120);
    EXPECT_EQ(calls, std::vector<std::string>{"cb"});
    EXPECT_TRUE(seenInactive);
}

TEST_F(TimerTest, SingleEventTimerKeepsCountingAcrossRuns) {
    auto* t = NewNode()->AddComponent<SingleEventTimer>();
    t->Run(0.1f, Note("first"));
    float spent = TickUntil([&] { return !calls.empty(); });
    EXPECT_NEAR(spent, 0.1f, 2 * kDt120);
    // Run does not set the count back to zero: with 0.1 s already counted, an equal wait is due on
    // the very next frame.
    t->Run(0.1f, Note("second"));  // the count is already there
    scene.Tick(kDt120);
    EXPECT_EQ(calls.back(), "second");

    t->Run(10, Note("cancelled"));
    t->Cancel();
    // With no wait left the event would be due at once, so the silence that follows can only come
    // from Cancel.
    t->waitTime = 0;
    Frames(3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerTest, ALongFrameFinishesTheLargerPhaseAndMovesOn) {
    auto* s = Pulse();
    s->largerDuration = 0.05f;
    s->SmallerDuration = 1;
    int largest = 0;
    s->PlayRoleAttackScale([&] { ++largest; });
    // The frame is twice as long as the growth: 0.05 s finish it, and the other 0.05 s are carried
    // into the shrink, where timeCount shows them.
    scene.Tick(0.1f);
    EXPECT_EQ(largest, 1);
    EXPECT_EQ(s->state, SState::Smaller);
    EXPECT_NEAR(s->timeCount, 0.05f, 1e-5f);
    EXPECT_LT(s->node()->localScale.x, 1.1f);
    // 300 frames are 2.5 s and a full round takes 1.05 s, so the pulse passes its top twice more
    // in that time.
    Frames(300);  // later peaks do not call again
    EXPECT_EQ(largest, 1);
}

TEST_F(TimerTest, APulseStartsWhereStartScaleLiesAndCanPlayOnce) {
    struct Case {
        const char* what;
        float startScale;
        bool largerFirst;
        float firstPhaseTime;  // where the first phase begins
    };
    // The pulse moves between 1 and 1.1. Since 1.05 lies in the middle, it joins its first phase
    // part-way, at 0.375 s going up or 0.5 s going down; a start of 0.5 is under the range and
    // begins the growth at 0.
    const Case cases[] = {
        {"half way up", 1.05f, true, 0.375f},
        {"below the range", 0.5f, true, 0},
        {"at the top, shrinking", 1.1f, false, 0},
        {"half way down", 1.05f, false, 0.5f},
    };
    for (const Case& c : cases) {
        auto* s = Pulse();
        s->startScale = c.startScale;
        s->bScaleLargerFirst = c.largerFirst;
        s->bPlayOnce = true;
        int ended = 0;
        s->callback = [&] { ++ended; };
        s->Play();
        // The step is ten times smaller than the tolerance on timeCount, so what is read is the
        // time at which the phase was entered.
        scene.Tick(1e-5f);  // Play and Delay use no time
        EXPECT_EQ(s->state, c.largerFirst ? SState::Larger : SState::Smaller) << c.what;
        EXPECT_NEAR(s->timeCount, c.firstPhaseTime, 1e-4f) << c.what;
        TickUntil([&] { return !s->isPlaying(); });
        EXPECT_EQ(ended, 1) << c.what;
        // One round ends where it began: up then down finishes at 1, down then up at 1.1.
        EXPECT_NEAR(s->node()->localScale.x, c.largerFirst ? 1 : 1.1f, 1e-5f) << c.what;
        // Removed before the next case, because its callback refers to `ended`, which lives only
        // for this pass of the loop.
        Node::DestroyImmediate(s->node());
    }
}

// With time carried from phase to phase, two phases of zero length could pass it back and forth
// for ever; that Tick returns at all is the main check.
TEST_F(TimerTest, APulseOfNoLengthDoesNotHangTheFrame) {
    auto* s = Pulse();
    s->largerDuration = 0;
    s->SmallerDuration = 0;
    s->Play();
    scene.Tick(kDt120);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(TimerTest, AFixedPulseResetsTheScaleAFreeOneReadsIt) {
    auto* s = Pulse();
    s->node()->localScale = {2, 2, 1};
    s->Play();
    scene.Tick(kDt120);
    // The tolerance leaves room for the growth of the one frame already played, while a pulse
    // based on the old scale would be near 2.
    EXPECT_NEAR(s->node()->localScale.x, 1, 0.01f);
    s->bFixedOriginalScale = false;
    s->node()->localScale = {2, 2, 1};
    s->Play();
    scene.Tick(kDt120);
    EXPECT_EQ(s->originalScale, Vec3(2, 2, 1));
}

}  // namespace

namespace {

// A still window sleeps until the next change a timer has coming, at the timer's speed.
TEST_F(AnimTest, ATimerTellsAStillWindowWhenItIsDue) {
    struct Case {
        const char* what;
        std::function<void(engine::Node*)> start;
        float due;  // seconds of the timer's own time from the start
    };
    const Case cases[] = {
        {"a delayed action",
         [](engine::Node* n) {
             n->AddComponent<DelayExecute>()->AddAction(ActionWithDelayTime([] {}, 0.5f));
         },
         0.5f},
        {"a destroy timer",
         [](engine::Node* n) { n->AddComponent<DestroyTimer>()->Play(0.8f, [] {}); }, 0.8f},
        {"a single event",
         [](engine::Node* n) { n->AddComponent<SingleEventTimer>()->Run(0.3f, [] {}); }, 0.3f},
    };
    for (const Case& c : cases) {
        for (const float speed : {1.f, 2.f}) {
            // The universal speed is shared by all animations, so each pass starts from the reset
            // state, and the reset after the loops keeps a changed speed from reaching later
            // tests.
            ResetSpeeds();
            BaseAnimation::SetUniversalSpeed(speed);
            engine::Node* n = NewNode("timer");
            const Ref<Node> alive(n);
            c.start(n);
            Frames(1);  // starts, and counts its first frame
            Frames(1);
            // The timer's own seconds turned into scene seconds. For 0.5 s at speed 2, two frames
            // use up 0.033 s of the timer's time, and the remaining 0.467 s pass in 0.233 s.
            const float left = (c.due - 2 * kDt120 * speed) / speed;
            EXPECT_NEAR(scene.nextWake(), left, 1e-4) << c.what << " at speed " << speed;
            // The cast drops a fraction of a frame; the two extra frames make sure the due time is
            // passed.
            Frames(static_cast<int>(left / kDt120) + 2);
            EXPECT_TRUE(std::isinf(scene.nextWake()) || scene.nextWake() <= 0)
                << c.what << ": nothing more is due";
            if (alive) engine::Node::DestroyImmediate(alive.get());  // a destroy timer took its own
        }
    }
    ResetSpeeds();
}

}  // namespace
