// The pop-ups over a role: each kind's text, colour, size and the box its position is drawn in;
// the phantom movers' flights.
#include <gtest/gtest.h>

#include <functional>

#include "combat_fixture.h"
#include "data/color_style.h"
#include "roles/phantom_slash.h"
#include "roles/role_animation.h"
#include "roles/smooth_move.h"

namespace {

using engine::Color;
using engine::Vec2;

// Pop-ups are recorded with their colour, place and size, which the base fixture's recorder drops,
// and are raised on an enemy whose box has known sides. The tests call its RoleAnimation directly,
// so nothing has to be struck for a text to appear.
class PopUps : public CombatFixture {
  protected:
    struct Pop {
        std::string text;
        Color color;
        Vec2 at;
        float size = 0;
    };
    void SetUp() override {
        CombatFixture::SetUp();
        // Has to come after the base set-up, which installs its own popText and would overwrite
        // this one. With it replaced, `texts` stays empty here and Count() finds nothing.
        map->bindings.popText = [this](const std::string& text, Color color, Vec2 at, engine::Node*,
                                       float size) {
            pops.push_back({text, color, at, size});
        };
        enemy = Stand({0, 0});
        // The sides differ so that a place scaled by the wrong one falls outside its box: 0.45 to
        // 0.55 means 45 to 55 in x but 90 to 110 in y.
        enemy->node()->sizeDelta = {100, 200};
    }
    std::vector<Pop> pops;
    RoleController* enemy = nullptr;
};

TEST_F(PopUps, EachKindHasItsTextColourSizeAndPlace) {
    using CS = ColorStyle;
    struct Case {
        std::function<void(RoleAnimation&)> pop;
        std::string text;
        Color color;
        // Negative fractions lie on the other side of the role's origin: the extra damage's -0.55
        // to -0.45 is x from -55 to -45.
        float x0, x1, y0, y1;  // in widths and heights of the role
        float size;
    } cases[] = {
        {[](RoleAnimation& a) { a.PopText_Damage(240); }, "-240", CS::red_dark, 0.45f, 0.55f, 0.45f,
         0.55f, 1},
        {[](RoleAnimation& a) { a.PopText_CriticalDamage(240); }, "-240", CS::red_rose, 0.45f,
         0.55f, 0.45f, 0.55f, 1.5f},
        {[](RoleAnimation& a) { a.PopText_PoisonDamage(30); }, "毒伤-30",
         CS::damage_text_poison.ToColor(), 0.45f, 0.55f, 0.45f, 0.55f, 1.2f},
        {[](RoleAnimation& a) { a.PopText_BleedDamage(25); }, "破伤-25",
         CS::damage_text_bleed.ToColor(), 0.45f, 0.55f, 0.45f, 0.55f, 1.2f},
        {[](RoleAnimation& a) { a.PopText_ExtraDamage(50); }, "追击-50",
         CS::damage_text_extraAttack.ToColor(), -0.55f, -0.45f, 0.45f, 0.55f, 0.9f},
        {[](RoleAnimation& a) { a.PopUnderAttackEffectText_Dodge(); }, "闪避", CS::white, 0.45f,
         0.55f, 0.45f, 0.55f, 0.9f},
        {[](RoleAnimation& a) { a.PopAttackEffectText_Blind(); }, "致盲",
         CS::attackEffect_text_blind.ToColor(), 0.45f, 0.55f, 0.2f, 0.3f, 0.8f},
        {[](RoleAnimation& a) { a.PopAttackEffectText_Poison(); }, "施毒",
         CS::attackEffect_text_poison.ToColor(), -0.55f, -0.45f, 0.2f, 0.3f, 0.8f},
        {[](RoleAnimation& a) { a.PopAttackEffectText_Bleed(); }, "破伤",
         CS::attackEffect_text_bleed.ToColor(), -0.55f, -0.45f, -0.05f, 0.05f, 0.8f},
        {[](RoleAnimation& a) { a.PopAttackEffectText_BeatOff(); }, "击退",
         CS::attackEffect_text_beatOff.ToColor(), -0.05f, 0.05f, 0.45f, 0.55f, 0.8f},
        {[](RoleAnimation& a) { a.PopText_Cure(10); }, "+10", CS::green_dark, -0.05f, 0.05f, 0.45f,
         0.55f, 1},
    };
    RoleAnimation* anim = enemy->roleAnimation();
    for (const Case& c : cases) {
        // The place is drawn anew on each call, so a single try could land inside the box by luck;
        // fifty make that unlikely.
        for (int i = 0; i < 50; ++i) {
            pops.clear();
            c.pop(*anim);
            // Stops the test here, as pops[0] below needs an entry. Clearing before the call makes
            // the size the number of pop-ups that one call raised.
            ASSERT_EQ(pops.size(), 1u) << c.text;
            const Pop& p = pops[0];
            EXPECT_EQ(p.text, c.text);
            EXPECT_EQ(p.color, c.color) << c.text;
            EXPECT_FLOAT_EQ(p.size, c.size) << c.text;
            EXPECT_GE(p.at.x, c.x0 * 100 - 1e-3f) << c.text;
            EXPECT_LE(p.at.x, c.x1 * 100 + 1e-3f) << c.text;
            EXPECT_GE(p.at.y, c.y0 * 200 - 1e-3f) << c.text;
            EXPECT_LE(p.at.y, c.y1 * 200 + 1e-3f) << c.text;
        }
    }
}

TEST_F(PopUps, BuffIconsTakeTheColourOfTheirKind) {
    std::vector<Color> colours;
    map->bindings.popBuffText = [&](const std::string& text, Color color, Vec2, engine::Node* in,
                                    float) -> engine::Node* {
        colours.push_back(color);
        return in->CreateChild(text);
    };
    RoleAnimation* anim = enemy->roleAnimation();
    // The last name belongs to none of the four kinds and is expected to fall back to black.
    for (const char* name : {"缓", "毒", "伤", "盲", "怪"})
        anim->AddText_Buff(name, 3, enemy->node());
    const std::vector<Color> expected = {ColorStyle::buff_text_slowDown.ToColor(),
                                         ColorStyle::buff_text_poison.ToColor(),
                                         ColorStyle::buff_text_bleed.ToColor(),
                                         ColorStyle::buff_text_blind.ToColor(), ColorStyle::black};
    EXPECT_EQ(colours, expected);
}

TEST_F(PopUps, AMoverArrivesOnceAtItsEndAndRemovesItself) {
    // In relative mode the mover's place is an offset from its start.
    RoleController* target = Stand({300, 100});
    struct Case {
        bool toTarget;
        Vec2 end;
    } cases[] = {{true, {300, 100}}, {false, {-200, 50}}};
    for (const Case& c : cases) {
        engine::Node* n = enemy->node()->CreateChild("Flight");
        // This reference does not keep the node alive: it reads false once the node is destroyed,
        // which the raw pointer could not tell.
        engine::Ref<engine::Node> alive(n);
        int arrived = 0;
        Vec2 arrivedAt;
        // Reads the place through `n`, so it has to run before the mover removes its node. Its
        // captures are locals of this pass, and the ticks below stay within it.
        auto onArrive = [&] {
            ++arrived;
            arrivedAt = n->anchoredPosition;
        };
        if (c.toTarget)
            n->AddComponent<SmoothMove_To_Target>()->Play({0, 0}, nullptr, target->node(), 0.1f,
                                                          onArrive);
        else
            n->AddComponent<SmoothMove_To_Position>()->Play({0, 0}, nullptr, c.end, 0.1f, onArrive);
        // Twice the flight's 0.1 s, which leaves time for a second arrival or a leftover node to
        // show.
        Tick(Frames(0.2f));
        EXPECT_EQ(arrived, 1);
        EXPECT_NEAR(arrivedAt.x, c.end.x, 1e-3);
        EXPECT_NEAR(arrivedAt.y, c.end.y, 1e-3);
        EXPECT_FALSE(alive);
    }
}

TEST_F(PopUps, AFlightWhoseTargetFellIsDroppedWithoutArriving) {
    RoleController* target = Stand({300, 0});
    engine::Node* n = enemy->node()->CreateChild("Flight");
    engine::Ref<engine::Node> alive(n);
    bool arrived = false;
    n->AddComponent<SmoothMove_To_Target>()->Play({0, 0}, nullptr, target->node(), 0.1f,
                                                  [&] { arrived = true; });
    // One frame sets the flight going, so the target falls during it and not before it starts.
    Tick();
    target->DestroyRole();
    // Long enough for the flight to have ended had its target stood, so a missing arrival comes
    // from the drop and not from stopping too early.
    Tick(Frames(0.2f));
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(alive);
}

}  // namespace
