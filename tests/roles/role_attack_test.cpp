// The basic attack: the cycle's timer, the targets it picks and their order, the strikes queued
// a tenth of a second apart, the slash phantom and strikes whose ends fell while it flew.
#include <gtest/gtest.h>

#include <cmath>

#include "combat_fixture.h"
#include "engine/core/random.h"
#include "engine/render/trail.h"
#include "kit/anim/delay_execute.h"
#include "roles/phantom_slash.h"

namespace {

using engine::Vec2;

class Attack : public CombatFixture {
  protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Sure(hero);
        gap = hero->attribute()->AttackGap();
        reach = hero->attribute()->FinalAttackArea();
    }
    float gap = 0, reach = 0;
};

TEST_F(Attack, TheTimerWaitsAtTheGapAndStrikesOnTheFirstFrameATargetEnters) {
    RoleController* enemy = Stand({reach * 3, 0});
    RoleAttack* atk = hero->attack();
    Tick(Frames(3 * gap));
    // Long past one gap: it holds at the gap plus at most one frame, and has struck nothing.
    EXPECT_GE(atk->timeCount_attack, gap);
    EXPECT_LT(atk->timeCount_attack, gap + kDt + 1e-5f);
    EXPECT_EQ(Hp(enemy), Full(enemy));

    enemy->position({reach / 2, 0});
    Tick();
    EXPECT_LT(atk->timeCount_attack, kDt + 1e-5f) << "the cycle was spent on the frame it entered";
    Tick(4);  // the phantom's flight
    EXPECT_EQ(Hp(enemy), Full(enemy) - hero->attribute()->FinalAttack());
    // One strike for a long wait: the next comes a whole gap later.
    Tick(Frames(gap) - 8);
    EXPECT_EQ(Hp(enemy), Full(enemy) - hero->attribute()->FinalAttack());
    Tick(8);
    EXPECT_EQ(Hp(enemy), Full(enemy) - 2 * hero->attribute()->FinalAttack());
}

TEST_F(Attack, NearestFirstOneTenthApartUpToTheLimit) {
    hero->attribute()->attackEnemyAmount_one_attackCycle_growthValue =
        2 - hero->attribute()->MaxTargetAmount_OneAttack();  // two per cycle
    // In list order: middle, nearest, farthest.
    RoleController* middle = Stand({-reach * 0.6f, 0});
    RoleController* nearest = Stand({reach * 0.3f, 0});
    RoleController* farthest = Stand({reach * 0.9f, 0});
    hero->attack()->timeCount_attack = gap;  // the cycle is due
    const int32_t blow = hero->attribute()->FinalAttack();
    Tick(5);
    EXPECT_EQ(Hp(nearest), Full(nearest) - blow);
    EXPECT_EQ(Hp(middle), Full(middle));
    Tick(Frames(0.1f));
    EXPECT_EQ(Hp(middle), Full(middle) - blow);
    Tick(Frames(0.5f));
    EXPECT_EQ(Hp(farthest), Full(farthest)) << "beyond the limit";
}

TEST_F(Attack, EqualDistancesKeepTheListOrder) {
    RoleController* first = Stand({reach * 0.5f, 0});
    RoleController* second = Stand({-reach * 0.5f, 0});
    hero->attribute()->attackEnemyAmount_one_attackCycle_growthValue =
        1 - hero->attribute()->MaxTargetAmount_OneAttack();
    hero->attack()->timeCount_attack = gap;
    Tick(5);
    EXPECT_LT(Hp(first), Full(first));
    EXPECT_EQ(Hp(second), Full(second));
}

TEST_F(Attack, OnlyOpponentsThatCanBeStruckAreTargets) {
    struct Case {
        const char* what;
        void (*make)(RoleController&);
    } cases[] = {
        {"vanished", [](RoleController& r) { r.bInState_disappear = true; }},
        {"popping out", [](RoleController& r) { r.bInState_bornPopOut = true; }},
        {"outside the map", [](RoleController& r) { r.bInState_inMap = false; }},
    };
    for (const Case& c : cases) {
        RoleController* r = Stand({reach * 0.5f, 0});
        c.make(*r);
        hero->attack()->timeCount_attack = gap;
        // The map's loop would put an outsider back in; ask the cycle directly.
        EXPECT_FALSE(hero->attack()->Attack(map->roles)) << c.what;
        r->DestroyRole();
    }
    // Allies are never struck: an enemy in another enemy's reach is left alone.
    RoleController* a = Stand({2000, 0});
    RoleController* b = Stand({2000 + reach * 0.2f, 0});
    a->attack()->timeCount_attack = a->attribute()->AttackGap();
    EXPECT_FALSE(a->attack()->Attack(map->roles));
    EXPECT_EQ(Hp(b), Full(b));
}

