/*
 * Plays three kinds of pop-up frame by frame and records when each visible change first happens:
 * the floating text, the banner and the streak. The recorded times are compared with sums of the
 * configured durations, give or take a few frames. The effects may destroy their own node during a
 * tick, so the loops check a handle before touching it, and values needed from the last moment are
 * captured in callbacks.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/anim/move_and_fade_out.h"
#include "kit/anim/pop_out_scale_and_fade.h"
#include "kit/anim/pop_out_then_move_up_fade_out.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec3;

class PopUpTest : public AnimTest {
  protected:
    // A text over a picture, as the pop-ups are built.
    Node* PopUpNode() {
        // The text sits on the node itself and the picture on a child, so a fade has to reach both
        // levels to pass the alpha checks.
        Node* n = NewNode("popup");
        n->AddComponent<engine::Text>()->color = {1, 1, 1, 1};
        n->CreateChild("icon")->AddComponent<engine::Image>();
        return n;
    }
    static float ChildAlpha(Node* n) {
        return n->GetChild(0)->GetComponent<engine::Image>()->color.a;
    }
};

TEST_F(PopUpTest, FloatingTextPopsStaysRisesAndIsGone) {
    Node* n = PopUpNode();
    n->anchoredPosition = {100, 200};
    auto* p = n->AddComponent<PopOutThenMoveUpFadeOut>();
    p->delayDuration = 0.1f;
    p->popOutDuration = 0.2f;
    p->stayDuration = 1.36f;
    p->moveAndFadeDuration = 0.5f;
    p->originalScale = {0, 0, 1};
    p->targetScale = {1, 1, 1};
    int poppedOut = 0, stopped = 0;
    p->callbackWhenPopOut = [&] { ++poppedOut; };
    float delayLeft = -1;
    // The delay is read inside the callback because the component goes away with its node soon
    // afterwards.
    p->callbackWhenStop = [&] {
        ++stopped;
        delayLeft = p->delayDuration;
    };
    p->Play();
    EXPECT_EQ(n->localScale, Vec3(0, 0, 1));

    Ref<Node> handle(n);
    float peak = 0, tFull = -1, tRise = -1, tGone = -1;
    // The limit of 400 frames, about 3.3 s, ends the loop even if the node is never removed; the
    // -1 left in tGone then fails the check.
    for (int i = 1; i <= 400 && tGone < 0; ++i) {
        scene.Tick(kDt120);
        float t = i * kDt120;
        if (!handle) {
            tGone = t;
            break;
        }
        peak = std::max(peak, n->localScale.x);
        if (tFull < 0 && p->state == PopOutThenMoveUpFadeOut::State::Stay) tFull = t;
        if (tRise < 0 && n->anchoredPosition.y > 200) tRise = t;
    }
    EXPECT_NEAR(peak, 1.08f, 0.03f);  // the overshoot of the pop
    // The expected times add up the phases: 0.1 + 0.2 = 0.3 for full size, + 1.36 = 1.66 for the
    // rise, + 0.5 = 2.16 for the removal. The tolerance grows along the way, since each phase
    // change can cost a frame.
    EXPECT_NEAR(tFull, 0.3f, 4 * kDt120);
    EXPECT_NEAR(tRise, 1.66f, 5 * kDt120);
    EXPECT_NEAR(tGone, 2.16f, 6 * kDt120);
    EXPECT_EQ(poppedOut, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(delayLeft, 0);  // a delay is used once
}

TEST_F(PopUpTest, FloatingTextEndsRaisedAndTransparentWhenKept) {
    Node* n = PopUpNode();
    // Starting below full alpha checks that the fade still ends at exactly 0.
    n->GetComponent<engine::Text>()->color.a = 0.8f;
    auto* p = n->AddComponent<PopOutThenMoveUpFadeOut>();
    p->bDestroyWhenFinish = false;
    p->Play();
    TickUntil([&] { return !p->isPlaying(); });
    EXPECT_EQ(n->anchoredPosition, engine::Vec2(0, 30));
    EXPECT_EQ(n->GetComponent<engine::Text>()->color.a, 0);
    EXPECT_EQ(ChildAlpha(n), 0);
    EXPECT_TRUE(n->activeSelf());
}

TEST_F(PopUpTest, BannerFadesOnlyOverTheLastPartOfItsScale) {
    Node* n = PopUpNode();
    auto* p = n->AddComponent<PopOutScaleAndFade>();
    p->targetScale = {2, 2, 1};
    p->scaleDuration = 0.5f;
    p->fadeDuration = 0.1f;
    p->delayTime_FadeOut = 0.1f;  // the fade runs 0.5 .. 0.6, past the end of the scale
    int called = 0;
    p->Play([&] { ++called; });
    Ref<Node> handle(n);
    float tFadeStart = -1, tStop = -1;
    for (int i = 1; i <= 200 && handle; ++i) {
        scene.Tick(kDt120);
        if (!handle) break;
        if (tFadeStart < 0 && ChildAlpha(n) < 1) tFadeStart = i * kDt120;
        // The node has to outlive the tick in which it stops, or its final scale and alpha could
        // not be read here.
        if (tStop < 0 && p->state == PopOutScaleAndFade::State::Stop) {
            tStop = i * kDt120;
            EXPECT_EQ(n->localScale, Vec3(2, 2, 1));
            EXPECT_EQ(ChildAlpha(n), 0);
        }
    }
    EXPECT_NEAR(tFadeStart, 0.5f, 4 * kDt120);
    EXPECT_NEAR(tStop, 0.6f, 4 * kDt120);
    EXPECT_FALSE(handle);
    EXPECT_EQ(called, 1);
}

TEST_F(PopUpTest, StreakTurnsAlongItsPathFadesAtTheEndAndIsRemovedAtOnce) {
    Node* from = NewNode("from");
    Node* to = NewNode("to");
    from->anchoredPosition = {0, 0};
    to->anchoredPosition = {0, 100};
    Node* n = PopUpNode();
    auto* m = n->AddComponent<MoveAndFadeOut>();
    m->moveDuration = 0.5f;
    m->fadeOutDuration = 0.2f;
    m->Play(from, to, 10, -10);
    // The offsets push the ends along the direction of travel, here straight up: 10 moves the
    // start from 0 to 10, and -10 pulls the end back from 100 to 90. The same direction gives the
    // turn of 90 degrees.
    EXPECT_EQ(m->start, engine::Vec2(0, 10));
    EXPECT_EQ(m->end, engine::Vec2(0, 90));
    EXPECT_NEAR(n->localEulerAngles.z, 90, 1e-4f);

    Ref<Node> handle(n);
    float tFade = -1;
    bool landed = false;
    // The node is removed right after this report, so the landing spot must be checked inside it,
    // while the handle still holds.
    m->callback = [&] { landed = handle && n->anchoredPosition == engine::Vec2(0, 90); };
    for (int i = 1; i <= 200 && handle; ++i) {
        scene.Tick(kDt120);
        if (handle && tFade < 0 && ChildAlpha(n) < 1) tFade = i * kDt120;
    }
    // The fade takes the last 0.2 s of the 0.5 s move, so it starts at 0.3.
    EXPECT_NEAR(tFade, 0.3f, 4 * kDt120);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(handle);

    // Nodes on the same spot give no direction to push the ends along.
    auto* still = PopUpNode()->AddComponent<MoveAndFadeOut>();
    still->Play(from, from, 10, 10);
    EXPECT_EQ(still->start, engine::Vec2(0, 0));
}

}  // namespace
