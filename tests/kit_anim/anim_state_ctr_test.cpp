/*
 * Checks the controller that sits beside an Animator and reacts to the state it is in: it removes
 * its node at a chosen state, sets the player's speed and plays a sound effect. Most tests build
 * the pair with Slash, where "attack" lasts 0.1 s and leads into "end".
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "kit/anim/anim_state_ctr.h"

namespace {

using engine::Node;
using engine::Ref;
using Group = BaseAnimation::Anim_Speed_Group;

class AnimStateCTRTest : public AnimTest {
  protected:
    // effectPlayer is static and outlives a test. The sound test installs one that refers to its
    // own local list, so it must be cleared before another test plays an effect.
    AnimStateCTRTest() { AnimStateCTR::effectPlayer = nullptr; }

    // The player comes first so that it has moved on before the controller looks.
    AnimStateCTR* Slash() {
        Node* n = NewNode("slash");
        player = n->AddComponent<engine::Animator>();
        player->AddState("attack", 0.1f, nullptr, false, "end");
        player->AddState("end", 1, nullptr);
        auto* c = n->AddComponent<AnimStateCTR>();
        c->destroyStateName = "end";
        return c;
    }
    engine::Animator* player = nullptr;
};

TEST_F(AnimStateCTRTest, ReachingTheDestroyStateCallsBackOnceAndRemovesTheNode) {
    auto* c = Slash();
    int destroyed = 0;
    c->Play_With_DestroyCallback("attack", [&] { ++destroyed; });
    EXPECT_TRUE(c->isAtState("attack"));
    // The handle turns false once the node is gone. After that c and player point to removed
    // components and must not be used.
    Ref<Node> handle(c->node());
    float spent = TickUntil([&] { return !handle; });
    EXPECT_NEAR(spent, 0.1f, 2 * kDt120);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AnimStateCTRTest, ThePlayerRunsAtItsOwnGroupsSpeed) {
    auto* c = Slash();
    c->animSpeedGroup = Group::Battle;
    BaseAnimation::SetUniversalSpeed(0.5f);  // not this list's business
    scene.Tick(kDt120);
    EXPECT_EQ(player->speed(), 1);
    // The controller keeps its own group speeds, apart from BaseAnimation's: with 2 here and 3
    // there, the player runs at 2. With no entry it runs at 1, not at the universal 0.5.
    AnimStateCTR::SetAnimGroupSpeed(Group::Battle, 2);
    BaseAnimation::SetAnimGroupSpeed(Group::Battle, 3);
    scene.Tick(kDt120);
    EXPECT_EQ(player->speed(), 2);
    AnimStateCTR::ResetAnimGroupSpeed(Group::Battle);
    scene.Tick(kDt120);
    EXPECT_EQ(player->speed(), 1);
    EXPECT_FLOAT_EQ(c->GetAnimationLength_By_Name("whatever"), 0.1f);
}

TEST_F(AnimStateCTRTest, ItsSoundStatePlaysTheEffectAtTheNode) {
    Node* effect = NewNode("clash");
    effect->SetActive(false);
    auto* source = effect->AddComponent<engine::AudioSource>();
    source->clip(engine::AudioClip::FromFloat("clash", 1000, 1, std::vector<float>(50, 0.f)));
    auto* c = Slash();
    // Slash made "end" the state that removes the node, but this test plays "end" itself and needs
    // the node to stay.
    c->destroyStateName = "";
    c->soundEffect_stateName_1 = "attack";
    c->soundEffect_1 = effect;

    c->Play("end");
    EXPECT_EQ(c->node()->childCount(), 0);
    c->Play("attack");
    ASSERT_EQ(c->node()->childCount(), 1);
    // The effect is copied under the controller's node and the copy is what sounds, so the
    // inactive original remains for the next play.
    Ref<Node> copy(c->node()->GetChild(0));
    EXPECT_TRUE(copy->GetComponent<engine::AudioSource>()->isPlaying());
    TickUntil([&] { return !copy; });  // a copy that has sounded is removed
    EXPECT_FALSE(copy);
    EXPECT_TRUE(effect->GetComponent<engine::AudioSource>() != nullptr);

    // The shell's effect player takes over once installed.
    std::vector<std::string> heard;
    AnimStateCTR::effectPlayer = [&](Node* e, Node* at) {
        heard.push_back(e->name() + "@" + at->name());
    };
    c->Play("attack");
    EXPECT_EQ(heard, std::vector<std::string>{"clash@slash"});
}

TEST_F(AnimStateCTRTest, WithoutAPlayerItSaysSoOnceAndDoesNothing) {
    auto* c = NewNode("bare")->AddComponent<AnimStateCTR>();
    c->destroyStateName = "end";
    c->Play("attack");
    // Further frames give the missing player more chances to be reported, yet the count below must
    // stay at one.
    Frames(3);
    EXPECT_FALSE(c->isAtState("attack"));
    EXPECT_EQ(c->GetAnimationLength_By_Name(), 0);
    int said = 0;
    for (auto& l : log.lines)
        said += l.find("has no animation state player") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