// An enemy looks at the hero alone before it scans the list: over random crowds, its cycle finds
// a target exactly when a scan of the whole list would.
TEST_F(Attack, AnEnemysShortCutAgreesWithTheListScan) {
    std::vector<RoleController*> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(
            Stand({engine::Random::Range(-300.f, 300.f), engine::Random::Range(-200.f, 200.f)}));
    int found = 0;
    for (int round = 0; round < 20; ++round) {
        hero->position(
            {engine::Random::Range(-250.f, 250.f), engine::Random::Range(-150.f, 150.f)});
        hero->bInState_disappear = round % 5 == 4;
        for (RoleController* e : crowd) {
            bool scan = false;
            for (auto& r : map->roles)
                scan = scan || (r && r->isPlayer() && !r->bInState_disappear &&
                                e->isTargetInMyAttackArea(r->basisPosition()));
            EXPECT_EQ(e->attack()->Attack(map->roles), scan);
            found += scan;
        }
    }
    EXPECT_GT(found, 20) << "the crowd should reach the hero now and then";
}

// In reach, an enemy strikes the hero once for each time the list it is given holds the hero,
// as a scan of that list would: never when the list leaves the hero out.
TEST_F(Attack, AnEnemyInReachStrikesTheHeroAsTheListHoldsIt) {
    RoleController* enemy = Stand({reach * 0.2f, 0});
    Stand({reach * 0.3f, 0});  // an ally in reach is no target
    auto* runner = enemy->node()->GetComponent<DelayExecute>();
    ASSERT_TRUE(runner);
    enemy->attribute()->attackEnemyAmount_one_attackCycle_growthValue =
        3 - enemy->attribute()->MaxTargetAmount_OneAttack();
    std::vector<engine::Ref<RoleController>> withoutHero, twice;
    for (auto& r : map->roles)
        if (r.get() != hero) withoutHero.push_back(r);
    twice = map->roles;
    twice.emplace_back(hero);
    struct Case {
        const char* what;
        const std::vector<engine::Ref<RoleController>>* list;
        bool found;
        size_t strikes;
    } cases[] = {
        {"the roster", &map->roles, true, 1},
        {"the roster without the hero", &withoutHero, false, 0},
        {"the hero listed twice", &twice, true, 2},
    };
    for (const Case& c : cases) {
        runner->actions.clear();
        EXPECT_EQ(enemy->attack()->Attack(*c.list), c.found) << c.what;
        EXPECT_EQ(runner->actions.size(), c.strikes) << c.what;
    }
}

TEST_F(Attack, ACycleWithTargetsButNoStrikesAllowedIsStillSpent) {
    Stand({reach * 0.5f, 0});
    hero->attribute()->attackEnemyAmount_one_attackCycle_growthValue =
        -hero->attribute()->MaxTargetAmount_OneAttack();
    EXPECT_TRUE(hero->attack()->Attack(map->roles));
    EXPECT_TRUE(hero->node()->GetComponent<DelayExecute>()->actions.empty());
}

TEST_F(Attack, TheSnapshotIsTakenWhenTheSlashArrives) {
    RoleController* enemy = Stand({reach * 0.5f, 0});
    hero->attack()->timeCount_attack = gap;
    Tick();  // queued and set off
    hero->attribute()->attack_growthValue += 300;
    Tick(4);
    EXPECT_EQ(Hp(enemy), Full(enemy) - hero->attribute()->FinalAttack());
}

