/*
 * Checks a carousel that shows a long row of slots with a small set of nodes, moved along as the
 * container scrolls. Build sets up a view, a container, a card template and the carousel, then
 * generates the nodes. Tests either place the container themselves and call RefreshNodes, or start
 * a slide and tick the scene until it ends. Because a node can stand for different slots over
 * time, they look nodes up by position through Slot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "engine/ui/scroll_view.h"
#include "kit/widgets/scroll_adaption_3d.h"

namespace {

using engine::Node;
using engine::Vec2;

class CountingCarousel : public ScrollAdaption3D {
    INKBLADE_COMPONENT(CountingCarousel)
  public:
    int switches = 0;
    // Replaces the effect of the base class, so that a switch leaves nothing but a count.
    void PlaySwitchChangeEffect() override { ++switches; }
};

// A carousel across a view `width` wide, its container hung from the view's left edge.
class CarouselTest : public ::testing::Test {
  protected:
    void Build(float width = 1080, Vec2 space = {180, 0}) {
        view = scene.root()->CreateChild("view");
        view->sizeDelta = {width, 400};
        view->AddComponent<engine::Image>();
        container = view->CreateChild("container");
        // Hung from the left edge, the container's x plus a slot's x gives the slot's distance
        // from the left of the view, which the wrapping test relies on.
        container->anchorMin = container->anchorMax = container->pivot = {0, 0.5f};
        templ = view->CreateChild("card");
        templ->anchorMin = templ->anchorMax = {0, 0.5f};
        templ->sizeDelta = {100, 150};
        templ->AddComponent<engine::Image>();
        templ->SetActive(false);
        sv = view->AddComponent<engine::ScrollView>();
        sv->content = container;
        sv->vertical = false;
        carousel = view->AddComponent<CountingCarousel>();
        carousel->spaceOfNode = space;
        carousel->nodeTemplate = templ;
        carousel->nodeContainer = container;
        // Called last, once the spacing, template and container it builds from are set.
        carousel->GenerateNodes();
    }
    // Returns null when no node currently stands on slot k. After a scroll the same slot may be
    // held by another node, so look it up again rather than keep the pointer.
    Node* Slot(int k) {
        for (auto& n : carousel->nodes)
            if (carousel->GetNodeIndex_By_Position(n->anchoredPosition) == k) return n.get();
        return nullptr;
    }

    engine::Scene scene;
    LogCapture log;
    Node *view = nullptr, *container = nullptr, *templ = nullptr;
    engine::ScrollView* sv = nullptr;
    CountingCarousel* carousel = nullptr;
};

TEST_F(CarouselTest, NodesShrinkAndFadeWithTheirDistanceFromTheCentre) {
    Build(2400, {200, 0});  // wide enough that x = 1740 stays in view
    struct Case {
        int slot;
        float x, scale;
    };
    // Slot k lies at 540 + 200k. Scale and alpha fall evenly with the distance from 540: 600 away
    // gives 0.5, and 1200 away gives 0.
    const Case cases[] = {{0, 540, 1}, {3, 1140, 0.5f}, {6, 1740, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.x);
        Node* n = Slot(k.slot);
        ASSERT_NE(n, nullptr);
        EXPECT_FLOAT_EQ(n->anchoredPosition.x, k.x);
        EXPECT_NEAR(n->localScale.x, k.scale, 1e-5f);
        EXPECT_NEAR(n->GetComponent<engine::Image>()->color.a, k.scale, 1e-5f);
    }
    EXPECT_EQ(container->GetChild(container->childCount() - 1), Slot(0));  // nearest on top
}

TEST_F(CarouselTest, NodesWrapAroundAndEachSlotIsShownOnce) {
    Build();
    ASSERT_EQ(carousel->nodes.size(), 10u);  // 1080 / 180 + 4
    // The slots run from 0 to 35, which makes 35 gaps of 180, plus one view width so that both the
    // first and the last slot can reach the centre.
    EXPECT_FLOAT_EQ(container->size().x, 180 * 35 + 1080);
    // The jumps are longer than the view and the last one goes back, so nodes have to move many
    // slots in a single refresh and in both directions.
    for (float x : {-400.f, -2000.f, -5000.f, -900.f}) {
        SCOPED_TRACE(x);
        container->anchoredPosition = {x, 0};
        carousel->RefreshNodes(false);
        std::set<int> slots;
        for (auto& n : carousel->nodes)
            slots.insert(carousel->GetNodeIndex_By_Position(n->anchoredPosition));
        EXPECT_EQ(slots.size(), carousel->nodes.size());  // no two nodes on one slot
        // Every slot whose place is in view has its node there.
        for (int k = -2; k < 40; ++k) {
            // At x = -2000, slot 9 is at -2000 + 540 + 1620 = 160 and slot 14 at 1060, so slots 9
            // to 14 are the ones that need a node.
            float inView = x + carousel->GetNodePosition_By_Index(k);
            if (inView < 0 || inView > 1080) continue;
            EXPECT_TRUE(slots.count(k)) << "slot " << k;
        }
    }
}

TEST_F(CarouselTest, SlotsOutsideTheCountAreHidden) {
    Build();
    // Passes both when no node stands on slot -1 and when one does but is switched off.
    EXPECT_FALSE(Slot(-1) && Slot(-1)->activeSelf());
    carousel->DisplayNode_By_Index(35);  // the last slot at the centre
    ASSERT_NE(Slot(35), nullptr);
    EXPECT_TRUE(Slot(35)->activeSelf());
    ASSERT_NE(Slot(36), nullptr);
    EXPECT_FALSE(Slot(36)->activeSelf());
    // Slot 0 is centred with the container at 0, so each later slot needs another 180 to the left.
    EXPECT_FLOAT_EQ(container->anchoredPosition.x, -180 * 35);
}

TEST_F(CarouselTest, ASwitchIsAnnouncedWhenAnotherSlotReachesTheCentre) {
    Build();
    struct Case {
        float x;
        int switches;
    };
    // The steps follow on from each other, and only whole slots count: 170 / 180 is still slot 0,
    // 190 / 180 is slot 1 and 560 / 180 is slot 3. A jump across several slots, such as 1 to 3 or
    // 3 to 0, is announced once.
    const Case cases[] = {{-10, 0}, {-170, 0}, {-190, 1}, {-200, 0}, {-560, 1}, {-10, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.x);
        carousel->switches = 0;
        container->anchoredPosition = {k.x, 0};
        carousel->RefreshNodes(false);
        EXPECT_EQ(carousel->switches, k.switches);
    }
}

TEST_F(CarouselTest, MoveToCentreSlidesWithScrollingOffUntilItArrives) {
    Build();
    Node* target = Slot(3);
    carousel->MoveNodeToCenter(target);
    // The view is off during the slide, so that scrolling does not move the same container at the
    // same time.
    EXPECT_FALSE(sv->enabled());
    for (int i = 0; i < 60; ++i)
        scene.Tick(1.f / 120);
    EXPECT_TRUE(sv->enabled());
    EXPECT_NEAR(container->anchoredPosition.x, -180 * 3, 0.01f);
    EXPECT_NEAR(carousel->ScreenCenterConvertToNodeContainerPosition().x,
                target->anchoredPosition.x, 0.01f);

    // A second call mid-way still ends on its own node.
    carousel->MoveNodeToCenter(Slot(1));
    // A single frame leaves the first slide unfinished, so the next call has to take over from it.
    scene.Tick(1.f / 120);
    carousel->MoveNodeToCenter(Slot(6));
    EXPECT_FALSE(sv->enabled());
    for (int i = 0; i < 60; ++i)
        scene.Tick(1.f / 120);
    EXPECT_TRUE(sv->enabled());
    EXPECT_NEAR(container->anchoredPosition.x, -180 * 6, 0.01f);
}

}  // namespace
