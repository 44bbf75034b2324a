#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "engine/physics/trigger_listener.h"
#include "physics_fixture.h"

using namespace physics_test;
using engine::Collider2D;

namespace {

// Records what it hears; optionally destroys something when it does.
class Probe : public engine::Component, public engine::TriggerListener {
    INKBLADE_COMPONENT(Probe)
  public:
    enum class Then { Nothing, DestroyOwnNodeNow, DestroyOwnNodeAtFrameEnd, DestroyOtherNodeNow };
    Then then = Then::Nothing;
    std::vector<Node*> others;
    std::vector<Vec2> otherPositions;
    int* heard = nullptr;  // outlives the probe

    void OnTriggerEnter2D(Collider2D& other) override {
        if (heard) ++*heard;
        others.push_back(other.node());
        otherPositions.push_back(other.node()->anchoredPosition);
        switch (then) {
            case Then::DestroyOwnNodeNow:
                Node::DestroyImmediate(node());
                break;
            case Then::DestroyOwnNodeAtFrameEnd:
                Node::Destroy(node());
                break;
            case Then::DestroyOtherNodeNow:
                Node::DestroyImmediate(other.node());
                break;
            case Then::Nothing:
                break;
        }
    }
};

// A role's foot circle run through a trigger circle (the merchant's, a dart's).
struct TriggerRig : MapRig {
    Node* trigger = nullptr;
    Node* mover = nullptr;
    Probe* onTrigger = nullptr;
    Probe* onMover = nullptr;
    TriggerRig() {
        trigger = Fixed({0, 0}, 60, true);
        mover = Body({-300, 0}, 20);
        onTrigger = trigger->AddComponent<Probe>();
        onMover = mover->AddComponent<Probe>();
    }
};

}  // namespace

TEST(Trigger, EntryIsReportedOnceToBothNodesAfterTheStep) {
    TriggerRig rig;
    Node* bystander = rig.Body({0, 800}, 20);
    auto* deaf = bystander->AddComponent<Probe>();
    const float dt = 1.f / 120;
    for (int i = 0; i < 240; ++i) {
        RB(rig.mover)->velocity({300, 0});
        size_t before = rig.onTrigger->others.size();
        rig.scene.Tick(dt);
        // Heard after the step: the mover stands where the step left it.
        if (rig.onTrigger->others.size() > before) {
            EXPECT_EQ(rig.onTrigger->otherPositions.back(), rig.mover->anchoredPosition);
        }
    }
    ASSERT_EQ(rig.onTrigger->others.size(), 1u);
    EXPECT_EQ(rig.onTrigger->others[0], rig.mover);
    ASSERT_EQ(rig.onMover->others.size(), 1u);
    EXPECT_EQ(rig.onMover->others[0], rig.trigger);
    EXPECT_TRUE(deaf->others.empty());
    // A trigger is passed through.
    EXPECT_GT(rig.mover->anchoredPosition.x, 250);
}

struct ReentryCase {
    const char* name;
    bool comeBack;
    size_t reports;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const ReentryCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerReentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(TriggerReentry, EveryNewEntryIsReportedAgain) {
    TriggerRig rig;
    rig.Drive(rig.mover, {300, 0}, 2);
    if (GetParam().comeBack) rig.Drive(rig.mover, {-300, 0}, 2);
    EXPECT_EQ(rig.onTrigger->others.size(), GetParam().reports);
    EXPECT_EQ(rig.onMover->others.size(), GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Runs, TriggerReentry,
                         ::testing::Values(ReentryCase{"through_once", false, 1},
                                           ReentryCase{"there_and_back", true, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

struct ResizeCase {
    const char* name;
    float growPerFrame;  // 0: the same radius is written every frame
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerResize : public ::testing::TestWithParam<ResizeCase> {};

// The merchant writes its trigger's radius and offset every frame; a role standing inside must
// not be reported again each time.
TEST_P(TriggerResize, RewritingTheShapeDoesNotRepeatTheReport) {
    TriggerRig rig;
    rig.mover->anchoredPosition = {0, 0};
    auto* circle = rig.trigger->GetComponent<CircleCollider2D>();
    float r = 60;
    for (int i = 0; i < 120; ++i) {
        r += GetParam().growPerFrame;
        circle->radius(r);
        circle->offset({0, 5});
        rig.scene.Tick(1.f / 120);
    }
    EXPECT_EQ(rig.onTrigger->others.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Writes, TriggerResize,
                         ::testing::Values(ResizeCase{"unchanged", 0}, ResizeCase{"growing", 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Trigger, GrowingTriggerReachesAStandingBody) {
    TriggerRig rig;
    rig.mover->anchoredPosition = {200, 0};
    rig.Run(0.5f);
    EXPECT_TRUE(rig.onTrigger->others.empty());
    rig.trigger->GetComponent<CircleCollider2D>()->radius(190);
    rig.Run(0.1f);
    EXPECT_EQ(rig.onTrigger->others.size(), 1u);
}

struct DestroyCase {
    const char* name;
    Probe::Then trigger, mover;
    int minReports, maxReports;
    int survivors;
};
// The case's name, not its bytes: CTest lists the tests by this text.
void PrintTo(const DestroyCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerDestroy : public ::testing::TestWithParam<DestroyCase> {};

// A dart's handler may kill a role, a role's may remove the merchant: the rest of the frame must
// survive it, and a destroyed node hears nothing more (which side hears first is Box2D's choice).
TEST_P(TriggerDestroy, HandlersMayDestroyNodes) {
    const auto& c = GetParam();
    TriggerRig rig;
    int heard = 0;
    rig.onTrigger->then = c.trigger;
    rig.onTrigger->heard = &heard;
    rig.onMover->then = c.mover;
    rig.onMover->heard = &heard;
    engine::Ref<Node> trigger(rig.trigger), mover(rig.mover);
    for (int i = 0; i < 240; ++i) {
        if (mover) RB(mover.get())->velocity({300, 0});
        rig.scene.Tick(1.f / 120);
    }
    EXPECT_GE(heard, c.minReports);
    EXPECT_LE(heard, c.maxReports);
    EXPECT_EQ(int(bool(trigger)) + int(bool(mover)), c.survivors);
    EXPECT_EQ(rig.world->bodyCount(), c.survivors);
    if (mover) {
        EXPECT_GT(mover->anchoredPosition.x, 250);
    }
}

using Then = Probe::Then;
INSTANTIATE_TEST_SUITE_P(
    Handlers, TriggerDestroy,
    ::testing::Values(
        DestroyCase{"trigger_removes_itself", Then::DestroyOwnNodeNow, Then::Nothing, 1, 2, 1},
        DestroyCase{"trigger_removes_itself_at_frame_end", Then::DestroyOwnNodeAtFrameEnd,
                    Then::Nothing, 1, 2, 1},
        DestroyCase{"trigger_kills_the_mover", Then::DestroyOtherNodeNow, Then::Nothing, 1, 2, 1},
        // The first to hear removes the other, which then hears nothing.
        DestroyCase{"each_kills_the_other", Then::DestroyOtherNodeNow, Then::DestroyOtherNodeNow, 1,
                    1, 1},
        DestroyCase{"each_removes_itself", Then::DestroyOwnNodeNow, Then::DestroyOwnNodeNow, 1, 1,
                    1}),
    [](const auto& p) { return std::string(p.param.name); });
