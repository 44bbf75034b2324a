/*
 * Lays out lists of small nodes with the arranger and compares their positions, and often the
 * returned content size, with values worked out by hand. It covers a grid with fixed steps,
 * packing by each node's own size, steps derived from a first and last node, and single lines set
 * by centre, start or end. Further tests cover cell generation from a template and the conversion
 * between gaps and steps. Table cases share one arranger, so each sets the fields it relies on and
 * empties the container before the next.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "kit/tools/base_node.h"
#include "kit/widgets/node_arranger.h"
#include "widget_fixture.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using namespace widget_test;
using Axis = NodeArranger::Arrange_Axis;
using Points = std::vector<Vec2>;

// Where Make puts new nodes. A node still found here was skipped, except where the layout starts
// from the head's own place.
const Vec2 kUnplaced{999, 999};

class NodeArrangerTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        container = root()->CreateChild("container");
        arranger = container->AddComponent<NodeArranger>();
    }
    // Nodes of the given sizes, all at kUnplaced; `inactive` (if >= 0) is switched off.
    std::vector<Ref<Node>> Make(const Points& sizes, int inactive = -1) {
        std::vector<Ref<Node>> out;
        for (size_t i = 0; i < sizes.size(); ++i) {
            Node* n = container->CreateChild(fmt::format("n{}", i));
            n->sizeDelta = sizes[i];
            n->anchoredPosition = kUnplaced;
            if (static_cast<int>(i) == inactive) n->SetActive(false);
            out.emplace_back(n);
        }
        return out;
    }
    // Reads the arranger's own list, not the one passed in, so it also depends on ArrangeNodes
    // having stored it. Inactive nodes are included and keep their slot in the result.
    Points Positions() const {
        Points out;
        for (auto& n : arranger->nodes)
            out.push_back(n->anchoredPosition);
        return out;
    }
    Node* container = nullptr;
    NodeArranger* arranger = nullptr;
};

TEST_F(NodeArrangerTest, FixedStepsFillLinesAndSkipInactiveNodes) {
    struct Case {
        const char* what;
        Axis axis;
        int32_t perLine;
        Vec2 delta;
        int count, inactive;
        Points expect;
        Vec2 content;
    };
    // The content size is columns and rows times the step without its sign, plus the scroll
    // offset: 3 * 100 + 10 = 310 and 3 * 80 + 20 = 260. The switched-off node takes no grid slot,
    // so six nodes fill two rows, yet the height is still 260 because the size counts all seven. A
    // line length of 0 means one line: 3 * 50 + 10 = 160 wide and 0 + 20 = 20 high.
    const Case cases[] = {
        {"rows of three",
         Axis::Horizontal,
         3,
         {100, -80},
         7,
         -1,
         {{0, 0}, {100, 0}, {200, 0}, {0, -80}, {100, -80}, {200, -80}, {0, -160}},
         {310, 260}},
        {"second switched off",
         Axis::Horizontal,
         3,
         {100, -80},
         7,
         1,
         {{0, 0}, kUnplaced, {100, 0}, {200, 0}, {0, -80}, {100, -80}, {200, -80}},
         {310, 260}},
        {"columns of three",
         Axis::Vertical,
         3,
         {100, -80},
         7,
         -1,
         {{0, 0}, {0, -80}, {0, -160}, {100, 0}, {100, -80}, {100, -160}, {200, 0}},
         {310, 260}},
        {"one line", Axis::Horizontal, 0, {50, 0}, 3, -1, {{0, 0}, {50, 0}, {100, 0}}, {160, 20}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        arranger->arrangeAxis = k.axis;
        arranger->nodeAmountPerLineOrColumn = k.perLine;
        arranger->nodePositionDelta = k.delta;
        arranger->bFixedNodeSize = true;
        arranger->bUseHeadElement = false;
        arranger->scrollViewSizeOffset = {10, 20};
        // The previous case's nodes were removed from the container, so head and end must not go
        // on pointing at them.
        arranger->headNode = arranger->endNode = nullptr;
        // The 60-unit node size plays no part with fixed steps: three columns count as 300, not as
        // two steps plus a node.
        Vec2 content = arranger->ArrangeNodes(Make(Points(size_t(k.count), {60, 60}), k.inactive));
        EXPECT_EQ(Positions(), k.expect);
        EXPECT_EQ(content, k.content);
        BaseNode::ClearChildrenImmediate(container);
    }
}

TEST_F(NodeArrangerTest, PackedNodesFollowTheirOwnSizes) {
    struct Case {
        const char* what;
        Axis axis;
        Points sizes;
        Vec2 gap;
        int inactive;
        bool fromHead;
        Points expect;
        Vec2 content;
    };
    // A node starts where the one before it ended plus the gap: 500 - (50 + 10) = 440. The gap is
    // also counted after the last node, so the height is 50 + 10 + 70 + 10 = 140, and the other
    // axis stays 0. An inactive node takes neither room nor gap: the third one lands at 5 + 30 + 5
    // = 40 and the width is 35 + 55 = 90. The last case ignores startPosition and begins at the
    // first node's place.
    const Case cases[] = {
        {"downwards",
         Axis::Vertical,
         {{10, 50}, {10, 70}},
         {0, 10},
         -1,
         false,
         {{5, 500}, {5, 440}},
         {0, 140}},
        {"rightwards, one off",
         Axis::Horizontal,
         {{30, 9}, {40, 9}, {50, 9}},
         {5, 0},
         1,
         false,
         {{5, 500}, kUnplaced, {40, 500}},
         {90, 0}},
        {"from the head's place",
         Axis::Horizontal,
         {{30, 9}, {40, 9}},
         {0, 0},
         -1,
         true,
         {kUnplaced, kUnplaced + Vec2{30, 0}},
         {70, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        arranger->arrangeAxis = k.axis;
        arranger->nodeGapSize = k.gap;
        // bFixedNodeSize is left at its default on the fresh arranger, and these cases rely on
        // that to get packing by size.
        arranger->bUseHeadElement = k.fromHead;
        arranger->startPosition = {5, 500};
        arranger->headNode = arranger->endNode = nullptr;
        Vec2 content = arranger->ArrangeNodes(Make(k.sizes, k.inactive));
        EXPECT_EQ(Positions(), k.expect);
        EXPECT_EQ(content, k.content);
        BaseNode::ClearChildrenImmediate(container);
    }
}

TEST_F(NodeArrangerTest, StepsFromHeadAndEndPutTheLastNodeOnTheEnd) {
    struct Case {
        const char* what;
        Axis axis;
        int32_t perLine;
        int count;
        Vec2 end;
        Vec2 storedDelta, expectDelta;
        int32_t expectPerLine;
    };
    // The step is the distance from first to last node divided by the steps between them. Five in
    // a line give 400 / 4 = 100. Where the last node shares the head's column or row there is
    // nothing to divide by, so the stored value stays: with seven nodes by three, the last is in
    // column 0 and row 2, so x keeps 100 and y becomes -200 / 2 = -100. In the grid case the last
    // node is two columns and one row away: 300 / 2 = 150 and -90.
    const Case cases[] = {
        {"one line of five", Axis::Horizontal, 0, 5, {400, 0}, {7, 7}, {100, 7}, 5},
        {"last alone in its row", Axis::Horizontal, 3, 7, {0, -200}, {100, 7}, {100, -100}, 3},
        {"columns", Axis::Vertical, 2, 5, {300, 0}, {7, 7}, {150, 7}, 2},
        {"grid", Axis::Horizontal, 3, 6, {300, -90}, {0, 0}, {150, -90}, 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto nodes = Make(Points(size_t(k.count), {10, 10}));
        // Only the first and last nodes get real places, as the steps are derived from these two.
        // They must be set before ArrangeNodes runs.
        nodes.front()->anchoredPosition = {0, 0};
        nodes.back()->anchoredPosition = k.end;
        arranger->arrangeAxis = k.axis;
        arranger->nodeAmountPerLineOrColumn = k.perLine;
        arranger->nodePositionDelta = k.storedDelta;
        arranger->bUseEndElement = true;
        arranger->bFixedNodeSize = true;
        arranger->headNode = arranger->endNode = nullptr;
        arranger->ArrangeNodes(nodes);
        EXPECT_EQ(arranger->nodePositionDelta, k.expectDelta);
        // The getter turns a stored 0 into the real line length, so five nodes in one line report
        // 5.
        EXPECT_EQ(arranger->NodeAmountPerLineOrColumn(), k.expectPerLine);
        EXPECT_EQ(nodes.back()->anchoredPosition, k.end);
        BaseNode::ClearChildrenImmediate(container);
    }
}

TEST_F(NodeArrangerTest, MatrixSizeCountsEveryNode) {
    struct Case {
        int count;
        int32_t perLine;
        Axis axis;
        IntPoint expect;
    };
    // Results are columns, then rows. The count along the line is the line length and the other is
    // rounded up: seven by three needs three lines, six by three needs two, and the axis decides
    // which comes first. Zero or a negative length puts the nodes in one line. An empty list keeps
    // its three columns but has no rows.
    const Case cases[] = {
        {7, 3, Axis::Horizontal, {3, 3}}, {7, 3, Axis::Vertical, {3, 3}},
        {6, 3, Axis::Horizontal, {3, 2}}, {6, 3, Axis::Vertical, {2, 3}},
        {5, 0, Axis::Horizontal, {5, 1}}, {5, -1, Axis::Vertical, {1, 5}},
        {0, 3, Axis::Horizontal, {3, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.count << " per " << k.perLine);
        // The first node is switched off and must still be counted. The list is assigned directly,
        // so nothing is placed.
        arranger->nodes = Make(Points(size_t(k.count), {1, 1}), 0);
        arranger->nodeAmountPerLineOrColumn = k.perLine;
        arranger->arrangeAxis = k.axis;
        EXPECT_EQ(arranger->NodeMatrixSize(), k.expect);
        BaseNode::ClearChildrenImmediate(container);
    }
}

TEST_F(NodeArrangerTest, OneLinePlacementsCentreStartOrEndTheLine) {
    auto nodes = Make(Points(5, {10, 10}), 2);
    arranger->nodes = nodes;
    arranger->gapOfOneLineMode = {100, -10};
    arranger->centerOfOneLineMode = {500, 50};
    arranger->RefreshOneLineByCenter();
    // Four active nodes span three gaps, so the first stands one and a half gaps before the
    // centre: 500 - 150 = 350 and 50 + 15 = 65. The inactive node leaves no hole.
    EXPECT_EQ(Positions(), (Points{{350, 65}, {450, 55}, kUnplaced, {550, 45}, {650, 35}}));
    arranger->startPointOfOneLineMode = {0, 0};
    arranger->RefreshOneLineByStartPoint();
    EXPECT_EQ(Positions(), (Points{{0, 0}, {100, -10}, kUnplaced, {200, -20}, {300, -30}}));
    arranger->endPointOfOneLineMode = {0, 0};
    arranger->RefreshOneLineByEndPoint();
    // The last active node sits on the end point and the others count back from it: three gaps
    // before {0, 0} is {-300, 30}.
    EXPECT_EQ(Positions(), (Points{{-300, 30}, {-200, 20}, kUnplaced, {-100, 10}, {0, 0}}));
    // Still four after three refreshes, so the list is rebuilt each time rather than added to, and
    // it leaves out the inactive node.
    EXPECT_EQ(arranger->oneLineNodes.size(), 4u);
}

TEST_F(NodeArrangerTest, GeneratedCellsReplaceTheChildrenAndKeepAnInnerTemplate) {
    Make(Points(2, {10, 10}));
    Node* shelf = root()->CreateChild("shelf");
    Node* templ = shelf->CreateChild("cell");
    templ->SetActive(false);
    arranger->cellTemplate = templ;
    arranger->bFixedNodeSize = true;
    arranger->nodePositionDelta = {0, -50};
    arranger->bUseHeadElement = false;

    // The two nodes made above must be gone afterwards. The height is 3 * 50 = 150, and the cells
    // come out active and named from 1 although the template is switched off.
    EXPECT_EQ(arranger->GenerateCells(3), Vec2(0, 150));
    ASSERT_EQ(container->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(container->GetChild(i)->name(), std::to_string(i + 1));
        EXPECT_TRUE(container->GetChild(i)->activeSelf());
        EXPECT_EQ(container->GetChild(i)->anchoredPosition, Vec2(0, -50.f * i));
    }
    EXPECT_EQ(arranger->GenerateCells(0), Vec2(0, 0));
    EXPECT_EQ(container->childCount(), 0);

    // A template kept inside its own container is not cleared away with the cells.
    templ->SetParent(container);
    arranger->GenerateCells(2);
    // The second call clears the first call's two cells, leaving two new ones plus the template,
    // which makes three children.
    arranger->GenerateCells(2);
    ASSERT_EQ(container->childCount(), 3);
    EXPECT_EQ(container->GetChild(0), templ);
    EXPECT_FALSE(templ->activeSelf());
}

TEST_F(NodeArrangerTest, GapDerivesStepsFromTheFirstNodeOnlyWhenAllowed) {
    arranger->nodes = Make({{80, 40}, {10, 10}});
    arranger->GapSize_To_FixNodeSize({10, 5});
    // The step is the first node's size plus the gap, with y negative because rows run downwards:
    // 80 + 10 = 90 and -(40 + 5) = -45. The second node's size is not used.
    EXPECT_EQ(arranger->nodePositionDelta, Vec2(90, -45));
    EXPECT_EQ(arranger->GapSize_To_FixNodeSize(), Vec2(10, 5));
    arranger->bUseGapSizeToFixNodeSize = false;
    arranger->GapSize_To_FixNodeSize({0, 0});
    // With the flag off the write is ignored, so the earlier step remains.
    EXPECT_EQ(arranger->nodePositionDelta, Vec2(90, -45));

    arranger->nodes.clear();
    arranger->scrollViewSizeOffset = {10, 10};
    // An empty list gives a zero size, without even the scroll offset added.
    EXPECT_EQ(arranger->Refresh(), Vec2(0, 0));
}

}  // namespace