TEST_F(Attack, AStrikeIsDroppedWhenItsAttackerOrTargetFallsInFlight) {
    // The attacker: an enemy whose slash is on its way when its node goes.
    RoleController* enemy = Stand({reach * 0.3f, 0});
    Sure(enemy);
    enemy->attack()->timeCount_attack = enemy->attribute()->AttackGap();
    hero->attack()->timeCount_attack = -100;  // the hero holds still
    Tick();
    enemy->DestroyRole();
    Tick(10);
    EXPECT_EQ(Hp(hero), Full(hero));

    // The target: the second of two queued strikes finds its target gone.
    RoleController* a = Stand({reach * 0.2f, 0});
    RoleController* b = Stand({reach * 0.4f, 0});
    hero->attack()->timeCount_attack = gap;
    Tick(2);
    engine::Ref<RoleController> gone(b);
    b->DestroyRole();
    Tick(Frames(0.3f));
    EXPECT_FALSE(gone);
    EXPECT_LT(Hp(a), Full(a));
}

TEST_F(Attack, TheSlashLookAndItsTurn) {
    RoleController* enemy = Stand({0, reach * 0.4f});  // straight above the hero
    Sure(enemy);
    // Only the strikes the test makes: neither cycle comes round.
    hero->attack()->timeCount_attack = enemy->attack()->timeCount_attack = -1000;
    struct Case {
        RoleController* attacker;
        bool wind;
        size_t look;
        float turn;  // about z, degrees; a slash drawn pointing up points along the attack
    } cases[] = {
        {hero, false, 0, 0},     // hero, upwards: no turn
        {enemy, false, 1, 180},  // enemy, downwards
        {hero, true, 2, 0},      // the wind look is never turned
    };
    for (const Case& c : cases) {
        BaseNode::ClearChildrenImmediate(map->attackAnimContainer.get());
        c.attacker->attribute()->list_slashAnim_changeTo.clear();
        if (c.wind)
            c.attacker->attribute()->list_slashAnim_changeTo.push_back(
                RoleAttack::Slash_Anim_Index::Wind);
        if (!c.wind && c.attacker == hero) hero->node()->localEulerAngles = {};
        RoleController* target = c.attacker == hero ? enemy : hero;
        if (c.attacker == hero) enemy->position({0, reach * 0.4f});
        c.attacker->attack()->Attack(target);
        Tick(4);
        ASSERT_EQ(map->attackAnimContainer->childCount(), 1u) << c.look;
        engine::Node* slash = map->attackAnimContainer->GetChild(0);
        EXPECT_NE(slash->name().find(c.look == 0   ? "Hero"
                                     : c.look == 1 ? "Enemy"
                                                   : "Wind"),
                  std::string::npos)
            << slash->name();
        const float z = std::fmod(slash->localEulerAngles.z + 360, 360.f);
        EXPECT_NEAR(std::min(z, 360 - z), std::min(c.turn, 360 - c.turn), 0.5f) << c.look;
        EXPECT_EQ(slash->anchoredPosition, target->position());
        Tick(Frames(0.5f));
        EXPECT_EQ(map->attackAnimContainer->childCount(), 0u) << "a slash removes itself";
    }
}

TEST_F(Attack, TheHerosPhantomTrailsRedAndAnEnemysKeepsItsInk) {
    RoleController* enemy = Stand({reach * 0.4f, 0});
    engine::Node* mine = hero->node()->GetComponent<Phantom_Slash>()->Play(
        0, hero->node(), enemy->node(), nullptr, true);
    engine::Node* theirs = enemy->node()->GetComponent<Phantom_Slash>()->Play(
        1, enemy->node(), hero->node(), nullptr, true);
    ASSERT_TRUE(mine && theirs);
    const engine::Color red = mine->GetComponent<engine::Trail>()->startColor;
    const engine::Color ink = theirs->GetComponent<engine::Trail>()->startColor;
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
    EXPECT_LT(ink.r, 0.5f);
}

TEST(AnimationTools, ValueDecay) {
    EXPECT_FLOAT_EQ(AnimationTools::ValueDecay(16, 2), 8);
    EXPECT_FLOAT_EQ(AnimationTools::ValueDecay(-16, 10), -16);
    EXPECT_FLOAT_EQ(AnimationTools::ValueDecay(0, 5), 0);
}

}  // namespace
