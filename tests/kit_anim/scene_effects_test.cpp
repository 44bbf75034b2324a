/*
 * Runs the scene effects, from scales, lunges and recoils to text waves, dodge copies, melting
 * stamps and sequences, and checks where they land and what they report. Effects that carry
 * leftover time between phases share a table and must finish in one long frame; the others are
 * ticked in small steps until they come to rest. Callbacks record what can't be read later, such
 * as the position at the strike. Effects that create or remove nodes are followed through handles,
 * which turn false once the node is gone.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/anim/attack_shake.h"
#include "kit/anim/born_elastic_scale.h"
#include "kit/anim/die_move_up_and_fade_out.h"
#include "kit/anim/dodge_blink.h"
#include "kit/anim/general_scale.h"
#include "kit/anim/label_charater_scale_one_by_one.h"
#include "kit/anim/move_up_and_down.h"
#include "kit/anim/scale_when_move.h"
#include "kit/anim/select_color_move.h"
#include "kit/anim/sequence_fades.h"
#include "kit/anim/stamp_then_fade_out.h"
#include "kit/anim/treasure_box_open.h"
#include "kit/anim/under_attack_shake.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

class SceneEffectTest : public AnimTest {
  protected:
    Node* ImageNode(const char* name = "img") {
        Node* n = NewNode(name);
        n->AddComponent<engine::Image>();
        return n;
    }
};

// Time-carrying members finish in one long frame, with their callbacks, and land on their end.
TEST_F(SceneEffectTest, TimeCarryingEffectsFinishWithinOneLongFrame) {
    struct Case {
        const char* what;
        // Adds the effect, starts it and connects the function that counts its end. It must not
        // destroy the node, because atEnd reads the node after the run.
        std::function<void(Node*, std::function<void()>)> play;
        std::function<bool(Node*)> atEnd;
    };
    const Case cases[] = {
        {"born elastic scale",
         [](Node* n, auto cb) { n->AddComponent<BornElasticScale>()->Play(cb); },
         [](Node* n) { return n->localScale == Vec3(1, 1, 1); }},
        {"general scale",
         [](Node* n, auto cb) {
             auto* g = n->AddComponent<GeneralScale>();
             g->delayDuration = 0.1f;
             g->Play({0, 0, 1}, {2, -1, 1}, 0.3f);
             // Connecting the callback after Play is early enough, because the end is reached only
             // in a later tick: 0.1 s of delay plus 0.3 s of scaling.
             g->callback = cb;
         },
         [](Node* n) { return n->localScale == Vec3(2, 0, 1); }},  // y never below zero
        {"scale when move",
         [](Node* n, auto cb) {
             auto* s = n->AddComponent<ScaleWhenMove>();
             s->callbackWhenMoveEnd = cb;
             s->Play({0, 0}, {50, 50});
         },
         [](Node* n) {
             return n->anchoredPosition == Vec2(50, 50) && n->localScale == Vec3(1, 1, 1);
         }},
        {"scale to and back when move",
         [](Node* n, auto cb) {
             auto* s = n->AddComponent<ScaleToAndScaleBackWhenMove>();
             s->callback = cb;
             s->Play({0, 0}, {10, 0});
         },
         [](Node* n) {
             return n->anchoredPosition == Vec2(10, 0) && n->localScale == Vec3(1, 1, 1);
         }},
        {"death float",
         [](Node* n, auto cb) {
             auto* d = n->AddComponent<DieMoveUpAndFadeOut>();
             d->destroyWhenFinish = false;
             d->Play(cb);
         },
         [](Node* n) {
             return n->anchoredPosition == Vec2(0, 60) && BaseNode::GetNodeColor(n).a == 0 &&
                    std::abs(n->localScale.x - 1.1f) < 1e-6f;
         }},
        {"treasure box",
         [](Node* n, auto cb) {
             auto* t = n->AddComponent<TreasureBoxOpen>();
             t->bDestroyWhenFinished = false;
             t->Play(cb);
         },
         [](Node* n) {
             return n->localScale == Vec3(1.6f, 1.6f, 1) && n->localEulerAngles.z == 0 &&
                    BaseNode::GetNodeColor(n).a == 0;
         }},
        {"recoil",
         [](Node* n, auto cb) {
             auto* u = n->AddComponent<UnderAttackShake>();
             u->Play({0, 3});
             // The recoil is given no end callback here, so the count is met by hand and atEnd
             // checks that it has stopped.
             cb();
         },
         [](Node* n) {
             return n->anchoredPosition == Vec2(0, 0) &&
                    !n->GetComponent<UnderAttackShake>()->isPlaying();
         }},
    };
    for (const Case& c : cases) {
        Node* n = ImageNode(c.what);
        int called = 0;
        c.play(n, [&] { ++called; });
        // One second is longer than any run in the table, so each effect has to pass its unused
        // time on from phase to phase instead of losing it at a phase change.
        scene.Tick(1.f);
        scene.Tick(kDt120);  // a phase that ends exactly on the frame stops in the next
        EXPECT_EQ(called, 1) << c.what;
        EXPECT_TRUE(c.atEnd(n)) << c.what;
        Node::DestroyImmediate(n);
    }
}

TEST_F(SceneEffectTest, ALungeStopsAtTheTargetsEdgeAndComesBack) {
    struct Case {
        Vec2 target;
        // Moves the stopping point further toward the target: with 20 the lunge goes to 300 - 100
        // + 20 = 220.
        float edgeOffset;
        // Each axis is worked out alone as the distance less 100, keeping its sign: -300 becomes
        // -200 and 250 becomes 150. Where the distance is below 100, as with 60 and -40, the
        // result is held at 0 so that the lunge never goes backwards.
        Vec2 expectedEnd;
    };
    // Both rectangles are 100 x 100: they meet 100 apart on each axis.
    const Case cases[] = {
        {{300, 0}, 0, {200, 0}},
        {{-300, 250}, 0, {-200, 150}},
        {{300, 0}, 20, {220, 0}},
        {{60, -40}, 0, {0, 0}},  // closer than the sizes allow: no lunge past the start
    };
    for (const Case& c : cases) {
        Node* target = NewNode("target");
        target->anchoredPosition = c.target;
        Node* n = NewNode("hero");
        // Without a later sibling the hero would already be last, and the index check below would
        // prove nothing.
        NewNode("after");  // the lunging node is brought to the front
        auto* a = n->AddComponent<AttackShake>();
        a->edgeOffset = c.edgeOffset;
        std::vector<std::string> calls;
        Vec2 atStrike;
        a->attackCallback = [&] {
            calls.push_back("attack");
            // The hero is back at its start by the time the loop ends, so the strike position is
            // kept here.
            atStrike = n->anchoredPosition;
        };
        a->backCallback = [&] { calls.push_back("back"); };
        a->Play(target);
        TickUntil([&] { return !a->isPlaying(); });
        EXPECT_EQ(a->endPosition, c.expectedEnd);
        EXPECT_EQ(atStrike, c.expectedEnd);
        EXPECT_EQ(n->anchoredPosition, Vec2(0, 0));
        EXPECT_EQ(calls, (std::vector<std::string>{"attack", "back"}));
        EXPECT_EQ(n->GetSiblingIndex(), n->parent()->childCount() - 1);
        for (Node* x : {target, n})
            Node::DestroyImmediate(x);
    }
    // Without a target the lunge stays on the spot and says why.
    auto* lone = NewNode("lone")->AddComponent<AttackShake>();
    bool back = false;
    lone->backCallback = [&] { back = true; };
    // With no target the run still finishes and calls back, so a caller that waits for the return
    // is not left hanging.
    lone->Play();
    TickUntil([&] { return !lone->isPlaying(); });
    EXPECT_TRUE(back);
    EXPECT_TRUE(log.Contains("AttackShake: no target node"));
}

TEST_F(SceneEffectTest, RepeatedRecoilsDoNotDrift) {
    Node* n = NewNode();
    n->anchoredPosition = {10, 10};
    auto* u = n->AddComponent<UnderAttackShake>();
    // Each hit comes four frames, about 0.033 s, after the last one. If Play took a displaced
    // position as the place to return to, the offsets would add up over the five hits.
    for (int i = 0; i < 5; ++i) {
        u->Play({1, 0});
        Frames(4);
    }
    TickUntil([&] { return !u->isPlaying(); });
    EXPECT_EQ(n->anchoredPosition, Vec2(10, 10));
}

TEST_F(SceneEffectTest, AHopSplitsItsTimeByHeightAndLandsOnTarget) {
    Node* n = NewNode();
    auto* h = n->AddComponent<MoveUpAndDown>();
    h->duration = 0.6f;
    h->offsetHeight = 100;
    h->Run({200, -100});  // rise 100, fall 200
    // The time is shared in proportion to the distances: 0.6 * 100 / (100 + 200) = 0.2 s up,
    // leaving 0.4 s down. The top lies half way across, at x = 100.
    EXPECT_NEAR(h->RiseDuration(), 0.2f, 1e-6f);
    EXPECT_EQ(h->topPosition, Vec2(100, 100));
    float top = 0;
    // The condition runs on every frame, so it also samples the height; the highest frame must
    // touch the top and not skip past it.
    TickUntil([&] {
        top = std::max(top, n->anchoredPosition.y);
        return !h->isPlaying();
    });
    EXPECT_NEAR(top, 100, 1e-3f);
    EXPECT_EQ(n->anchoredPosition, Vec2(200, -100));
    h->Run({0, 0});  // the next hop leaves from the last target
    EXPECT_EQ(h->fromPosition, Vec2(200, -100));
}

TEST_F(SceneEffectTest, TextWaveEnlargesFiveCharactersAroundItsHead) {
    Node* n = NewNode();
    n->AddComponent<engine::Text>();
    auto* w = n->AddComponent<LabelCharaterScaleOneByOne>();
    // These characters take several bytes each in UTF-8, so the wave has to count characters;
    // cutting by bytes would break the text.
    w->text = "一二三四五六七";
    struct Case {
        // Index of the front character of the wave. The front gets 106%, the ones behind it 118%,
        // 144%, 118% and 106%, and positions outside the text are skipped. With seven characters,
        // head 10 still reaches index 10 - 4 = 6, the last one, while head 11 is past the text and
        // leaves it plain.
        int head;
        std::string expected;
    };
    const Case cases[] = {
        {0, "<size=106%>一</size>二三四五六七"},
        {2, "<size=144%>一</size><size=118%>二</size><size=106%>三</size>四五六七"},
        {6,
         "一二<size=106%>三</size><size=118%>四</size><size=144%>五</size>"
         "<size=118%>六</size><size=106%>七</size>"},
        {10, "一二三四五六<size=106%>七</size>"},
        {11, "一二三四五六七"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w->WaveText(c.head), c.expected) << c.head;

    struct Len {
        std::string text;
        float duration;
    };
    // This is 0.08 s a character for five characters but 0.06 s for six, so a longer text can have
    // a shorter total.
    for (const Len& l : {Len{"一二三四五", 0.4f}, Len{"一二三四五六", 0.36f}}) {
        w->text = l.text;
        EXPECT_NEAR(w->TransformDuration(), l.duration, 1e-6f) << l.text;
    }
    w->Play("一二三");
    Frames(10);
    EXPECT_NE(n->GetComponent<engine::Text>()->text.find("<size="), std::string::npos);
    TickUntil([&] { return !w->isPlaying(); });
    // The size tags are only there during the run; the end puts the plain text back.
    EXPECT_EQ(n->GetComponent<engine::Text>()->text, "一二三");
}

TEST_F(SceneEffectTest, DodgeCopiesFlashAroundTheBodyAndAreCleanedUp) {
    Node* holder = NewNode("role");
    Node* body = holder->CreateChild("body");
    body->AddComponent<engine::Image>();
    auto* d = holder->AddComponent<DodgeBlink>();
    d->mainBody = body;
    d->blinkTimes = 3;
    bool done = false;
    d->Play([&] { done = true; });
    scene.Tick(kDt120);
    ASSERT_EQ(d->shadows.size(), 3u);
    // The quadrant each copy must be in, relative to the body. Multiplying by the sign turns the
    // offset positive, so one range from 20 to 30, with a little room for rounding, fits all
    // three.
    const Vec2 signs[] = {{1, 1}, {-1, -1}, {-1, 1}};
    for (size_t i = 0; i < 3; ++i) {
        Vec2 p = d->shadows[i]->anchoredPosition;
        EXPECT_GT(p.x * signs[i].x, 19.99f);
        EXPECT_LT(p.x * signs[i].x, 30.01f);
        EXPECT_GT(p.y * signs[i].y, 19.99f);
        EXPECT_EQ(BaseNode::GetNodeColor(d->shadows[i].get()).a, 0);  // not shown yet
    }
    // Own handles are taken now, so the copies can be checked after the run whatever the
    // component's list holds by then.
    std::vector<Ref<Node>> copies(d->shadows.begin(), d->shadows.end());
    Frames(7);  // past d = 0.05 s: the first copy shows, the body fades
    EXPECT_GT(BaseNode::GetNodeColor(copies[0].get()).a, 0.5f);
    EXPECT_LT(BaseNode::GetNodeColor(body).a, 1);
    TickUntil([&] { return done; });
    EXPECT_EQ(BaseNode::GetNodeColor(body).a, 1);
    for (auto& c : copies)
        EXPECT_FALSE(c);
    // Only the body is left under the holder, so the copies are destroyed and not just hidden.
    EXPECT_EQ(holder->childCount(), 1);
}

TEST_F(SceneEffectTest, MeltingUsesACopyOfTheMaterialAndCancelGivesTheOldOneBack) {
    Node* n = ImageNode();
    auto* image = n->GetComponent<engine::Image>();
    auto before = std::make_shared<engine::Material>("plain");
    // An image that already has a material must get this same object back on cancel, not the
    // default drawing.
    image->material = before;
    auto* m = n->AddComponent<StampThenMelt>();
    m->meltMaterial = std::make_shared<engine::Material>("melt");
    m->meltSpeed = 2;
    // Moves the clock away from 0, so that the start time checked below has to come from the
    // scene.
    Frames(30);
    m->StartMelting();
    ASSERT_NE(image->material, m->meltMaterial);
    EXPECT_EQ(image->material->effect(), "melt");
    EXPECT_EQ(image->material->GetFloat("_MeltSpeed"), 2);
    EXPECT_NEAR(image->material->GetFloat("_StartTime"), scene.time(), 1e-6f);
    EXPECT_EQ(image->material->GetInt("_UseMelt"), 1);
    EXPECT_FALSE(m->meltMaterial->HasProperty("_UseMelt"));
    m->CancelMelting();
    EXPECT_EQ(image->material, before);

    // The whole stamp: scaled down to size, melted, then removed at once.
    Ref<Node> handle(n);
    m->stayDuration = 0.1f;
    m->meltDuration = 0.1f;
    int stamped = 0;
    m->stampCallback = [&] { ++stamped; };
    m->Play();
    // By the time the stay begins, the stamp has reached its size and reported; the melt and the
    // removal come after it.
    TickUntil([&] { return m->state == StampThenMelt::State::Stay; });
    EXPECT_EQ(n->localScale, Vec3(1, 1, 1));
    EXPECT_EQ(stamped, 1);
    TickUntil([&] { return !handle; });
    EXPECT_FALSE(handle);
}

TEST_F(SceneEffectTest, SequencesStaggerTheirNodes) {
    // Playing on start is switched off so that the delays can be read and the key point set before
    // anything runs.
    auto* seq = NewNode("seq")->AddComponentWith<SequenceBreathe_FadeInAndOut>(
        [](SequenceBreathe_FadeInAndOut& s) { s.bPlayOnStart = false; });
    std::vector<FadeInAndOut*> fades;
    for (const char* name : {"a", "b", "c"}) {
        Node* n = ImageNode(name);
        fades.push_back(n->AddComponent<FadeInAndOut>());  // runs by itself: a scene mistake
        seq->nodes.emplace_back(fades.back());
    }
    auto delays = seq->NodeDelays();
    ASSERT_EQ(delays.size(), 3u);
    // Each delay is the one before less a shrinking step, never below zero: 0.2 - 0.18 = 0.02,
    // then 0.02 - 0.15 would be negative and becomes 0.
    EXPECT_NEAR(delays[1], 0.2f - 0.18f, 1e-6f);
    EXPECT_EQ(delays[2], 0);  // 0.2 - 0.18 - 0.15, clamped at zero
    int keyed = 0;
    seq->SetKeyPoint(1, 0.5f, [&] { ++keyed; });
    scene.Tick(kDt120);
    EXPECT_TRUE(log.Contains("呼吸节点：【a】 - 【bRunAwake】 = true , 需改为false"));
    seq->Play();
    // The time given with the key point becomes the stay of node 1 once the sequence plays.
    EXPECT_EQ(fades[1]->stayInDuration, 0.5f);
    EXPECT_NEAR(fades[0]->stayOutDuration, 1.2f - 0.2f - 0.1f, 1e-6f);
    Frames(240);
    EXPECT_EQ(keyed, 1);

    auto* sf = NewNode("sf")->AddComponent<SequenceFade>();
    for (int i = 0; i < 5; ++i)
        sf->nodes.emplace_back(ImageNode("f"));
    auto d = sf->NodeDurations();
    // The second and third nodes take 0.9 of the time before them, and the later ones divide by
    // 0.6 instead: 0.81 / 0.6 = 1.35, then 1.35 / 0.6 = 2.25. The sequence quickens and then slows
    // toward its end.
    const float expected[] = {1, 0.9f, 0.81f, 0.81f / 0.6f, 0.81f / 0.36f};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(d[i], expected[i], 1e-5f) << i;
    bool faded = false;
    sf->fadeDuration = 0.05f;
    sf->Play([&] { faded = true; });
    scene.Tick(kDt120);
    // Nodes whose turn has not come must be hidden from the start, or the last one would be
    // visible before it fades in.
    EXPECT_EQ(BaseNode::GetNodeColor(sf->nodes[4].get()).a, 0);
    TickUntil([&] { return faded; });
    for (auto& n : sf->nodes)
        EXPECT_EQ(BaseNode::GetNodeColor(n.get()).a, 1);
}

TEST_F(SceneEffectTest, TheHighlightLapsThenPublishesTheChosenNode) {
    auto* s = NewNode("wheel")->AddComponent<SelectColorMove>();
    for (int i = 0; i < 4; ++i)
        s->nodeList.emplace_back(ImageNode("cell"));
    s->gap = 0.02f;
    // -1 is no valid index, so it stands for a result not yet published, and the wait below ends
    // on any real one.
    int result = -1;
    s->Play(2, [&](int32_t r) { result = r; });
    TickUntil([&] { return result >= 0; });
    EXPECT_EQ(result, 2);
    // After the laps only the chosen cell may keep the active colour; the ones passed on the way
    // must be back to dormant.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BaseNode::GetNodeColor(s->nodeList[i].get()),
                  i == 2 ? s->activeColor : s->dormantColor);
}

}  // namespace
