/*
 * Checks which node engine::Raycast returns for a point on the canvas. The main table builds a new
 * World of overlapping boxes for each case, changes one thing in it and compares the name of the
 * node found. The order tested is the drawing order: a child wins over its parent, and a later
 * sibling wins over an earlier one and its children. Two more tests build their own scenes to
 * cover rotated and scaled nodes and clipping by a RectMask.
 */
#include "engine/input/raycast.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/canvas_group.h"
#include "engine/render/rect_mask.h"
#include "engine/text/text.h"
#include "recorder.h"

using engine::Node;
using engine::Vec2;
using input_test::Box;

namespace {

// back: the whole canvas. a: (100..400)^2 with child c: (150..350)^2. b, drawn after a and c:
// (200..500)^2.
struct World {
    engine::Scene scene;
    // Plain pointers into the tree under scene.root(), usable only while this World exists.
    Node *back, *a, *b, *c;
    World() {
        back = Box(scene.root(), "back", {0, 0, 1080, 1920});
        a = Box(scene.root(), "a", {100, 100, 300, 300});
        c = Box(a, "c", {50, 50, 200, 200});
        // Created after a under the same parent, which puts it above both a and c where they
        // overlap.
        b = Box(scene.root(), "b", {200, 200, 300, 300});
    }
    // Returns a name rather than a pointer, so a failed check prints something readable; "none"
    // stands for a null result.
    std::string At(Vec2 p) {
        Node* n = engine::Raycast(scene.root(), p);
        return n ? n->name() : "none";
    }
};

struct HitCase {
    const char* what;
    std::function<void(World&)> change;
    Vec2 point;
    const char* expect;
};

// At (250, 250) a, c and b all overlap, so taking b out must uncover c, not a. At (160, 160) only
// a and c lie over the back, so switching off a's whole subtree leaves the back.
TEST(Raycast, TopmostTakerOfTheHit) {
    auto noop = [](World&) {};
    const HitCase cases[] = {
        {"only the back", noop, {800, 1500}, "back"},
        {"a alone", noop, {120, 120}, "a"},
        {"a child over its parent", noop, {160, 160}, "c"},
        {"a later sibling over an earlier one's child", noop, {250, 250}, "b"},
        {"b alone", noop, {450, 450}, "b"},
        {"edges count", noop, {500, 500}, "b"},
        {"an image that takes no hits",
         [](World& w) { w.b->GetComponent<engine::Image>()->raycastTarget = false; },
         {250, 250},
         "c"},
        {"a disabled image",
         [](World& w) { w.b->GetComponent<engine::Image>()->enabled(false); },
         {250, 250},
         "c"},
        {"an inactive node", [](World& w) { w.b->SetActive(false); }, {250, 250}, "c"},
        {"an inactive parent", [](World& w) { w.a->SetActive(false); }, {160, 160}, "back"},
        {"a group that lets raycasts through",
         [](World& w) { w.a->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; },
         {160, 160},
         "back"},
        {"a group that blocks is no obstacle",
         [](World& w) { w.a->AddComponent<engine::CanvasGroup>(); },
         {160, 160},
         "c"},
        {"a text that takes hits",
         [](World& w) {
             Node* t = w.b->CreateChild("label");
             t->AddComponent<engine::Text>()->raycastTarget = true;  // 100 x 100 at b's centre
         },
         {350, 350},
         "label"},
        {"a text that does not",
         [](World& w) { w.b->CreateChild("label")->AddComponent<engine::Text>(); },
         {350, 350},
         "b"},
        {"no target at all",
         [](World& w) { w.back->GetComponent<engine::Image>()->raycastTarget = false; },
         {800, 1500},
         "none"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Built anew each time, because the change alters the nodes for good.
        World w;
        k.change(w);
        EXPECT_EQ(w.At(k.point), k.expect);
    }
}

TEST(Raycast, FollowsRotationAndScale) {
    // A 400 x 40 bar centred at (540, 960), turned upright, then doubled in height.
    struct Case {
        float degrees, scale;
        Vec2 point;
        bool hit;
    };
    // At 45 degrees, (640, 1060) is about 141 units along the bar, within its half length of 200.
    // (640, 960) is about 71 units off its axis, beyond the half height of 20. Upright, the bar
    // ends at y = 1160, or at 1360 when doubled, so 1300 is hit only at scale 2.
    const Case cases[] = {
        {0, 1, {700, 960}, true},   {0, 1, {540, 1100}, false},  {90, 1, {540, 1100}, true},
        {90, 1, {700, 960}, false}, {45, 1, {640, 1060}, true},  {45, 1, {640, 960}, false},
        {90, 2, {540, 1300}, true}, {90, 1, {540, 1300}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.degrees << " deg x" << k.scale << " at " << k.point.x
                                        << ", " << k.point.y);
        engine::Scene scene;
        Node* bar = Box(scene.root(), "bar", {340, 940, 400, 40});
        // Box puts the pivot in the lower-left corner. Moving it to the middle along with the
        // position keeps the rectangle where it was and makes the bar turn about its centre.
        bar->pivot = {0.5f, 0.5f};
        bar->anchoredPosition = {540, 960};
        bar->localEulerAngles.z = k.degrees;
        bar->localScale = {k.scale, k.scale, 1};
        EXPECT_EQ(engine::Raycast(scene.root(), k.point) == bar, k.hit);
    }
}

TEST(Raycast, MaskClipsDescendants) {
    engine::Scene scene;
    Node* back = Box(scene.root(), "back", {0, 0, 1080, 1920});
    Node* view = scene.root()->CreateChild("view");  // a mask with no image of its own
    // Repeats Box's lower-left layout by hand, since Box would add an Image.
    view->anchorMin = view->anchorMax = view->pivot = {0, 0};
    view->anchoredPosition = {600, 600};
    view->sizeDelta = {200, 200};
    view->AddComponent<engine::RectMask>();
    // Covers 500 to 1000 on both axes, while the mask shows only 600 to 800. Points at 900 and 550
    // are inside the content but clipped, so they fall through to the back.
    Node* content = Box(view, "content", {-100, -100, 500, 500});  // spills out on every side
    EXPECT_EQ(engine::Raycast(scene.root(), {700, 700}), content);
    EXPECT_EQ(engine::Raycast(scene.root(), {900, 900}), back);
    EXPECT_EQ(engine::Raycast(scene.root(), {550, 550}), back);
    // A disabled mask clips nothing, so the same point now reaches the content.
    view->GetComponent<engine::RectMask>()->enabled(false);
    EXPECT_EQ(engine::Raycast(scene.root(), {900, 900}), content);
}

}  // namespace
