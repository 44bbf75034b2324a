/*
 * Checks a page controller's three ways of changing pages: by name, by index and by a timed slide.
 * The fixture hangs three page nodes in one container and gives the controller pointers to them;
 * the tests then read which nodes are active and where they stand. ToPage and PageIndex take
 * effect at once, while a slide needs scene ticks to finish and blocks other moves until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "kit/widgets/page.h"

namespace {

using engine::Node;
using Move = BasePageController::Page_Move_From;

// Three pages "Home", "Bag" and "Map" in a container under a controller.
class PageTest : public ::testing::Test {
  protected:
    PageTest() {
        Node* root = scene.root()->CreateChild("pages");
        container = root->CreateChild("container");
        for (const char* name : {"Home", "Bag", "Map"}) {
            auto* p = container->CreateChild(name)->AddComponent<MPage>();
            p->pageName = name;
            pages.push_back(p);
        }
        ctl = root->AddComponent<BasePageController>();
        ctl->pageContainer = container;
        for (auto* p : pages)
            ctl->pages.emplace_back(p);
        // Starting on the middle page tells a honoured startPage apart from a fallback to index 0.
        ctl->startPage = pages[1];
    }
    // One flag per page in the order Home, Bag, Map, so a whole display state compares in one
    // line.
    std::vector<bool> Open() const {
        std::vector<bool> out;
        for (auto* p : pages)
            out.push_back(p->node()->activeSelf());
        return out;
    }
    // A tick is 1/120 s, so Frames(60) lasts half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.f / 120);
    }

    engine::Scene scene;
    LogCapture log;
    Node* container = nullptr;
    std::vector<MPage*> pages;
    BasePageController* ctl = nullptr;
};

TEST_F(PageTest, PagesSwitchByNameWithoutRegardToCase) {
    Frames(1);  // the start page shows
    EXPECT_EQ(Open(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ctl->PageIndex(), 1);
    EXPECT_EQ(ctl->PageNames(), (std::vector<std::string>{"home", "bag", "map"}));

    // An offset left on the page must be cleared by ToPage; without it the zero check below would
    // prove nothing.
    pages[2]->node()->anchoredPosition = {300, 40};
    EXPECT_EQ(ctl->ToPage("MAP").get(), pages[2]);
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(pages[2]->node()->anchoredPosition, engine::Vec2(0, 0));
    ctl->PageIndex(0);
    EXPECT_EQ(ctl->curPage.get(), pages[0]);
}

TEST_F(PageTest, AnUnknownNameClosesEveryPageAndSaysSo) {
    ctl->ToPage("home");
    EXPECT_FALSE(ctl->ToPage("shop"));
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log.Contains("页面表中不存在shop页面，或页面名称shop尚未赋值给对象。"));
    // With nothing shown, moving to the old page is not "already there".
    ctl->MoveToPage("home", Move::Undefined);
    EXPECT_EQ(Open(), (std::vector<bool>{true, false, false}));
}

TEST_F(PageTest, ASlideBringsThePageInFromTheSideAndSettlesAtRest) {
    ctl->ToPage("home");
    int inits = 0;
    // The callback runs before MoveToPage returns, as no tick has passed when inits is read.
    ctl->MoveToPage("bag", Move::Right, [&] { ++inits; });
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(ctl->bPageOnMoving);
    // The page waits one width (1080) to the right, so the container has to travel towards
    // negative x to bring it in.
    EXPECT_EQ(pages[1]->node()->anchoredPosition, engine::Vec2(1080, 0));
    EXPECT_EQ(Open(), (std::vector<bool>{true, true, false}));  // both show during the slide

    ctl->MoveToPage("map", Move::Left);  // ignored while moving
    Frames(3);                           // the slide prepares, leaves its delay, then moves
    EXPECT_LT(container->anchoredPosition.x, 0);
    Frames(60);
    EXPECT_FALSE(ctl->bPageOnMoving);
    EXPECT_EQ(Open(), (std::vector<bool>{false, true, false}));
    // At the end the container's shift and the page's offset are both set to zero, which looks the
    // same as -1080 plus 1080 but leaves no drift for the next slide.
    EXPECT_EQ(container->anchoredPosition, engine::Vec2(0, 0));
    EXPECT_EQ(pages[1]->node()->anchoredPosition, engine::Vec2(0, 0));

    ctl->MoveToPage("home", Move::Left);
    EXPECT_EQ(pages[0]->node()->anchoredPosition, engine::Vec2(-1080, 0));
    Frames(3);
    EXPECT_GT(container->anchoredPosition.x, 0);
    Frames(60);
    EXPECT_EQ(ctl->curPage.get(), pages[0]);
}

}  // namespace
