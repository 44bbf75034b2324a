#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/anim/bubble_rise.h"
#include "kit/anim/fade_in_and_out.h"
#include "kit/anim/label_charater_scale_one_by_one.h"
#include "kit/anim/move_and_scale.h"
#include "kit/anim/move_up_and_down.h"
#include "kit/anim/pop_out_scale_and_fade.h"
#include "kit/anim/select_color_move.h"
#include "kit/anim/stamp_then_fade_out.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

// What the table needs of an effect, whatever its class.
struct Probe {
    std::function<bool()> playing;
    std::function<void()> askTestPlay;
    std::function<float()> clock;
};

template <class Fx>
Probe ProbeOf(Fx* fx) {
    return {[fx] { return fx->isPlaying(); }, [fx] { fx->bTestPlay = true; },
            [fx] { return fx->timeCount; }};
}

struct Case {
    const char* what;
    // Adds the effect to `n` with short phases; `onEnd` goes where the effect reports its end.
    std::function<Probe(Node* n, std::function<void()> onEnd)> add;
    bool reportsEnd;
    bool removesNode;
};

const Case kCases[] = {
    {"stamp, removed at once",
     [](Node* n, auto onEnd) {
         auto* s = n->AddComponent<StampThenFadeOut>();
         s->stayDuration = 0.1f;
         s->fadeOutDuration = 0.1f;
         s->stopCallback = onEnd;
         return ProbeOf(s);
     },
     true, true},
    {"banner, removed at the frame's end",
     [](Node* n, auto onEnd) {
         auto* p = n->AddComponent<PopOutScaleAndFade>();
         p->callback = onEnd;
         return ProbeOf(p);
     },
     true, true},
    {"move and scale, kept",
     [](Node* n, auto onEnd) {
         auto* m = n->AddComponent<MoveAndScale>();
         m->end = {50, 0};
         m->callback = onEnd;
         return ProbeOf(m);
     },
     true, false},
    {"bubble, no report",
     [](Node* n, auto) {
         auto* b = n->AddComponent<BubbleRise>();
         b->moveDurationRange = {0.2f, 0.2f};
         return ProbeOf(b);
     },
     false, true},
    {"one-shot fade, its own update in front",
     [](Node* n, auto) {
         auto* f = n->AddComponent<FadeInAndOut>();
         f->bRunAwake = false;
         f->bJustPlayOnce = true;
         f->bDestoryWhenFinished = true;
         return ProbeOf(f);
     },
     false, true},
    {"hop, a test play on the spot",
     [](Node* n, auto onEnd) {
         auto* h = n->AddComponent<MoveUpAndDown>();
         h->callback = onEnd;
         return ProbeOf(h);
     },
     true, false},
    {"text wave, a test play of its text",
     [](Node* n, auto) {
         n->AddComponent<engine::Text>()->text = "abc";
         auto* w = n->AddComponent<LabelCharaterScaleOneByOne>();
         w->text = "abc";
         return ProbeOf(w);
     },
     false, false},
    {"highlight, a test play of its last result",
     [](Node* n, auto onEnd) {
         auto* s = n->AddComponent<SelectColorMove>();
         for (const char* name : {"a", "b", "c"})
             s->nodeList.emplace_back(n->CreateChild(name));
         s->gap = 0.05f;
         s->resultIndex = 2;
         s->resultCallback = [onEnd](int32_t) { onEnd(); };
         return ProbeOf(s);
     },
     true, false},
};

using FrameSteppedTest = AnimTest;

// At rest an effect neither moves its node nor runs its clock, however many frames pass.
TEST_F(FrameSteppedTest, AtRestNothingHappens) {
    for (const Case& c : kCases) {
        Node* n = NewNode(c.what);
        n->anchoredPosition = {7, 9};
        n->localScale = {2, 2, 1};
        int ends = 0;
        Probe fx = c.add(n, [&] { ++ends; });
        Frames(30);
        EXPECT_FALSE(fx.playing()) << c.what;
        EXPECT_EQ(fx.clock(), 0) << c.what;
        EXPECT_EQ(n->anchoredPosition, Vec2(7, 9)) << c.what;
        EXPECT_EQ(n->localScale, Vec3(2, 2, 1)) << c.what;
        EXPECT_EQ(ends, 0) << c.what;
    }
}

// A test play starts the effect on the next frame (so the frame walk does tick these classes),
// and the end reports once, then removes the node or leaves it at rest with its clock at 0.
TEST_F(FrameSteppedTest, ATestPlayRunsToOneEnd) {
    for (const Case& c : kCases) {
        Node* n = NewNode(c.what);
        int ends = 0;
        Probe fx = c.add(n, [&] { ++ends; });
        fx.askTestPlay();
        Frames(1);
        ASSERT_TRUE(fx.playing()) << c.what;

        Ref<Node> handle(n);
        EXPECT_GT(TickUntil([&] { return !handle || !fx.playing(); }), 0) << c.what;
        EXPECT_EQ(ends, c.reportsEnd ? 1 : 0) << c.what;
        EXPECT_EQ(!handle, c.removesNode) << c.what;
        if (!handle) continue;
        EXPECT_EQ(fx.clock(), 0) << c.what;
        Frames(30);
        EXPECT_FALSE(fx.playing()) << c.what;
        EXPECT_EQ(ends, c.reportsEnd ? 1 : 0) << c.what << ": reported again";
    }
}

// The end comes to rest before it reports, so a report that plays again is not undone, and the
// node it would have removed stays for the new run.
TEST_F(FrameSteppedTest, AnEndThatPlaysAgainKeepsPlaying) {
    Node* n = NewNode();
    auto* s = n->AddComponent<StampThenFadeOut>();
    s->stayDuration = 0.05f;
    s->fadeOutDuration = 0.05f;
    int ends = 0;
    std::function<void()> again = [&] {
        if (++ends == 1) {
            s->bDestroyWhenFinished = false;  // the second run keeps the node
            s->stopCallback = again;
            s->Play();
        }
    };
    s->stopCallback = again;
    s->Play();
    Ref<Node> handle(n);
    TickUntil([&] { return ends == 1; });
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(handle) << "removed although the report played it again";
    TickUntil([&] { return !s->isPlaying(); });
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(handle);
}

}  // namespace
