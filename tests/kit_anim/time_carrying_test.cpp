/*
 * Checks that animation effects end up in the same place whether time reaches them in one long
 * frame or in many short ones. A table pairs each effect with a function that adds it to a node,
 * starts it and hands back a reader of its state. Land plays one entry on a fresh node with a
 * given list of frame times and gathers the outcome into a Pose. The test lands each entry twice
 * with the same total time and compares the two poses field by field.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/render/image.h"
#include "kit/anim/attack_shake.h"
#include "kit/anim/born_elastic_scale.h"
#include "kit/anim/general_scale.h"
#include "kit/anim/scale_larger_and_smaller.h"
#include "kit/anim/scale_when_move.h"
#include "kit/anim/simple_fade_ugui.h"
#include "kit/anim/treasure_box_open.h"
#include "kit/anim/under_attack_shake.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

// What the comparison reads of an effect, whatever its class.
struct Pose {
    Vec2 position;
    Vec3 scale;
    float angle = 0;
    float alpha = 0;
    // Held as a plain integer, because each effect class has its own state enum and the comparison
    // has to fit them all.
    int32_t state = 0;
    int calls = 0;
};

struct Case {
    const char* what;
    // Adds the effect to `n` and plays it; `onCall` goes wherever it reports progress.
    std::function<std::function<int32_t()>(Node* n, std::function<void()> onCall)> play;
    int frames;  // of 1/120 s, ending inside a later timed phase, clear of its ends
};

// The returned reader keeps a raw pointer to the component, so it must be called while the node
// still exists.
template <class Fx>
std::function<int32_t()> StateOf(Fx* fx) {
    return [fx] { return static_cast<int32_t>(fx->state); };
}

const Case kCases[] = {
    {"born elastic scale, into the scale",
     [](Node* n, auto onCall) {
         auto* b = n->AddComponent<BornElasticScale>();
         // The delay takes 6 frames of 1/120 s; 13 frames are about 0.108 s, so the run stops some
         // 0.058 s past the delay.
         b->delayDuration = 0.05f;
         b->Play(onCall);
         return StateOf(b);
     },
     13},
    {"general scale, into the scale",
     [](Node* n, auto onCall) {
         auto* g = n->AddComponent<GeneralScale>();
         g->delayDuration = 0.07f;
         g->Play({0.5f, 0.5f, 1}, {2, 1.5f, 1}, 0.3f);
         g->callback = onCall;
         return StateOf(g);
     },
     30},
    {"scale when move, into the move",
     [](Node* n, auto onCall) {
         auto* s = n->AddComponent<ScaleWhenMove>();
         s->delayDuration = 0.03f;
         s->callbackWhenMoveBegin = onCall;
         s->Play({0, 0}, {50, 30});
         return StateOf(s);
     },
     20},
    {"scale to and back, into the way back",
     [](Node* n, auto onCall) {
         auto* s = n->AddComponent<ScaleToAndScaleBackWhenMove>();
         s->delayDuration = 0.02f;
         s->duration = 0.2f;
         s->callback = onCall;
         s->Play({0, 0}, {40, 10});
         return StateOf(s);
     },
     20},
    {"treasure box, through the shake and hold into the fade",
     [](Node* n, auto onCall) {
         auto* t = n->AddComponent<TreasureBoxOpen>();
         t->delayDuration = 0.04f;
         // Both effects raise the same counter, so a report that is lost or doubled in either one
         // shows up in the count.
         t->shakeEffect = onCall;
         t->openEffect = onCall;
         t->Play();
         return StateOf(t);
     },
     82},
    {"recoil, into the recovery",
     [](Node* n, auto) {
         // No progress callback is hooked up here, so the count stays 0 in both runs and the pose
         // and state carry the check.
         auto* u = n->AddComponent<UnderAttackShake>();
         u->Play({1, 2});
         return StateOf(u);
     },
     9},
    {"lunge, into the return",
     [](Node* n, auto onCall) {
         auto* a = n->AddComponent<AttackShake>();
         a->attackCallback = onCall;
         a->Play(Vec2{200, 80});
         return StateOf(a);
     },
     14},
    {"pulse, through the top into the shrink",
     [](Node* n, auto onCall) {
         auto* p = n->AddComponent<ScaleLargerAndSmaller>();
         p->bPlayAwake = false;
         // Delay, growth and stay add up to 0.23 s. 33 frames are 0.275 s, which leaves 0.045 s of
         // the 0.12 s shrink played, well away from both its ends.
         p->delayDuration = 0.03f;
         p->largerDuration = 0.15f;
         p->stayLargeDuration = 0.05f;
         p->SmallerDuration = 0.12f;
         p->callbackWhenLargest = onCall;
         p->Play();
         return StateOf(p);
     },
     33},
    {"fade, into the fade",
     [](Node* n, auto onCall) {
         auto* f = n->AddComponent<SimpleFadeUGUI>();
         f->delayTime = 0.06f;
         f->duration = 0.25f;
         f->precedeAction = onCall;
         f->Play();
         return StateOf(f);
     },
     20},
};

class TimeCarryingTest : public AnimTest {
  protected:
    // Plays `c` and ticks it with `frameTimes`; the pose it lands in.
    Pose Land(const Case& c, const std::vector<float>& frameTimes) {
        Node* n = NewNode(c.what);
        // Gives the node a colour, so that the alpha read back below has something to come from.
        n->AddComponent<engine::Image>();
        Pose pose;
        auto state = c.play(n, [&pose] { ++pose.calls; });
        for (float dt : frameTimes)
            scene.Tick(dt);
        pose.position = n->anchoredPosition;
        pose.scale = n->localScale;
        pose.angle = n->localEulerAngles.z;
        pose.alpha = BaseNode::GetNodeColor(n).a;
        pose.state = state();
        // Destroyed only after state() has read the component, and before `pose` goes out of
        // scope, since the effect's callback holds a reference to it.
        Node::DestroyImmediate(n);
        return pose;
    }
};

// One long frame carries its time through every phase it crosses: it lands where the same time
// in short frames lands, with the same callbacks behind it.
TEST_F(TimeCarryingTest, OneLongFrameLandsWhereShortFramesLand) {
    for (const Case& c : kCases) {
        // The parentheses ask for c.frames entries of kDt120 each; the braces in the next call
        // make a list with one entry, their sum.
        Pose shortFrames = Land(c, std::vector<float>(c.frames, kDt120));
        Pose longFrame = Land(c, {static_cast<float>(c.frames) * kDt120});
        EXPECT_EQ(longFrame.state, shortFrames.state) << c.what;
        EXPECT_EQ(longFrame.calls, shortFrames.calls) << c.what;
        // Positions run to tens or hundreds of units, so they get a wider tolerance than scale and
        // alpha; adding many short floats does not give exactly the same sum as one product.
        EXPECT_NEAR(longFrame.position.x, shortFrames.position.x, 1e-3f) << c.what;
        EXPECT_NEAR(longFrame.position.y, shortFrames.position.y, 1e-3f) << c.what;
        EXPECT_NEAR(longFrame.scale.x, shortFrames.scale.x, 1e-4f) << c.what;
        EXPECT_NEAR(longFrame.scale.y, shortFrames.scale.y, 1e-4f) << c.what;
        EXPECT_NEAR(longFrame.angle, shortFrames.angle, 1e-3f) << c.what;
        EXPECT_NEAR(longFrame.alpha, shortFrames.alpha, 1e-4f) << c.what;
    }
}

}  // namespace
