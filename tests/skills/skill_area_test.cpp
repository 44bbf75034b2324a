// The attack area on its own: how often it checks, and that the map's grid finds exactly the
// roles a walk over the whole target list finds, in the same order.
#include <gtest/gtest.h>

#include "data/string_definition.h"
#include "engine/core/random.h"
#include "skill_fixture.h"

namespace {

class SkillArea : public SkillFixture {
  protected:
    // A copy of the ellipse or corridor template that 飞龙剑 or 虎涧行 use.
    SkillAttackAreaController_Base* MakeArea(bool rect) {
        engine::Node* module =
            rect ? hero->skillTemplate_huJianXing.get() : hero->skillTemplate_feiLongJian.get();
        auto* skill = module->GetComponent<Skill_Base>();
        engine::Node* n = BaseNode::CloneNode(skill->skillAttackAreaTemplate.get(),
                                              map->skillAttackAreaContainer.get());
        return n->GetComponent<SkillAttackAreaController_Base>();
    }
};

TEST_F(SkillArea, ChecksOnceWhenItsWarningEndsAndAgainEveryGapWhileItChecks) {
    struct Case {
        float dt, checkDuration;
        int checks;
    } cases[] = {
        {1.f / 120, 0, 1},  // the default: once, gone in the same frame
        {0.125f, 0, 2},     // a long frame passes the gap too
        {0.125f, 0.5f, 5},  // end, then each of four frames
    };
    for (const Case& c : cases) {
        SkillAttackAreaController_Base* a = MakeArea(false);
        a->node()->anchoredPosition = Feet(hero);
        int checks = 0;
        SkillAttackArea_Params p;
        p.scaleDuration = 0.5f;
        p.checkAttackDuration = c.checkDuration;
        p.attackRoles = {engine::Ref<RoleController>(hero)};
        p.attackFunc = [&checks](RoleController*) { ++checks; };
        a->Init(p);
        engine::Ref<engine::Node> alive(a->node());
        for (int i = 0; i < 1000 && alive; ++i)
            a->Update_AttackArea(c.dt);
        EXPECT_FALSE(alive);
        EXPECT_EQ(checks, c.checks) << c.dt << " " << c.checkDuration;
    }
}

TEST_F(SkillArea, TheGridFindsWhatTheListWalkFinds) {
    engine::Random::InitState(5);
    for (int i = 0; i < 80; ++i)
        Target({engine::Random::Range(-1200.f, 1200.f), engine::Random::Range(-900.f, 900.f)});
    Tick();
    for (bool rect : {false, true})
        for (float turn : {0.f, 33.f, -120.f}) {
            std::vector<RoleController*> hit[2];
            for (int g = 0; g < 2; ++g) {
                SkillAttackAreaController_Base* a = MakeArea(rect);
                a->node()->anchoredPosition = {-150, 80};
                a->node()->localEulerAngles.z = turn;
                a->map = g ? map : nullptr;
                SkillAttackArea_Params p;
                p.areaSize = {1400, 500};
                p.attackRoles = map->RoleArray();
                p.attackFunc = [&hit, g](RoleController* r) { hit[g].push_back(r); };
                a->Init(p);
                a->CheckAttack();
                a->DestroyAttackArea();
            }
            EXPECT_GT(hit[0].size(), 3u);
            EXPECT_LT(hit[0].size(), map->roles.size());
            EXPECT_EQ(hit[0], hit[1]) << rect << " " << turn;
        }
}

TEST_F(SkillArea, RolesMadeAfterTheAreaAreNeverHit) {
    SkillAttackAreaController_Base* a = MakeArea(false);
    a->node()->anchoredPosition = Feet(hero);
    a->map = map;
    std::vector<RoleController*> hit;
    SkillAttackArea_Params p;
    p.attackRoles = map->RoleArray();
    p.attackFunc = [&hit](RoleController* r) { hit.push_back(r); };
    a->Init(p);
    RoleController* late = Target(Feet(hero) + Vec2{50, 0});
    RoleController* walker = map->roles.front().get();  // the hero, already listed
    Tick();
    a->CheckAttack();
    EXPECT_EQ(hit, std::vector<RoleController*>{walker});
    (void)late;
}

}  // namespace
