/*
 * Ticks a scene by hand and checks how alpha and colour move through the timed phases of a looping
 * fade, a colour flash and a simple fade. A typical test puts the effect on a node with an image,
 * sets its durations, starts it and reads state, clock or colour between ticks. Phases change on
 * ticks, so measured times are compared with a tolerance of a few frames. A fade can also compute
 * without drawing while a second one copies its result, and the rounding of the colour blend is
 * checked directly.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/render/image.h"
#include "kit/anim/anim_math.h"
#include "kit/anim/color_change_and_restore.h"
#include "kit/anim/fade_in_and_out.h"
#include "kit/anim/simple_fade_ugui.h"

namespace {

using engine::Node;
using engine::Ref;
using FState = FadeInAndOut::State;

class FadeTest : public AnimTest {
  protected:
    Node* ImageNode(float alpha = 1) {
        Node* n = NewNode("img");
        n->AddComponent<engine::Image>()->color.a = alpha;
        return n;
    }
    static float AlphaOf(Node* n) { return n->GetComponent<engine::Image>()->color.a; }
    // Both settings are made in the configuring callback, so the fade does not start by itself and
    // has no wait unless a test sets a delay again.
    FadeInAndOut* Fade(Node* n) {
        return n->AddComponentWith<FadeInAndOut>([](FadeInAndOut& f) {
            f.bRunAwake = false;
            f.delayDuration = 0;
        });
    }
};

TEST_F(FadeTest, AFadeResumesFromTheCurrentAlpha) {
    struct Case {
        const char* what;
        engine::Vec2 range;
        float alpha;
        bool fadeInFirst;
        float remaining;  // seconds of the first fade phase still to run
    };
    // The time left is the share of the range still to cross times the phase length. At alpha
    // 0.25, fading out over 0.5 s, that is 0.25 * 0.5 = 0.125. Alpha 1 lies above 0.2 to 0.6 and
    // counts as the top, so nothing is left to fade in. An empty range has no share to measure, so
    // the full 0.8 s runs.
    const Case cases[] = {
        {"half way in", {0, 1}, 0.5f, true, 0.4f},
        {"quarter in, fading out", {0, 1}, 0.25f, false, 0.125f},
        {"bottom of the range", {0, 1}, 0, true, 0.8f},
        {"above the range", {0.2f, 0.6f}, 1, true, 0},
        {"empty range", {0.5f, 0.5f}, 0.5f, true, 0.8f},
    };
    for (const Case& c : cases) {
        Node* n = ImageNode(c.alpha);
        auto* f = Fade(n);
        f->fadeRange = c.range;
        f->bFadeInFirst = c.fadeInFirst;
        f->fadeInDuration = 0.8f;
        f->fadeOutDuration = 0.5f;
        f->Play();
        FState phase = c.fadeInFirst ? FState::FadeIn : FState::FadeOut;
        TickUntil([&] { return f->state == phase; });
        // The clock is preset to the time already used up, such as 0.5 - 0.125 = 0.375. The
        // tolerance is far below one frame, so the tick that enters the phase must not advance it
        // as well.
        EXPECT_NEAR(f->timeCount, (c.fadeInFirst ? 0.8f : 0.5f) - c.remaining, 1e-4f) << c.what;
        float spent = TickUntil([&] { return f->state != phase; });
        EXPECT_NEAR(spent, c.remaining, 2 * kDt120) << c.what;
        Node::DestroyImmediate(n);
    }
}

TEST_F(FadeTest, ABreathLoopsWithoutTheDelayAndCallsBackOnce) {
    Node* n = ImageNode(1);
    auto* f = Fade(n);
    f->delayDuration = 0.3f;
    // The last four values are phase lengths adding up to 0.3 s, the cycle measured below. If the
    // 0.3 s delay were repeated in the loop, the gap between fade-ins would be about 0.6 s.
    f->SetFadeDuration(0.3f, 0.1f, 0.05f, 0.1f, 0.05f);
    int fadedIn = 0;
    f->SetFadeInEndCallback_Once([&] { ++fadedIn; });
    f->Play();
    float firstIn = -1, secondIn = -1;
    float t = 0;
    FState last = f->state;
    for (int i = 0; i < 240 && secondIn < 0; ++i) {
        scene.Tick(kDt120);
        t += kDt120;
        // Comparing with the previous frame's state catches the entry into a fade-in, not every
        // frame spent in it.
        if (f->state == FState::FadeIn && last != FState::FadeIn)
            (firstIn < 0 ? firstIn : secondIn) = t;
        last = f->state;
    }
    // From full alpha it fades out first; a cycle is 0.3 s plus one frame per phase change.
    ASSERT_GT(secondIn, firstIn);
    EXPECT_NEAR(secondIn - firstIn, 0.3f, 8 * kDt120);
    EXPECT_EQ(fadedIn, 1);
    EXPECT_GE(AlphaOf(n), 0.f);
}

TEST_F(FadeTest, AOneShotFadeCanRemoveItsNodeAndAMirrorFollows) {
    Node* n = ImageNode(1);
    auto* f = Fade(n);
    f->bJustPlayOnce = true;
    f->bDestoryWhenFinished = true;
    f->bCaculateOnly = true;  // computes only; the mirror applies it
    f->SetFadeDuration(0, 0.1f, 0, 0.1f, 0);
    Node* mirrorNode = ImageNode(1);
    auto* mirror = Fade(mirrorNode);
    mirror->SetWorkingScript(f);
    f->Play();
    // Eight frames are about 0.067 s, still inside the first 0.1 s fade-out, so the alpha is on
    // its way down.
    Frames(8);
    EXPECT_EQ(AlphaOf(n), 1);  // not applied
    EXPECT_FLOAT_EQ(AlphaOf(mirrorNode), f->CurrentNodeAlpha());
    EXPECT_LT(AlphaOf(mirrorNode), 1);
    // The fade destroys its own node during a tick, so its end is watched through the handle; n
    // and f must not be used after that.
    Ref<Node> handle(n);
    TickUntil([&] { return !handle; });
    EXPECT_FALSE(handle);
    // With its source gone the mirror stops following and keeps its last alpha.
    float kept = AlphaOf(mirrorNode);
    Frames(3);
    EXPECT_EQ(AlphaOf(mirrorNode), kept);
}

TEST_F(FadeTest, ColourBlendTruncatesEachChannel) {
    using C = engine::Color32;
    struct Case {
        C a, b;
        float t;
        C expected;
    };
    // Each channel is a + (b - a) * t with the fraction dropped: 10 + 10 * 0.25 = 12.5 gives 12.
    // The factor is held to 0..1, so 1.5 returns b and -1 returns a.
    const Case cases[] = {
        {{255, 255, 255, 255}, {0, 0, 0, 0}, 0.5f, {127, 127, 127, 127}},
        {{0, 10, 200, 255}, {255, 20, 100, 255}, 0.5f, {127, 15, 150, 255}},
        {{10, 20, 30, 40}, {20, 40, 60, 80}, 0.25f, {12, 25, 37, 50}},
        {{10, 20, 30, 40}, {20, 40, 60, 80}, 1.5f, {20, 40, 60, 80}},
        {{10, 20, 30, 40}, {20, 40, 60, 80}, -1, {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorChangeAndRestore::Blend(c.a, c.b, c.t), c.expected) << c.t;
    }
}

TEST_F(FadeTest, AColourFlashPassesHalfWayAndRestores) {
    Node* n = ImageNode();
    auto* c = n->AddComponent<ColorChangeAndRestore>();
    c->changeToDuration = 0.2f;
    c->restoreDuration = 0.2f;
    c->Play({255, 255, 255, 255}, {0, 0, 0, 255}, {200, 200, 200, 255});
    TickUntil([&] { return c->state == ColorChangeAndRestore::State::ChangeTo; }, kDt60);
    Frames(6, kDt60);  // 0.1 s into the change: t = 0.5
    EXPECT_EQ(engine::Color32(127, 127, 127, 255),
              ColorChangeAndRestore::Blend({255, 255, 255, 255}, {0, 0, 0, 255}, 0.5f));
    // One frame of 1/60 s moves the channel by 255 / 12, about 21 levels, so this tolerance also
    // pins the number of frames counted since the change began.
    EXPECT_NEAR(n->GetComponent<engine::Image>()->color.r, 127 / 255.f, 1.5f / 255);
    TickUntil([&] { return !c->isPlaying(); }, kDt60);
    EXPECT_EQ(n->GetComponent<engine::Image>()->color,
              engine::Color32(200, 200, 200, 255).ToColor());

    c->loop = true;
    c->Play();
    // A looping flash still rests in Stop for one frame; the next tick starts it again.
    TickUntil([&] { return c->state == ColorChangeAndRestore::State::Stop; }, kDt60);
    scene.Tick(kDt60);
    EXPECT_EQ(c->state, ColorChangeAndRestore::State::Play);
}

TEST_F(FadeTest, SimpleFadeCarriesTimeThroughItsPhases) {
    Node* n = ImageNode(1);
    n->CreateChild("c")->AddComponent<engine::Image>();
    auto* f = n->AddComponent<SimpleFadeUGUI>();
    f->delayTime = 0.1f;
    f->duration = 0.2f;
    int preceded = 0, done = 0;
    f->precedeAction = [&] { ++preceded; };
    f->Play([&] { ++done; });
    scene.Tick(0.5f);  // delay, fade and stop in one long frame
    EXPECT_EQ(preceded, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(AlphaOf(n), 0);
    EXPECT_EQ(n->GetChild(0)->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_FALSE(f->isPlaying());

    // Reverse runs from end to start; a new callback is needed for each run.
    f->delayTime = 0;
    f->Reverse(nullptr);
    EXPECT_EQ(AlphaOf(n), 0);
    scene.Tick(0.1f);
    // 0.1 s of the 0.2 s run gives t = 0.5, which is eased rather than linear.
    EXPECT_NEAR(AlphaOf(n), kit::anim::SmoothLerp(0.f, 1.f, 0.5f), 1e-5f);
    scene.Tick(0.2f);
    EXPECT_EQ(AlphaOf(n), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(preceded, 1);

    f->bDestroyWhenStop = true;
    f->Run();
    Ref<Node> handle(n);
    scene.Tick(0.5f);
    EXPECT_FALSE(handle);
}

}  // namespace
