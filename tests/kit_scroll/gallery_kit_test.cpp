#include <gtest/gtest.h>

#include <string>

#include "../kit_tools/log_capture.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/text.h"
#include "kit/widgets/scroll_adaption.h"
#include "kit/widgets/scroll_adaption_3d.h"
#include "scene/gallery.h"
#include "scene/gallery_kit.h"

namespace {

using engine::Input;
using engine::Node;
using engine::Vec2;

class GalleryKitTest : public ::testing::Test {
  protected:
    GalleryKitTest() {
        Input::Reset();
        Node* page = scene.root()->CreateChild("Kit");
        page->anchorMin = {0, 0};
        page->anchorMax = {1, 1};
        page->sizeDelta = {0, 0};
        BuildGalleryKit(page);
        list = page->Find("List")->GetComponent<ScrollAdaption>();
        carousel = page->Find("Carousel")->GetComponent<ScrollAdaption3D>();
        Frames(1);
    }
    ~GalleryKitTest() override { Input::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.f / 120);
    }
    // The active row showing "第n项", or null.
    Node* Row(int n) {
        for (auto& e : list->elements)
            if (e->activeSelf() && e->Find("Number")->GetComponent<engine::Text>()->text ==
                                       "第" + std::to_string(n) + "项")
                return e.get();
        return nullptr;
    }

    engine::Scene scene;
    LogCapture log;
    ScrollAdaption* list = nullptr;
    ScrollAdaption3D* carousel = nullptr;
    const Vec2 overList{290, 1230};
};

TEST_F(GalleryKitTest, TheListScrollsByWheelAndDragAndShowsTheItemsComingIntoView) {
    ASSERT_NE(Row(1), nullptr);
    EXPECT_EQ(Row(12), nullptr);
    Input::InjectScroll(overList, {0, -5});  // five rows down
    Frames(1);
    ASSERT_NE(Row(12), nullptr);
    EXPECT_EQ(Row(12)->anchoredPosition, list->GetElementPosition(11));

    Input::InjectPointerDown(1, overList);
    for (int i = 1; i <= 20; ++i) {
        Input::InjectPointerMove(1, overList + Vec2{0, 30.f * i});
        Frames(1);
    }
    Input::InjectPointerUp(1, overList + Vec2{0, 600});
    Frames(240);
    // It coasted on past the drag, and the rows now in view are bound.
    float q = list->scrollRect->content->anchoredPosition.y;
    EXPECT_GT(q, 520 + 570);
    int item = static_cast<int>(q / 104) + 2;
    ASSERT_NE(Row(item), nullptr) << item;
    EXPECT_EQ(Row(item)->anchoredPosition, list->GetElementPosition(item - 1));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(GalleryKitTest, ATappedCardComesToTheCentreWithItsFace) {
    auto centred = [&] {
        Vec2 c = carousel->ScreenCenterConvertToNodeContainerPosition();
        return carousel->GetNodeIndex_By_Position(c);
    };
    ASSERT_EQ(centred(), 3);
    Input::InjectClick(0, {770, 460});  // the card right of the centre
    Frames(120);
    EXPECT_EQ(centred(), 4);
    Node* front = carousel->nodeContainer->GetChild(carousel->nodeContainer->childCount() - 1);
    EXPECT_EQ(front->Find("Name")->GetComponent<engine::Text>()->text, "云");
}

TEST(GalleryPages, TheTabsAndTheTabKeySlideBetweenTheCatalogueAndTheKit) {
    engine::Scene scene;
    LogCapture log;
    Input::Reset();
    BuildGallery(scene);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.f / 120);
    };
    auto shown = [&](const char* path) { return scene.root()->Find(path)->activeSelf(); };
    frames(1);
    EXPECT_TRUE(shown("Gallery/Pages/Catalogue"));
    EXPECT_FALSE(shown("Gallery/Pages/Kit"));

    Input::InjectClick(0, {955, 1860});  // the tab of the kit
    frames(120);
    EXPECT_FALSE(shown("Gallery/Pages/Catalogue"));
    EXPECT_TRUE(shown("Gallery/Pages/Kit"));
    EXPECT_EQ(scene.root()->Find("Gallery/Pages")->anchoredPosition, Vec2(0, 0));

    Input::BeginFrame();
    Input::InjectKey(engine::KeyCode::Tab, true);
    frames(1);
    Input::BeginFrame();
    Input::InjectKey(engine::KeyCode::Tab, false);
    frames(120);
    EXPECT_TRUE(shown("Gallery/Pages/Catalogue"));
    EXPECT_FALSE(shown("Gallery/Pages/Kit"));
    Input::Reset();
}

}  // namespace
