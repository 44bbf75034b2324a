/*
 * Checks a scrolling list that shows many data items through a few reused nodes. Build makes the
 * view, content, template and list, and installs a fill callback that records which item each node
 * was last given. The tests then call Init or Refresh, move the content by hand and tick the
 * scene, so that the list rebinds its nodes, and compare the record with the items that should be
 * in view. They also cover grids, rows, missing parts and lists that shrink.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "engine/ui/scroll_view.h"
#include "kit/widgets/scroll_adaption.h"

namespace {

using engine::Node;
using engine::Vec2;
using Dir = ScrollAdaption::Scroll_Direction;

// A 400 x 450 scroll view with 100-high items (or 100-wide ones across a row).
class ScrollAdaptionTest : public ::testing::Test {
  protected:
    void Build(Dir dir, Vec2 element = {400, 100}, bool single = true) {
        view = scene.root()->CreateChild("view");
        view->sizeDelta = {400, 450};
        view->AddComponent<engine::Image>();
        content = view->CreateChild("content");
        // A vertical list hangs from the view's top centre, so scrolling on means a growing y. A
        // horizontal one hangs from the left middle, and scrolling on means a falling x.
        if (dir == Dir::Vertical)
            content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
        else
            content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
        templ = view->CreateChild("item");
        templ->sizeDelta = element;
        templ->SetActive(false);
        sv = view->AddComponent<engine::ScrollView>();
        sv->content = content;
        list = view->AddComponent<ScrollAdaption>();
        list->scrollDirection = dir;
        list->nodeTemplate = templ;
        list->bSingleElementPerLine = single;
        // Comes after the fields above are set, since it takes no arguments and can learn the
        // direction only from the list itself.
        list->RefreshParams_By_ScrollDirection();
        // Keeps the latest index per node name, and the order of all fills. A reused node
        // overwrites its old entry, so bound tells what the node shows now.
        list->SetElementRefreshFunction([this](Node* n, int32_t index, bool) {
            bound[n->name()] = index;
            fills.push_back(index);
        });
    }
    // Which node shows which data item, for the active ones.
    std::map<std::string, int32_t> Shown() const {
        std::map<std::string, int32_t> out;
        // at() throws for an active node that was never filled, so showing a node without data
        // fails the test as well.
        for (auto& e : list->elements)
            if (e && e->activeSelf()) out[e->name()] = bound.at(e->name());
        return out;
    }

    engine::Scene scene;
    LogCapture log;
    Node *view = nullptr, *content = nullptr, *templ = nullptr;
    engine::ScrollView* sv = nullptr;
    ScrollAdaption* list = nullptr;
    std::map<std::string, int32_t> bound;  // node name -> data index last filled in
    std::vector<int32_t> fills;
};

TEST_F(ScrollAdaptionTest, AHundredItemsLiveInSixNodesThatFollowTheScroll) {
    Build(Dir::Vertical);
    list->Init(100);
    // A 450-high view touches five items of 100, and one more node covers the item that is partly
    // scrolled in: 5 + 1 = 6.
    EXPECT_EQ(list->elementAmount, 6);
    EXPECT_EQ(content->childCount(), 6);
    // The length is 100 for each item plus 10 of fixed margin; the first item starts 5 below the
    // top.
    EXPECT_FLOAT_EQ(list->ListLength(), 100 * 100 + 10);
    EXPECT_EQ(Shown(),
              (std::map<std::string, int32_t>{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}}));

    content->anchoredPosition = {0, 250};
    fills.clear();
    scene.Tick(1.f / 120);
    // At offset 250 the first item is 250 / 100 = 2 and the last (250 + 450) / 100 = 7, so all six
    // nodes are in use. Nodes 0 and 1 left the top and return as items 6 and 7, matching the item
    // index modulo 6, while nodes 2 to 4 keep their items but are filled again.
    EXPECT_EQ(fills, (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Shown(), (std::map<std::string, int32_t>{
                           {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"0", 6}, {"1", 7}}));
    EXPECT_EQ(content->Find("1")->anchoredPosition, Vec2(0, -5 - 700));
}

TEST_F(ScrollAdaptionTest, EveryItemInViewIsShownByANodeAtItsPlaceWhileScrolling) {
    Build(Dir::Vertical);
    list->Init(100);
    // Slow creeping (below the refresh step), long jumps, the far end and an overshoot.
    std::vector<float> path;
    for (float y = 0; y < 120; y += 3)
        path.push_back(y);
    for (float y : {1000.f, 4321.f, 9560.f, 9000.f, 9000.f - 7, 250.f, -60.f, 0.f})
        path.push_back(y);
    for (float y : path) {
        SCOPED_TRACE(y);
        content->anchoredPosition = {0, y};
        // Drops the scroll view's own speed, so that a jump from the previous step doesn't carry
        // the content away from y during the tick.
        sv->StopMovement();
        scene.Tick(1.f / 120);
        content->anchoredPosition = {0, y};  // the view's spring-back is not under test here
        std::map<int32_t, Node*> byItem;
        for (auto& e : list->elements)
            if (e->activeSelf()) byItem[bound.at(e->name())] = e.get();
        // Clamped because the overshoot to -60 would give item -1.
        int first = std::max(0, int(std::floor(y / 100)));
        // The 0.001 leaves out an item that only touches the lower edge: at y = 250 the sum is
        // 7.0, and item 6 is the last one demanded.
        int last = std::min(99, int(std::floor((y + 450) / 100 - 0.001)));
        for (int i = first; i <= last; ++i) {
            ASSERT_TRUE(byItem.count(i)) << "item " << i << " has no node";
            EXPECT_EQ(byItem[i]->anchoredPosition, list->GetElementPosition(i));
        }
    }
}

TEST_F(ScrollAdaptionTest, AShortListHidesTheNodesWithoutData) {
    Build(Dir::Vertical);
    list->Init(3);
    EXPECT_EQ(Shown(), (std::map<std::string, int32_t>{{"0", 0}, {"1", 1}, {"2", 2}}));
    // All six nodes are still created for three items; the spare ones are switched off, which lets
    // Refresh(100) bring them back.
    for (const char* name : {"3", "4", "5"})
        EXPECT_FALSE(content->Find(name)->activeSelf()) << name;

    list->Refresh(100);  // the data grows: the nodes come back
    // Five and not six: at offset 0 the view ends at 450, inside item 4.
    EXPECT_EQ(Shown().size(), 5u);
    list->Refresh(0);
    EXPECT_TRUE(Shown().empty());
    // Without items only the margin of 10 remains.
    EXPECT_FLOAT_EQ(list->ListLength(), 10);
}

TEST_F(ScrollAdaptionTest, ElementPlacesForColumnsRowsAndGrids) {
    struct Case {
        const char* what;
        Dir dir;
        Vec2 element;
        bool single;
        int32_t perLine, amount, index;
        Vec2 expect;
    };
    const Case cases[] = {
        {"column, third item", Dir::Vertical, {400, 100}, true, 1, 6, 2, {0, -5 - 200}},
        {"grid of 3, fifth item",
         Dir::Vertical,
         {130, 100},
         false,
         3,
         18,
         4,
         {400.f / 3 * 1.5f - 200, -5 - 100}},
        {"row, fourth item", Dir::Horizontal, {100, 450}, true, 1, 5, 3, {10 + 300, 0}},
        {"grid row of 2, third item",
         Dir::Horizontal,
         {100, 200},
         false,
         2,
         10,
         2,
         {10 + 100, 225 - 112.5f}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Build(k.dir, k.element, k.single);
        list->Init(40);
        EXPECT_EQ(list->elementAmountPerLine, k.perLine);
        EXPECT_EQ(list->elementAmount, k.amount);
        Vec2 p = list->GetElementPosition(k.index);
        EXPECT_NEAR(p.x, k.expect.x, 1e-3f);
        EXPECT_NEAR(p.y, k.expect.y, 1e-3f);
        // The next case builds another view in the same scene, so this one goes first, along with
        // its children.
        Node::DestroyImmediate(view);
    }
}

TEST_F(ScrollAdaptionTest, ARowScrolledLeftBindsTheItemsComingInFromTheRight) {
    Build(Dir::Horizontal, {100, 450});
    list->Init(50);
    content->anchoredPosition = {-330, 0};
    scene.Tick(1.f / 120);
    // The map is ordered by node name, not by item, and reused nodes mix the two orders, hence the
    // sort. At -330 the view covers 330 to 730, which is items 3 to 7.
    std::vector<int32_t> items;
    for (auto& [name, index] : Shown())
        items.push_back(index);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int32_t>{3, 4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(list->ListLength(), 100 * 50 + 20);
}

TEST_F(ScrollAdaptionTest, MisplacedTemplatesAndMissingFillAreReported) {
    Build(Dir::Vertical);
    templ->anchorMin = templ->anchorMax = {0, 0};
    // Build has installed a callback, so it is removed here. One Init must log all three faults
    // and not stop at the first.
    list->elementRefreshFunc = nullptr;
    list->Init(10);
    EXPECT_TRUE(log.Contains("nodeTemplate的anchorMin和anchorMax的y分量必须都为1才能顶部对齐"));
    EXPECT_TRUE(log.Contains("nodeTemplate的anchorMin和anchorMax的x分量必须都为0.5才能居中排列"));
    EXPECT_TRUE(log.Contains("未设置节点刷新方法"));
}

TEST_F(ScrollAdaptionTest, AListWithoutItsPartsSaysSoOnceAndWaits) {
    Build(Dir::Vertical);
    list->nodeTemplate = nullptr;
    for (int i = 0; i < 5; ++i)
        scene.Tick(1.f / 120);
    // Five ticks but a single line: the complaint isn't repeated each frame. The count also proves
    // that Build logged nothing.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("缺少节点模板"));
    EXPECT_EQ(content->childCount(), 0);

    list->nodeTemplate = templ;  // arrives late: the list sets itself up
    list->Init(10);
    EXPECT_EQ(list->elementAmount, 6);
}

TEST_F(ScrollAdaptionTest, ATemplateInsideTheContentSurvivesRebuilds) {
    Build(Dir::Vertical);
    templ->SetParent(content);
    list->Init(10);
    list->Refresh(20);
    ASSERT_TRUE(list->nodeTemplate);
    EXPECT_EQ(list->elementAmount, 6);
    // The template must not remain as a seventh child beside the six nodes, yet nodeTemplate has
    // to stay valid after the rebuild.
    EXPECT_EQ(content->childCount(), 6);
}

TEST_F(ScrollAdaptionTest, StartAndClampingAfterTheListShrinks) {
    Build(Dir::Vertical);
    list->Init(100);
    content->anchoredPosition = {0, 5000};
    list->Move2Start();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);

    content->anchoredPosition = {0, 5000};
    list->Refresh(20);  // now 2010 long: 5000 is past the end
    // Twenty items make 20 * 100 + 10 = 2010, so the furthest offset that still fills the view is
    // 2010 - 450 = 1560.
    list->RefreshLocationAfterHeightChange();
    EXPECT_NEAR(content->anchoredPosition.y, 2010 - 450, 0.01f);
}

}  // namespace
