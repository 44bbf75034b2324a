// The place-name banner and the result text of the pop-up service, from the game's templates.
#include <gtest/gtest.h>

#include "../kit_tools/log_capture.h"
#include "data/color_style.h"
#include "engine/core/scene.h"
#include "kit/widgets/m_text.h"
#include "scene/shell_builders.h"
#include "shell/game_animation_controller.h"

using engine::Node;

namespace {

constexpr float kDt = 1.f / 120.f;

class PopUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pops = BuildPopUps(scene.root());
        container = scene.root()->CreateChild("Container");
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt)
            scene.Tick(kDt);
    }
    engine::Scene scene;
    LogCapture log;
    GameAnimationController* pops = nullptr;
    Node* container = nullptr;
};

TEST_F(PopUpTest, PlaceBannerWaitsPopsStaysAndRisesAway) {
    pops->PopText_PlaceName("百草乡", "江南", container);
    ASSERT_EQ(container->childCount(), 1);
    Node* banner = container->GetChild(0);
    auto* text = banner->GetComponent<MText>();
    EXPECT_EQ(text->text, "<size=120><u>百草乡</u></size>\r\n<size=80>江南</size>");
    EXPECT_EQ(text->color, ColorStyle::gray_51);
    EXPECT_EQ(banner->anchoredPosition, engine::Vec2(0, 240));

    Run(0.08f);
    EXPECT_EQ(banner->localScale.x, 0.f);  // still waiting
    Run(0.3f + 1.2f);
    EXPECT_NEAR(banner->localScale.x, 1.f, 1e-4f);  // staying
    EXPECT_EQ(banner->anchoredPosition, engine::Vec2(0, 240));
    Run(0.8f);
    EXPECT_EQ(container->childCount(), 0);
    // The template is untouched, so the boss banner starts afresh in its own colour.
    pops->PopText_BossName("鬼王", "神秘强敌", container);
    EXPECT_EQ(container->GetChild(0)->GetComponent<MText>()->color, ColorStyle::red_dark);
}

TEST_F(PopUpTest, ResultCallbackWaitsForTheEffectToFinish) {
    int called = 0;
    pops->PlayAnim_ResultTextAnim_Win(container, [&] { ++called; });
    ASSERT_EQ(container->childCount(), 1);
    EXPECT_EQ(container->GetChild(0)->GetComponent<MText>()->text, "<u>克敌</u>\r\n制胜");
    Run(1.f);
    EXPECT_EQ(called, 0);
    Run(3.f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(container->childCount(), 0);
}

TEST_F(PopUpTest, MissingResultTemplateStillOpensTheEndScreen) {
    pops->resultTextAnim = nullptr;
    int called = 0;
    EXPECT_EQ(pops->PlayAnim_ResultTextAnim_Fail(container, [&] { ++called; }), nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Contains("the result text"));
}

}  // namespace
