// The rectangle layout: anchors, pivots, sizes and transforms.
#include <gtest/gtest.h>

#include "engine/core/scene.h"

using namespace engine;

namespace {
// Corners and positions that come as Vec3 are compared as Vec2 here, so z is never checked. The
// tolerance of 1e-3 leaves room for float rounding.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}
}  // namespace

// Corner 0 is the lower left and corner 2 the upper right. The canvas of 1080 x 1920 puts the
// root's centre at (540, 960), which the rotation test below counts from.
TEST(Layout, RootIsTheDesignCanvas) {
    Scene scene;
    Vec3 c[4];
    scene.root()->GetWorldCorners(c);
    ExpectNear(c[0], {0, 0});
    ExpectNear(c[2], {1080, 1920});
}

// One row of the table: anchors and pivot are fractions of a rectangle, and wantLocalPos is
// measured from the parent's pivot, not from its corner.
struct AnchorCase {
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 wantSize, wantLocalPos;
};

TEST(Layout, AnchorsPivotAndSize) {
    // Parent 1000 x 500 with a centred pivot.
    const AnchorCase cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {980, 490}, {0, 0}},
        {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {10, 10}, {-495, -245}},
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {10, 10}, {500, 250}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40}, {1000, 40}, {0, -250}},
    };
    Scene scene;
    Node* parent = scene.root()->CreateChild("p");
    parent->sizeDelta = {1000, 500};
    // Size is the anchor span times the parent's size, plus sizeDelta: in the second row 1 x 1000
    // - 20 = 980 and 1 x 500 - 10 = 490. Position is the anchor point seen from the parent's
    // pivot, plus the anchored offset: in the third row the corner lies at (-500, -250), and (5,
    // 5) more gives (-495, -245).
    for (const auto& c : cases) {
        Node* n = parent->CreateChild();
        n->anchorMin = c.anchorMin;
        n->anchorMax = c.anchorMax;
        n->pivot = c.pivot;
        n->anchoredPosition = c.anchored;
        n->sizeDelta = c.sizeDelta;
        ExpectNear(n->size(), c.wantSize);
        ExpectNear(n->localPosition(), c.wantLocalPos);
    }
}

TEST(Layout, SetSizeWithCurrentAnchorsKeepsAnchors) {
    Scene scene;
    Node* parent = scene.root()->CreateChild();
    parent->sizeDelta = {400, 200};
    Node* n = parent->CreateChild();
    n->anchorMin = {0, 0};
    n->anchorMax = {0.5f, 1};
    // The anchors already span 200 x 200 of the parent, so the size asked for has to be reached
    // through sizeDelta, here 100 and -150, while the anchors stay put.
    n->SetSizeWithCurrentAnchors(Node::Axis::Horizontal, 300);
    n->SetSizeWithCurrentAnchors(Node::Axis::Vertical, 50);
    ExpectNear(n->size(), {300, 50});
    EXPECT_EQ(n->anchorMax, (Vec2{0.5f, 1}));
}

TEST(Layout, RotationScaleAndScreenPointRoundTrip) {
    Scene scene;
    Node* n = scene.root()->CreateChild();
    n->sizeDelta = {200, 100};
    n->anchoredPosition = {100, 50};
    n->localEulerAngles.z = 90;
    n->localScale = {2, 2, 1};
    // Local (50, 0) goes up after a quarter turn, doubled.
    Vec2 world = n->LocalToWorld().Apply({50, 0});
    // Scale comes first, then the turn, then the offset: (50, 0) doubles to (100, 0), turns to (0,
    // 100) and lands at (640, 1110) from the root's centre.
    ExpectNear(world, {540 + 100, 960 + 50 + 100});
    Vec2 back;
    ASSERT_TRUE(n->ScreenPointToLocalPointInRectangle(world, back));
    ExpectNear(back, {50, 0});
    // A zero scale flattens the x axis, so no inverse exists and the call must report failure
    // instead of giving a point.
    n->localScale = {0, 1, 1};
    EXPECT_FALSE(n->ScreenPointToLocalPointInRectangle(world, back));
}

TEST(Layout, WorldPositionStaysWhenReparenting) {
    Scene scene;
    Node* a = scene.root()->CreateChild("a");
    a->anchoredPosition = {100, 0};
    a->localScale = {2, 2, 1};
    Node* b = scene.root()->CreateChild("b");
    b->anchoredPosition = {-50, 30};
    Vec3 before = b->position();
    // With true the world placement is kept and the local values are worked out anew: under a
    // parent scaled by 2 the local scale halves to 0.5, and the offset (-150, 30) from it becomes
    // (-75, 15).
    b->SetParent(a, true);
    ExpectNear(b->position(), before);
    EXPECT_NEAR(b->localScale.x, 0.5f, 1e-5f);
    EXPECT_EQ(b->parent(), a);
}

TEST(Hierarchy, SiblingIndexFindAndComponentSearch) {
    Scene scene;
    Node* p = scene.root()->CreateChild("p");
    Node* a = p->CreateChild("a");
    Node* b = p->CreateChild("b");
    Node* c = p->CreateChild("c");
    // Moving c to the front shifts the others up by one, giving c, a, b; sending a to the end then
    // gives c, b, a.
    c->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), a);
    b->CreateChild("deep");
    EXPECT_EQ(p->Find("b/deep")->name(), "deep");
    EXPECT_EQ(p->Find("b/none"), nullptr);
}

TEST(Hierarchy, SetChildOrderTakesOnlyAPermutation) {
    Scene scene;
    Node* p = scene.root()->CreateChild("p");
    Node* a = p->CreateChild("a");
    Node* b = p->CreateChild("b");
    Node* c = p->CreateChild("c");
    Node* stranger = scene.root()->CreateChild("x");
    // The three refusals are a child left out, a child repeated and a node of another parent.
    EXPECT_FALSE(p->SetChildOrder({a, b}));
    EXPECT_FALSE(p->SetChildOrder({a, a, b}));
    EXPECT_FALSE(p->SetChildOrder({a, b, stranger}));
    EXPECT_EQ(p->GetChild(0), a);  // a refusal changes nothing
    ASSERT_TRUE(p->SetChildOrder({c, a, b}));
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(c->parent(), p);
    // Only the part that changed place is looked at: a list that differs there alone must
    // still be refused when it repeats, leaves out or brings in a child.
    Node* d = p->CreateChild("d");  // now c, a, b, d
    // Each list has the right length of four, so a count of the entries alone cannot refuse it.
    const std::vector<std::vector<Node*>> refused{
        {c, c, b, d},       {c, d, b, d}, {c, a, a, d}, {c, stranger, b, d},
        {c, nullptr, b, d}, {c, b, b, d}, {a, a, b, d}};
    for (const auto& order : refused) {
        EXPECT_FALSE(p->SetChildOrder(order));
        // The whole order is read back after each refusal, since a list applied halfway would show
        // up here and spoil the next case.
        EXPECT_EQ(p->GetChild(0), c);
        EXPECT_EQ(p->GetChild(1), a);
        EXPECT_EQ(p->GetChild(2), b);
        EXPECT_EQ(p->GetChild(3), d);
    }
    ASSERT_TRUE(p->SetChildOrder({c, b, a, d}));
    EXPECT_EQ(p->GetChild(1), b);
    EXPECT_EQ(p->GetChild(2), a);
    ASSERT_TRUE(p->SetChildOrder({c, b, a, d}));  // unchanged is fine
}
