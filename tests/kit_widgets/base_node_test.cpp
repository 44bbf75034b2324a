/*
 * Exercises BaseNode's static helpers and the member forms that act on a component's own node. The
 * scene tests build small node trees, call a helper and read the result back from the nodes or
 * from the captured log; where removal is deferred, scene.Tick ends the frame that carries it out.
 * The rectangle and ratio tests need no scene and run tables of points and intervals, with edge
 * values that fix which borders count as inside.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/tools/base_node.h"
#include "kit/tools/cd_records.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Rect;
using engine::Vec2;

// Gives the tests a component to attach, so that the member forms such as SetAlphaRecursive and
// GetChildren can be called on a chosen node.
class Probe : public BaseNode {
    INKBLADE_COMPONENT(Probe)
};

class BaseNodeTest : public ::testing::Test {
  protected:
    // The image and text colours differ in every channel, so the colour read back shows which of
    // the two components supplied it.
    Node* Child(Node* parent, const char* name, bool image, bool text) {
        Node* n = parent->CreateChild(name);
        if (image) n->AddComponent<engine::Image>()->color = {0.5f, 0.5f, 1, 1};
        if (text) n->AddComponent<engine::Text>()->color = {0.2f, 0.4f, 0.6f, 0.8f};
        return n;
    }
    engine::Scene scene;
    LogCapture log;
};

TEST_F(BaseNodeTest, ImageColourWinsAndWritesReachBoth) {
    Node* both = Child(scene.root(), "both", true, true);
    auto* image = both->GetComponent<engine::Image>();
    auto* text = both->GetComponent<engine::Text>();
    EXPECT_EQ(BaseNode::GetNodeColor(both), Color(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(BaseNode::GetNodeColor(Child(scene.root(), "t", false, true)),
              Color(0.2f, 0.4f, 0.6f, 0.8f));

    // The text receives the image's product, not its own: multiplying its own colour would have
    // given (0.1, 0.4, 0.3, 0.4).
    BaseNode::SuperposeColor(both, Color(0.5f, 1, 0.5f, 0.5f));
    EXPECT_EQ(image->color, Color(0.25f, 0.5f, 0.5f, 0.5f));  // the image's colour times spColor
    EXPECT_EQ(text->color, image->color);

    BaseNode::SetNodeColor(both, Color(1, 0, 0, 1));
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    EXPECT_EQ(text->color, Color(1, 0, 0, 1));

    Node* bare = Child(scene.root(), "bare", false, false);
    // With neither image nor text there is nowhere to store a colour, so the write has no effect
    // and reads fall back to opaque white.
    BaseNode::SetNodeColor(bare, Color(1, 0, 0, 1));
    EXPECT_EQ(BaseNode::GetNodeColor(bare), Color::white());
    auto* probe = bare->AddComponent<Probe>();
    EXPECT_EQ(probe->Alpha(), 1.f);
}

TEST_F(BaseNodeTest, AlphaIsClampedAndKeepsTheColour) {
    struct Case {
        float alpha, expected;
    };
    Node* n = Child(scene.root(), "n", true, false);
    // SetNodeAlpha limits the value to the range 0 to 1 and leaves red, green and blue as they
    // were.
    for (auto c : {Case{1.7f, 1}, Case{-0.2f, 0}, Case{0.4f, 0.4f}}) {
        BaseNode::SetNodeAlpha(n, c.alpha);
        EXPECT_EQ(BaseNode::GetNodeColor(n), Color(0.5f, 0.5f, 1, c.expected)) << c.alpha;
    }
    // A null node is reported in the log and otherwise ignored.
    BaseNode::SetNodeAlpha(nullptr, 0.5f);
    EXPECT_TRUE(log.Contains("SetNodeAlpha 传入的节点为空！"));
    EXPECT_EQ(BaseNode::SetAlphaOfColor(Color(1, 1, 1, 1), 1.5f).a, 1.5f);  // not clamped
    // In the packed form alpha is the top byte: 0x11 becomes 0xAA and the lower three bytes stay.
    EXPECT_EQ(BaseNode::SetAlphaOfColor(0x11223344u, uint8_t(0xAA)), 0xAA223344u);
}

TEST_F(BaseNodeTest, RecursiveOperationsVisitTheWholeSubtree) {
    Node* top = Child(scene.root(), "top", true, false);
    // A node without a graphic in the middle of the tree: the recursion must pass through it to
    // reach leafText.
    Node* mid = Child(top, "mid", false, false);
    Node* leafText = Child(mid, "leafText", false, true);
    Node* leafImage = Child(top, "leafImage", true, false);
    auto* probe = top->AddComponent<Probe>();

    probe->SetAlphaRecursive(0.25f);
    for (Node* n : {top, leafText, leafImage})
        EXPECT_EQ(BaseNode::GetNodeColor(n).a, 0.25f) << n->name();
    EXPECT_EQ(BaseNode::GetNodeColor(leafText).r, 0.2f);

    // Factors above 1 are allowed: the alpha of 0.25 set above doubles to 0.5. The node that
    // carries the probe is changed as well as its descendants.
    probe->SuperposeColorRecursive(Color(0.5f, 0.5f, 0.5f, 2));
    EXPECT_EQ(BaseNode::GetNodeColor(leafText), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(BaseNode::GetNodeColor(top), Color(0.25f, 0.25f, 0.5f, 0.5f));

    probe->SetColorRecursive(Color(0, 1, 0, 1));
    for (Node* n : {top, leafText, leafImage})
        EXPECT_EQ(BaseNode::GetNodeColor(n), Color(0, 1, 0, 1));
    EXPECT_EQ(probe->Color(), Color(0, 1, 0, 1));
}

TEST_F(BaseNodeTest, SafeClearingWaitsForTheFrameEndImmediateDoesNot) {
    Node* safe = scene.root()->CreateChild("safe");
    Node* now = scene.root()->CreateChild("now");
    // The Refs track the nodes without keeping them alive, so they can show both that the children
    // outlast the call and that they are gone after the tick.
    std::vector<engine::Ref<Node>> safeKids;
    for (int i = 0; i < 3; ++i) {
        safeKids.emplace_back(safe->CreateChild("s"));
        now->CreateChild("n");
    }
    // Safe clearing deactivates the children at once but leaves them attached, so childCount is
    // not zero until the frame ends. Code that needs an empty parent straight away has to use the
    // immediate form.
    BaseNode::ClearChildrenSafely(safe);
    BaseNode::ClearChildrenImmediate(now);
    EXPECT_EQ(now->childCount(), 0);
    EXPECT_EQ(safe->childCount(), 3);  // still there, inactive, until the frame ends
    for (auto& k : safeKids) {
        ASSERT_TRUE(k);
        EXPECT_FALSE(k->activeSelf());
    }
    scene.Tick(1.f / 120.f);
    EXPECT_EQ(safe->childCount(), 0);
    for (auto& k : safeKids)
        EXPECT_FALSE(k);
}

TEST_F(BaseNodeTest, ForbiddenNodesKeepTheirChildren) {
    Node* guarded = scene.root()->CreateChild("守卫");
    // The guard component blocks both ways of clearing. The children also stay active, which shows
    // that the safe form checks the guard before it deactivates anything.
    guarded->AddComponent<ForbidClearChildren>();
    guarded->CreateChild("a");
    guarded->CreateChild("b");
    BaseNode::ClearChildrenImmediate(guarded);
    BaseNode::ClearChildrenSafely(guarded);
    scene.Tick(1.f / 120.f);
    EXPECT_EQ(guarded->childCount(), 2);
    EXPECT_TRUE(guarded->GetChild(0)->activeSelf());
    EXPECT_TRUE(log.Contains("【守卫】添加了【ForbidClearChildren】，禁止删除子节点！"));
}

TEST_F(BaseNodeTest, GetChildrenKeepsOneEntryPerChild) {
    Node* parent = scene.root()->CreateChild("p");
    auto* probe = parent->AddComponent<Probe>();
    Child(parent, "0", true, false);
    Child(parent, "1", false, true);
    Child(parent, "2", true, true);
    // The result is parallel to the children: index i belongs to child i, and a child without the
    // component leaves an empty entry instead of shifting the later ones.
    auto images = probe->GetChildren<engine::Image>();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_TRUE(images[0]);
    EXPECT_FALSE(images[1]);
    EXPECT_TRUE(images[2]);
    engine::Node::DestroyImmediate(parent->GetChild(2));
    // Entries follow the lifetime of their component, so a list kept by the caller turns empty at
    // that index once the child is destroyed. Test an entry before using it.
    EXPECT_FALSE(images[2]);
    EXPECT_FALSE(BaseNode::isComponentValid(images[2]));
    EXPECT_TRUE(BaseNode::isComponentValid(images[0]));
}

TEST_F(BaseNodeTest, CloneNodeMakesAnActiveCopyAtTheContainersOrigin) {
    auto templ = Node::New("template");
    // The template is inactive, moved and scaled, so that the copy's active state, position and
    // scale can't pass the checks by simply being inherited.
    templ->SetActive(false);
    templ->anchoredPosition = {300, -40};
    templ->localScale = {2, 3, 1};
    Node* inner = templ->CreateChild("inner");
    inner->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
    Node* container = scene.root()->CreateChild("container");
    container->CreateChild("first");

    Node* copy = BaseNode::CloneNode(templ.get(), container);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), container);
    // The copy goes after the existing child, so it is drawn from the end of the sibling order.
    EXPECT_EQ(copy->GetSiblingIndex(), 1);
    EXPECT_TRUE(copy->activeInHierarchy());
    // Only the top node of the copy has its placement reset; what lies below keeps its values,
    // such as the inner image's red.
    EXPECT_EQ(copy->localScale, engine::Vec3(1, 1, 1));
    EXPECT_EQ(copy->localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(BaseNode::GetNodeColor(copy->GetChild(0)), Color(1, 0, 0, 1));
    // The template is untouched.
    EXPECT_FALSE(templ->activeSelf());
    EXPECT_EQ(templ->anchoredPosition, Vec2(300, -40));
    EXPECT_EQ(templ->localScale, engine::Vec3(2, 3, 1));
    EXPECT_EQ(BaseNode::CloneNode(nullptr, container), nullptr);
}

struct KillBook {
    std::string owner;
    std::vector<std::shared_ptr<CD_String_Int>> kills;
    // A plain copy of this struct would share the kill records through their shared_ptrs. Sending
    // the list through kit::DeepCopy gives the copy its own records, and a null entry stays null.
    KillBook DeepCopy() const { return {owner, kit::DeepCopy(kills)}; }
};

TEST_F(BaseNodeTest, CloneObjectSharesNothingWithTheOriginal) {
    std::vector<KillBook> books = {{"甲", {std::make_shared<CD_String_Int>("乙", 2), nullptr}}};
    auto copy = BaseNode::CloneObject(PackList<KillBook>(books)).content;
    ASSERT_EQ(copy.size(), 1u);
    ASSERT_EQ(copy[0].kills.size(), 2u);
    EXPECT_NE(copy[0].kills[0], books[0].kills[0]);
    EXPECT_EQ(copy[0].kills[1], nullptr);
    // Writing through the copy and then reading the original shows that neither the record nor the
    // string is shared.
    copy[0].kills[0]->intValue = 9;
    copy[0].owner = "丙";
    EXPECT_EQ(books[0].kills[0]->intValue, 2);
    EXPECT_EQ(books[0].owner, "甲");
    auto array = BaseNode::CloneObject(PackArray<int>({1, 2, 3}));
    EXPECT_EQ(array.content, (std::vector<int>{1, 2, 3}));
}

TEST(BaseNodeRectTest, ContainmentAndOverlapEdges) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Vec2 p;
        bool inside;
    };
    // The lower and left edges belong to the rectangle while the upper and right edges do not, so
    // (0, 5) is inside and (10, 5) is outside.
    const Case points[] = {
        {{0, 0}, true},   {{0, 5}, true},         {{5, 0}, true},       {{10, 5}, false},
        {{5, 10}, false}, {{9.99f, 9.99f}, true}, {{-0.01f, 5}, false},
    };
    for (auto c : points)
        EXPECT_EQ(BaseNode::RectContainsPoint(r, c.p), c.inside) << c.p.x << "," << c.p.y;

    struct Overlap {
        Rect other;
        bool overlap;
    };
    // Unlike RectContainsPoint, overlap counts touching borders. A negative width is read as the
    // span it covers: x 20 with width -10 runs from 10 to 20 and so touches r at 10.
    const Overlap overlaps[] = {
        {{10, 0, 5, 5}, true},                               // shares the right edge
        {{0, 10, 5, 5}, true},                               // shares the top edge
        {{10, 10, 1, 1}, true},                              // a corner
        {{10.5f, 0, 5, 5}, false}, {{20, 5, -10, 2}, true},  // negative width: [10, 20]
        {{25, 5, -10, 2}, false},                            // [15, 25]
        {{2, 2, 1, 1}, true},                                // inside
    };
    for (auto c : overlaps) {
        EXPECT_EQ(BaseNode::RectOverlap(r, c.other), c.overlap) << c.other.x << "," << c.other.y;
        // Swapping the arguments must not change the answer, even when one of the rectangles has a
        // negative width.
        EXPECT_EQ(BaseNode::RectOverlap(c.other, r), c.overlap) << c.other.x << "," << c.other.y;
    }
}

TEST(BaseNodeRectTest, RotatedRectangleTests) {
    auto parent = Node::New("parent");
    Node* rt = parent->CreateChild("rt");
    rt->sizeDelta = {200, 100};
    struct Case {
        Vec2 pivot;
        float rotation;
        Vec2 point;  // relative to the pivot
        bool inside;
    };
    // Rotation is counterclockwise in degrees about the pivot. At 90 degrees the 200 by 100 box
    // reaches 50 sideways and 100 upward, so (0, 90) is inside and (90, 0) is not. At 45 degrees
    // (60, 60) turns back to about (84.9, 0), inside the half width of 100, while (60, -60) turns
    // back to about (0, -84.9), beyond the half height of 50.
    const Case cases[] = {
        {{0.5f, 0.5f}, 90, {0, 90}, true},
        {{0.5f, 0.5f}, 90, {90, 0}, false},
        {{0.5f, 0.5f}, 0, {90, 0}, true},
        {{0.5f, 0.5f}, 0, {100, 50}, true},  // the corner counts
        {{0.5f, 0.5f}, 0, {100.1f, 0}, false},
        {{0, 0}, 90, {-50, 100}, true},  // pivot at the lower-left: it swings up
        {{0, 0}, 90, {50, 100}, false},
        {{0.5f, 0.5f}, 45, {60, 60}, true},
        {{0.5f, 0.5f}, 45, {60, -60}, false},
    };
    for (const auto& c : cases) {
        rt->pivot = c.pivot;
        rt->anchoredPosition = {30, -20};
        // The functions take the point in the same space as anchoredPosition, so the offset from
        // the pivot is added to it.
        Vec2 p = c.point + rt->anchoredPosition;
        EXPECT_EQ(BaseNode::isPoint_In_Rect(p, rt, c.rotation), c.inside)
            << c.point.x << "," << c.point.y << " at " << c.rotation;
        EXPECT_EQ(BaseNode::isPoint_In_Rect_2(p, rt, c.rotation), c.inside)
            << c.point.x << "," << c.point.y << " at " << c.rotation;
    }
    // The two forms agree everywhere.
    rt->pivot = {0.2f, 0.7f};
    // The off-centre pivot and uneven steps sample many positions around the box. ASSERT stops at
    // the first disagreement, which avoids thousands of repeated failures.
    for (float rot = -180; rot <= 180; rot += 37)
        for (float x = -250; x <= 250; x += 23)
            for (float y = -250; y <= 250; y += 19)
                ASSERT_EQ(BaseNode::isPoint_In_Rect({x, y}, rt, rot),
                          BaseNode::isPoint_In_Rect_2({x, y}, rt, rot))
                    << x << "," << y << " at " << rot;
}

TEST(BaseNodeRectTest, EllipsesRectsAndHierarchy) {
    EXPECT_TRUE(BaseNode::isPoint_In_Ellipse({160, 0}, {160, 80}));
    EXPECT_TRUE(BaseNode::isPoint_In_Ellipse({0, -80}, {160, 80}));
    // The second argument holds the half axes. Here 0.75 squared plus 0.75 squared is 1.125, above
    // 1 and therefore outside, although both coordinates lie within their axes.
    EXPECT_FALSE(BaseNode::isPoint_In_Ellipse({120, 60}, {160, 80}));

    auto root = Node::New("root");
    root->anchoredPosition = {1, 1};
    Node* mid = root->CreateChild("mid");
    mid->anchoredPosition = {10, 20};
    Node* leaf = mid->CreateChild("leaf");
    leaf->anchoredPosition = {100, 200};
    leaf->sizeDelta = {40, 20};
    leaf->pivot = {0, 1};
    // The half axes are half the node's size, 20 and 10, and the point is taken relative to the
    // ellipse centre, not to the leaf's place in its parent.
    EXPECT_TRUE(BaseNode::isPoint_In_Elllipse_Node({20, 0}, leaf));
    EXPECT_FALSE(BaseNode::isPoint_In_Elllipse_Node({20, 1}, leaf));
    // With the pivot at the top left, the rectangle's lower edge is 200 minus the height of 20,
    // which gives 180.
    EXPECT_EQ(BaseNode::GetNodeRect(leaf), (Rect{100, 180, 40, 20}));
    EXPECT_EQ(BaseNode::GetAnchoredPositionWithDesignatedHierarchy(leaf, 0), Vec2(100, 200));
    // The number says how many ancestors' positions to add: 1 adds mid's (10, 20). A number larger
    // than the depth stops at the root.
    EXPECT_EQ(BaseNode::GetAnchoredPositionWithDesignatedHierarchy(leaf, 1), Vec2(110, 220));
    EXPECT_EQ(BaseNode::GetAnchoredPositionWithDesignatedHierarchy(leaf, 9), Vec2(111, 221));

    BaseNode::SetNodeSize_By_Rate(leaf, 1.5f);
    EXPECT_EQ(leaf->size(), Vec2(60, 30));
    leaf->anchorMax = {1, 1};  // stretched: the size keeps its anchors
    mid->sizeDelta = {100, 100};
    // With these anchors the size also depends on mid's size, so SetNodeSize has to allow for the
    // parent's share to arrive at exactly 80 by 90.
    BaseNode::SetNodeSize(leaf, {80, 90});
    EXPECT_EQ(leaf->size(), Vec2(80, 90));
}

TEST(BaseNodeRatioTest, RatiosAndNearlyEqualIntervals) {
    struct Case {
        float from, to, value;
        float lerp, smooth;
    };
    // Lerp here returns how far value lies between from and to, clamped to 0 and 1, and also works
    // downward: 7.5 from 10 to 0 is 0.25. SmoothStep eases that ratio t as 3t² - 2t³, so 0.25
    // becomes 0.1875 - 0.03125 = 0.15625. An empty interval acts as a step: 0 below it, 1 from it
    // upward.
    const Case cases[] = {
        {5, 5, 4, 0, 0},
        {5, 5, 5, 1, 1},
        {5, 5, 6, 1, 1},
        {0, 10, 5, 0.5f, 0.5f},
        {0, 10, 2.5f, 0.25f, 0.15625f},
        {0, 10, -3, 0, 0},
        {0, 10, 12, 1, 1},
        {10, 0, 7.5f, 0.25f, 0.15625f},
        {1e6f, 1e6f + 0.5f, 1e6f, 1, 1},  // within a millionth: nearly equal
        {1e6f, 1e6f + 0.5f, 999999, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BaseNode::Lerp(c.from, c.to, c.value), c.lerp)
            << c.from << " " << c.to << " " << c.value;
        EXPECT_FLOAT_EQ(BaseNode::SmoothStep(c.from, c.to, c.value), c.smooth)
            << c.from << " " << c.to << " " << c.value;
    }
    struct Interval {
        float a, b, num, ratio;
    };
    // Unlike Lerp, an empty interval gives 1 whatever num is, even below it. A length of 1e-44
    // still counts as empty, whereas 1e-38 is a real interval and its start gives 0.
    for (auto c : {Interval{5, 5, -100, 1}, Interval{5, 5, 100, 1}, Interval{0, 4, 1, 0.25f},
                   Interval{0, 4, 9, 1}, Interval{0, 1e-44f, -1, 1}, Interval{0, 1e-38f, 0, 0}})
        EXPECT_FLOAT_EQ(BaseNode::GetIntervalRatio(c.a, c.b, c.num), c.ratio)
            << c.a << " " << c.num;
    EXPECT_FLOAT_EQ(BaseNode::GetIntervalRatio(0, 3, 1), 1.f / 3.f);

    int calls = 0;
    BaseNode::ExecuteActionSomeTimes([&] { ++calls; }, 3);
    // A negative count runs the action zero times, so the total stays at the 3 from the call
    // before.
    BaseNode::ExecuteActionSomeTimes([&] { ++calls; }, -2);
    EXPECT_EQ(calls, 3);
}

}  // namespace
