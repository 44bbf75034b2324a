// The pop-ups of the service, from the game's templates: where they land, how long they stay,
// the banners' text and timing, the buff badges and the result callback.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../kit_tools/log_capture.h"
#include "data/color_style.h"
#include "data/player_settings.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "kit/anim/fade_in_and_out.h"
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

// Every kind lands alone in the caller's container at the caller's place, carries its text,
// and is gone once its animation (or its lifetime) is over, but not before.
TEST_F(PopUpTest, EachKindLandsWhereAskedAndRemovesItself) {
    const engine::Vec2 at{-130, 75};
    struct Kind {
        const char* name;
        std::function<Node*()> pop;
        const char* text;
        float alive, gone;  // still there after `alive` seconds, removed after `gone` more
    };
    const engine::Color red = ColorStyle::red_dark;
    const Kind kinds[] = {
        {"plain", [&] { return pops->PlayAnim_PopText("-240", red, at, container)->node(); },
         "-240", 0.6f, 0.5f},
        {"generated and played later",
         [&] {
             auto* anim = pops->GeneratePopText("闪避", red, at, container);
             anim->stayDuration = 1;
             anim->Play();
             return anim->node();
         },
         "闪避", 1.3f, 0.5f},
        {"money", [&] { return pops->PlayAnim_PopText_With_MoneyIcon("+35", at, container); },
         "+35", 0.6f, 0.5f},
        {"buff", [&] { return pops->PlayAnim_BuffTextAnim("毒", red, at, container, 3); }, "毒",
         2.9f, 0.2f},
        {"result",
         [&] { return pops->PlayAnim_ResultTextAnim("克敌", red, at, container, nullptr); }, "克敌",
         1.5f, 0.6f},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Node* n = k.pop();
        ASSERT_NE(n, nullptr);
        ASSERT_EQ(container->childCount(), 1);
        EXPECT_EQ(container->GetChild(0), n);
        EXPECT_EQ(n->anchoredPosition, at);
        EXPECT_EQ(n->GetComponentInChildren<MText>()->text, k.text);
        Run(k.alive);
        EXPECT_EQ(container->childCount(), 1);
        Run(k.gone);
        EXPECT_EQ(container->childCount(), 0);
    }
    // The templates themselves are untouched.
    EXPECT_EQ(pops->popTextAnim->node()->GetComponent<MText>()->text, "");
}

// The outline keeps a word readable on the paper ground and on ink: a pale word (the white of a
// dodge) takes a dark rim, every other word the paper rim.
TEST_F(PopUpTest, PaleWordsTakeAnInkRim) {
    for (auto [color, darkRim] :
         {std::pair{ColorStyle::white, true}, std::pair{ColorStyle::red_dark, false},
          std::pair{ColorStyle::red_rose, false}}) {
        MText* t = pops->PlayAnim_PopText("闪避", color, {}, container);
        ASSERT_TRUE(t->outline);
        const engine::Color rim = t->outlineColor;
        EXPECT_EQ(rim.r + rim.g + rim.b < 1.f, darkRim);
    }
}

// A pop-up's size is the template's grown by the player's text size, times the caller's rate,
// for numbers and money alike; a rate that makes no size leaves the placed size. Every pop-up
// label grows like a picture with its pop-out, so the few sizes it rests at are all it
// rasterises.
TEST_F(PopUpTest, SizeIsTemplateTimesTheTextSizeTimesTheRate) {
    const float plain = pops->popTextAnim->node()->GetComponent<MText>()->fontSize;
    const float money =
        pops->popTextAnim_withMoneyIcon->node()->GetComponentInChildren<MText>(true)->fontSize;
    using Size = PlayerSettings::Text_Size;
    auto setSize = [&](Size size) {
        PlayerSettings s = PlayerSettings::Of(scene);
        s.textSize = size;
        PlayerSettings::Apply(scene, s);
    };
    struct Case {
        Size size;
        float rate, want;
    };
    const float large = std::round(plain * PlayerSettings::TextScale(Size::Large));
    for (const Case& c : {Case{Size::Normal, 1, plain}, Case{Size::Normal, 1.5f, plain * 1.5f},
                          Case{Size::Large, 1.5f, large * 1.5f}, Case{Size::Large, 0, large}}) {
        setSize(c.size);
        MText* t = pops->PlayAnim_PopText("-12", ColorStyle::red_dark, {}, container, c.rate);
        EXPECT_FLOAT_EQ(t->fontSize, c.want) << static_cast<int>(c.size) << " x " << c.rate;
        EXPECT_EQ(t->pictureScaleLevels, 1);
    }
    setSize(Size::Larger);
    MText* m = pops->PlayAnim_PopText_With_MoneyIcon("+35", {}, container)
                   ->GetComponentInChildren<MText>(true);
    EXPECT_FLOAT_EQ(m->fontSize, std::round(money * PlayerSettings::TextScale(Size::Larger)));
    EXPECT_EQ(m->pictureScaleLevels, 2);  // its pop-up node pops it out
}

TEST_F(PopUpTest, BuffLabelSitsOnTheBadgeOfItsWordAndFadesInWhenAsked) {
    const std::pair<const char*, const char*> badges[] = {{"缓", "icon/buff_slow"},
                                                          {"毒", "icon/buff_poison"},
                                                          {"伤", "icon/buff_bleed"},
                                                          {"盲", "icon/buff_blind"},
                                                          {"晕", ""}};
    for (auto [word, sprite] : badges) {
        SCOPED_TRACE(word);
        Node* label = pops->PlayAnim_BuffTextAnim(word, ColorStyle::green_dark, {}, container, 3);
        auto* badge = label->GetComponent<engine::Image>();
        EXPECT_EQ(badge->sprite, sprite);
        EXPECT_EQ(label->GetComponentInChildren<MText>()->color, ColorStyle::green_dark);
    }
    // The row's refresh plays the fade from nothing, after its stagger; until then it waits.
    auto* fade = container->GetChild(0)->GetComponent<FadeInAndOut>();
    ASSERT_NE(fade, nullptr);
    Run(0.1f);
    EXPECT_FALSE(fade->isPlaying());
    fade->Alpha(0);
    fade->SetDelayDuration(0.4f);
    fade->Play();
    Run(0.3f);
    EXPECT_EQ(fade->Alpha(), 0.f);
    EXPECT_EQ(fade->node()->GetComponentInChildren<MText>()->color.a, 0.f) << "word and badge";
    Run(0.5f);
    EXPECT_NEAR(fade->Alpha(), 1.f, 1e-4f);
    Run(2.f);
    EXPECT_NEAR(fade->Alpha(), 1.f, 1e-4f) << "a badge stays until its buff ends";
}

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
    Run(1.f);
    EXPECT_EQ(called, 1) << "once only";
}

TEST_F(PopUpTest, MissingResultTemplateStillOpensTheEndScreen) {
    pops->resultTextAnim = nullptr;
    int called = 0;
    EXPECT_EQ(pops->PlayAnim_ResultTextAnim_Fail(container, [&] { ++called; }), nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.Contains("the result text"));
}

}  // namespace
