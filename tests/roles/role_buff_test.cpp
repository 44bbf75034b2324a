// Buffs: their times and ticks, what they write into the numbers, who is credited, and the icon
// row with its staggered fades.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "data/string_definition.h"
#include "kit/anim/fade_in_and_out.h"

namespace {

using engine::Vec2;
using Buff = RoleBuff::Buff_Name;

// Buffs are put on an enemy and stepped by Update_Buff alone, without the scene's frames. No fight
// or chase runs alongside, so a loss of health can be put down to the buff under test.
class Buffs : public CombatFixture {
  protected:
    void SetUp() override {
        CombatFixture::SetUp();
        enemy = Stand({600, 0});
        b = enemy->buff();
    }
    // The buff's own step, as the map's loop runs it, for `seconds`.
    void Run(float seconds) {
        for (int i = 0; i < Frames(seconds); ++i)
            b->Update_Buff(kDt);
    }
    std::vector<std::string> Row() const {
        std::vector<std::string> names;
        // Skips references whose icon is gone. The names can stand for the buffs because the base
        // fixture names an icon's node after its text.
        for (auto& n : b->buffContainer->nodes)
            if (n) names.push_back(n->name());
        return names;
    }
    RoleController* enemy = nullptr;
    RoleBuff* b = nullptr;
};

TEST_F(Buffs, PoisonTicksThreeTimesTheLastOnItsFinalFrame) {
    b->AddBuff(Buff::Poison, 30.9f, hero);  // truncated to 30
    struct Check {
        float at;
        int32_t lost;
        // The moments lie 0.05 s to either side of a tick, as whole frames need not add up to an
        // exact second. Ticks fall at 1, 2 and 3 s, and the third ends the poison.
        bool running;
    } checks[] = {{0.95f, 0, true},  {1.05f, 30, true},  {2.05f, 60, true},
                  {2.95f, 60, true}, {3.05f, 90, false}, {5, 90, false}};
    float t = 0;
    for (const Check& c : checks) {
        Run(c.at - t);
        t = c.at;
        EXPECT_EQ(Full(enemy) - Hp(enemy), c.lost) << "at " << c.at;
        EXPECT_EQ(b->bPoison(), c.running) << "at " << c.at;
    }
    EXPECT_EQ(hero->record_poisonDamage, 90);
    EXPECT_EQ(hero->record_totalDamage, 0) << "poison has its own counter";
    EXPECT_EQ(enemy->record_sufferDamage, 0);
    EXPECT_EQ(Count("毒伤-30"), 3);
    EXPECT_TRUE(Row().empty()) << "the icon goes with the poison";
}

TEST_F(Buffs, PoisonRenewedEveryNineTenthsNeverTicks) {
    // A renewal starts the one-second wait over, so 5.4 s of poison deal nothing, and six calls
    // leave one icon.
    for (int i = 0; i < 6; ++i) {
        b->AddBuff(Buff::Poison, 30, hero);
        Run(0.9f);
    }
    EXPECT_EQ(Hp(enemy), Full(enemy));
    EXPECT_EQ(Row(), std::vector<std::string>{StringDefinition::buff_string_poison});
}

TEST_F(Buffs, BleedTicksByDistanceMovedOncePerFrameAtMost) {
    struct Case {
        const char* what;
        float perFrame;  // units moved each frame
        int frames;
        int ticks;
    } cases[] = {
        {"standing still", 0, 300, 0},
        {"500 units in 100 frames", 5, 100, 3},  // at 160, 320 and 480
        {"159 units", 1.59f, 100, 0},
    };
    for (const Case& c : cases) {
        enemy->attribute()->Health(Full(enemy));
        // A new bleed has to count its distance from zero. Otherwise the 20 units left over from
        // the second case, 500 - 480, and the third's 159 would together pass 160 and tick.
        b->AddBuff(Buff::Bleed, 25, hero);
        for (int i = 0; i < c.frames; ++i) {
            enemy->position(enemy->position() + Vec2{c.perFrame, 0});
            b->Update_Buff(kDt);
        }
        // Standing still for three seconds lets the bleed run out and must add no tick.
        Run(3);
        EXPECT_EQ(Full(enemy) - Hp(enemy), 25 * c.ticks) << c.what;
        EXPECT_FALSE(b->bBleed()) << c.what;
    }
    // The jump: one tick on its frame, the rest carried to the next.
    enemy->attribute()->Health(Full(enemy));
    b->AddBuff(Buff::Bleed, 25, hero);
    // 400 units hold two ticks of 160: the first leaves 240, the second 80, and the third frame
    // finds too little.
    enemy->position(enemy->position() + Vec2{400, 0});
    b->Update_Buff(kDt);
    EXPECT_EQ(Full(enemy) - Hp(enemy), 25);
    b->Update_Buff(kDt);
    EXPECT_EQ(Full(enemy) - Hp(enemy), 50);
    b->Update_Buff(kDt);
    EXPECT_EQ(Full(enemy) - Hp(enemy), 50);
    // The credit builds up over the whole test, as refilling health does not touch it: three ticks
    // from the second case and two from the jump, 125 in all.
    EXPECT_EQ(hero->record_bleedDamage, 25 * 3 + 50);
}

TEST_F(Buffs, APoisonersDeathStillLeavesThePoisonToTick) {
    RoleController* poisoner = Stand({-600, 0});
    b->AddBuff(Buff::Poison, 30, poisoner);
    // The first tick is due at one second, after the poisoner has gone, so it must not need that
    // role to exist.
    poisoner->DestroyRole();
    Run(1.05f);
    EXPECT_EQ(Full(enemy) - Hp(enemy), 30);
}

TEST_F(Buffs, ALaterSlowDownReplacesTheEarlierAndTheirEndsRestoreTheNumbers) {
    const float speed = enemy->attribute()->FinalMoveSpeed();
    b->AddBuff(Buff::SlowDown, 0.3f, hero);
    EXPECT_NEAR(enemy->attribute()->FinalMoveSpeed(), speed * 0.7f, 1e-3);
    Run(1);
    // The later one wins although it is weaker: the factor becomes 0.9, neither staying at 0.7 nor
    // adding up to 0.6.
    b->AddBuff(Buff::SlowDown, 0.1f, hero);
    EXPECT_NEAR(enemy->attribute()->FinalMoveSpeed(), speed * 0.9f, 1e-3);
    // Now 3.95 s after the first slow-down, whose own end would have come at 3 s.
    Run(2.95f);
    EXPECT_TRUE(b->isSlowDown()) << "the later one runs its full three seconds";
    Run(0.1f);
    EXPECT_FALSE(b->isSlowDown());
    EXPECT_NEAR(enemy->attribute()->FinalMoveSpeed(), speed, 1e-3);

    const float hit = enemy->attribute()->FinalHitRate();
    b->AddBuff(Buff::Blind, 0.5f, hero);
    EXPECT_NEAR(enemy->attribute()->FinalHitRate(), hit * 0.5f, 1e-5);
    Run(3.05f);
    EXPECT_NEAR(enemy->attribute()->FinalHitRate(), hit, 1e-5);
}

TEST_F(Buffs, TheIconRowKeepsOneIconPerEffectAndFadesThemInOneAfterAnother) {
    using S = StringDefinition;
    b->AddBuff(Buff::SlowDown, 0.3f, hero);
    b->AddBuff(Buff::Poison, 10, hero);
    b->AddBuff(Buff::Blind, 0.2f, hero);
    EXPECT_EQ(Row(), (std::vector<std::string>{S::buff_string_slowDown, S::buff_string_poison,
                                               S::buff_string_blind}));
    // All three fade in again, 0.2 s apart, from nothing.
    for (size_t i = 0; i < 3; ++i) {
        engine::Node* icon = b->buffContainer->nodes[i].get();
        auto* fade = icon->GetComponent<FadeInAndOut>();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->delayDuration, 0.2f * static_cast<float>(i));
        EXPECT_TRUE(fade->state != FadeInAndOut::State::Static);
        // No scene frame has run since the icons were made, so the fades still stand at their
        // start.
        EXPECT_EQ(icon->GetComponent<engine::Image>()->color.a, 0);
    }
    // Laid out in a row, in list order.
    EXPECT_LT(b->buffContainer->nodes[0]->anchoredPosition.x,
              b->buffContainer->nodes[1]->anchoredPosition.x);
    // A renewed effect moves its icon to the end of the row.
    b->AddBuff(Buff::SlowDown, 0.3f, hero);
    EXPECT_EQ(Row(), (std::vector<std::string>{S::buff_string_poison, S::buff_string_blind,
                                               S::buff_string_slowDown}));
    // Counted without a frame in between, so the old icon has to be removed at once and not at the
    // frame's end.
    EXPECT_EQ(b->buffContainer->node()->childCount(), 3u) << "the old icon is gone";
    // Each leaves with its effect.
    Run(3.05f);
    EXPECT_TRUE(Row().empty());
}

TEST_F(Buffs, AZeroPoisonRunsItsTimeButDealsNothing) {
    // 0.5 is truncated to 0. The tick at one second then takes no health and raises no text, yet
    // the poison keeps running.
    b->AddBuff(Buff::Poison, 0.5f, hero);
    Run(1.05f);
    EXPECT_TRUE(b->bPoison());
    EXPECT_EQ(Hp(enemy), Full(enemy));
    EXPECT_EQ(Count("毒伤-0"), 0);
}

}  // namespace
