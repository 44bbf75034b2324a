// The damage intake: the order of its rolls (dodge, critical and its avoidance), the effects a
// strike carries, knock-back and who cannot be knocked back, the extra attack and the records.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "combat_fixture.h"

namespace {

using engine::Vec2;

class Intake : public CombatFixture {
  protected:
    void SetUp() override {
        CombatFixture::SetUp();
        enemy = Stand({300, 0});
        target = enemy->attribute();
        target->dodge_growthRate = -target->textItemRole->dodge;  // dodge 0 unless a case sets it
    }
    // A strike of 100 that always hits (hit rate 2) and is never critical.
    static RoleParams_Attack Plain() {
        RoleParams_Attack p;
        p.attack = 100;
        p.hit_rate = 2;
        p.critical = -1;
        return p;
    }
    // Deals `n` strikes at full health each time; the share of each outcome.
    struct Shares {
        double dodged = 0, critical = 0;
    };
    Shares Strike(const RoleParams_Attack& p, int n) {
        Shares s;
        for (int i = 0; i < n; ++i) {
            target->Health(target->MaxHealth());
            const int64_t dodges = enemy->record_dodgeTimes;
            enemy->UnderAttack(p, hero);
            const int32_t lost = target->MaxHealth() - target->Health();
            s.dodged += enemy->record_dodgeTimes > dodges;
            s.critical += lost == 2 * p.attack;
        }
        s.dodged /= n;
        s.critical /= n;
        return s;
    }
    RoleController* enemy = nullptr;
    RoleAttribute* target = nullptr;
};

TEST_F(Intake, DodgeCriticalAndAvoidCriticalOdds) {
    struct Case {
        const char* what;
        float hitRate, dodge, blind, critical, avoid;
        double dodged, critical_;  // expected shares
    } cases[] = {
        {"a sure hit", 2, 0, 0, -1, 0, 0, 0},
        {"hit rate 0: always dodged", 0, 0, 0, 1, 0, 1, 0},
        {"hit rate 1 against dodge 0.2", 1, 0.2f, 0, -1, 0, 0.2, 0},
        {"a blinded attacker (0.5) against dodge 0.2", 1, 0.2f, 0.5f, -1, 0, 0.7, 0},
        {"critical 1, no avoidance", 2, 0, 0, 1, 0, 0, 1},
        {"critical 1 against avoid 1: all but a roll of exactly 1 cancelled", 2, 0, 0, 1, 1, 0, 0},
        {"critical 1 against avoid 0.25", 2, 0, 0, 1, 0.25f, 0, 0.75},
        {"critical 0.4 against avoid 0.5", 2, 0, 0, 0.4f, 0.5f, 0, 0.2},
    };
    for (const Case& c : cases) {
        target->dodge_growthRate = c.dodge - target->textItemRole->dodge;
        target->avoidCritical_growthRate = c.avoid;
        RoleParams_Attack p = Plain();
        p.hit_rate = c.hitRate * (1 - c.blind);  // as FinalHitRate gives it
        p.critical = c.critical;
        const int64_t crits = hero->record_criticalTimes;
        const Shares s = Strike(p, 4000);
        EXPECT_NEAR(s.dodged, c.dodged, 0.025) << c.what;
        EXPECT_NEAR(s.critical, c.critical_, 0.025) << c.what;
        EXPECT_NEAR(static_cast<double>(hero->record_criticalTimes - crits) / 4000, c.critical_,
                    0.025)
            << c.what << ": the attacker's record";
    }
}

TEST_F(Intake, AHitAndADodgeAreRecordedOnBothSides) {
    enemy->UnderAttack(Plain(), hero);
    EXPECT_EQ(Hp(enemy), Full(enemy) - 100);
    EXPECT_EQ(enemy->record_sufferDamage, 100);
    EXPECT_EQ(hero->record_totalDamage, 100);
    EXPECT_EQ(Count("-100"), 1);
    RoleParams_Attack miss = Plain();
    miss.hit_rate = 0;
    enemy->UnderAttack(miss, hero);
    EXPECT_EQ(enemy->record_dodgeTimes, 1);
    EXPECT_EQ(enemy->record_sufferDamage, 100);
    EXPECT_EQ(Count("闪避"), 1);
}

TEST_F(Intake, TheExtraAttackFollowsADodgeAndCarriesACriticalsDoubling) {
    // Dodge chance 0.5: half the strikes are dodged; the extra attack rolls against the same
    // chance after either. A critical doubles both the blow and the extra attack's base.
    RoleParams_Attack p = Plain();
    p.hit_rate = 0.5f;
    p.critical = 1;
    p.extraAttack_DamageRate = 0.5f;
    std::set<int32_t> losses;
    for (int i = 0; i < 400; ++i) {
        target->Health(target->MaxHealth());
        enemy->UnderAttack(p, hero);
        losses.insert(target->MaxHealth() - target->Health());
    }
    // Dodged alone, dodged then 50, critical 200 alone, critical 200 then 100.
    EXPECT_EQ(losses, (std::set<int32_t>{0, 50, 200, 300}));
    EXPECT_GT(Count("追击-50"), 0);
    EXPECT_GT(Count("追击-100"), 0);

    // With dodge chance 0 the extra attack needs a roll of exactly 0: practically never.
    p.hit_rate = 1;
    target->Health(target->MaxHealth());
    texts.clear();
    for (int i = 0; i < 200; ++i)
        enemy->UnderAttack(p, hero);
    EXPECT_EQ(Count("追击-100"), 0);
}

TEST_F(Intake, TheExtraAttackCountsInBothRecords) {
    RoleParams_Attack p = Plain();
    p.hit_rate = 0;  // always dodged, so the extra attack always follows
    p.extraAttack_DamageRate = 0.5f;
    enemy->UnderAttack(p, hero);
    EXPECT_EQ(Hp(enemy), Full(enemy) - 50);
    EXPECT_EQ(enemy->record_sufferDamage, 50);
    EXPECT_EQ(hero->record_totalDamage, 50);
}

TEST_F(Intake, AGoneAttackerSkipsOnlyItsOwnRecords) {
    RoleController* other = Stand({-300, 0});
    engine::Ref<RoleController> gone(other);
    other->DestroyRole();
    RoleParams_Attack p = Plain();
    p.critical = 1;
    enemy->UnderAttack(p, gone.get());
    EXPECT_EQ(Hp(enemy), Full(enemy) - 200);
    EXPECT_EQ(enemy->record_sufferDamage, 200);
}

TEST_F(Intake, EffectsStartByTheirChancesAndPoisonAndBleedAlwaysSayTheirWord) {
    RoleParams_Attack p = Plain();
    p.poison_prob = 0.3f;
    p.poison_value = 30;
    int poisoned = 0;
    for (int i = 0; i < 2000; ++i) {
        enemy->buff()->poisonDuration = 0;
        enemy->UnderAttack(p, hero);
        target->Health(target->MaxHealth());
        poisoned += enemy->buff()->bPoison();
    }
    EXPECT_EQ(Count("施毒"), 2000) << "shown on every strike that is not dodged";
    EXPECT_NEAR(poisoned / 2000.0, 0.3, 0.03);
    EXPECT_EQ(enemy->buff()->poisonAttacker.get(), hero);

    // Sure chances: each effect starts with its value.
    RoleParams_Attack all = Plain();
    all.slowDown_prop = all.blind_prob = all.bleed_prob = 1;
    all.slowDown_rate = 0.3f;
    all.blind_rate = 0.5f;
    all.bleed_value = 25;
    enemy->UnderAttack(all, hero);
    RoleBuff* b = enemy->buff();
    EXPECT_TRUE(b->isSlowDown() && b->bBlind() && b->bBleed());
    EXPECT_FLOAT_EQ(target->buff_slowDown_rate_growthRate, 0.3f);
    EXPECT_FLOAT_EQ(target->buff_blind_rate_growthRate, 0.5f);
    EXPECT_EQ(b->bleedLostHealthValue, 25);
    EXPECT_EQ(Count("破伤"), 1);
    EXPECT_EQ(Count("致盲"), 0) << "blinding shows only its icon";
}

TEST_F(Intake, AKnockBackPushesAwayFromTheAttackerForAFifthOfASecond) {
    RoleParams_Attack p = Plain();
    p.beatOff_rate = 1.5f;
    p.attacker_position = enemy->position() - Vec2{100, 0};
    const Vec2 from = enemy->position();
    enemy->UnderAttack(p, hero);
    EXPECT_EQ(Count("击退"), 1);
    EXPECT_TRUE(enemy->bInState_beatOff());
    int frames = 0;
    while (enemy->bInState_beatOff() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, Frames(0.2f), 1);
    // 200 × 1.5 × 0.2 = 60 units by the time it ends, less what the body's damping takes (it
    // then glides to a stop, as a role given no new velocity does).
    Step();
    const Vec2 moved = enemy->position() - from;
    EXPECT_GT(moved.x, 50);
    EXPECT_LT(moved.x, 64);
    EXPECT_NEAR(moved.y, 0, 1);
    EXPECT_EQ(target->beatOff_direction, (Vec2{0, 0}));
}

TEST_F(Intake, WhoCannotBeKnockedBack) {
    struct Case {
        const char* what;
        void (*make)(RoleController&);
    } cases[] = {
        {"already knocked back", [](RoleController& r) { r.buff()->beatOffDuration = 0.1f; }},
        {"charging", [](RoleController& r) { r.bInState_chargeUp = true; }},
        {"sprinting", [](RoleController& r) { r.bInState_sprint = true; }},
        {"popping out", [](RoleController& r) { r.bInState_bornPopOut = true; }},
        {"outside the map", [](RoleController& r) { r.bInState_inMap = false; }},
    };
    for (const Case& c : cases) {
        RoleController* r = Stand({0, 300});
        c.make(*r);
        const float before = r->buff()->beatOffDuration;
        RoleParams_Attack p = Plain();
        p.beatOff_rate = 2;
        texts.clear();
        r->UnderAttack(p, hero);
        EXPECT_EQ(r->buff()->beatOffDuration, before) << c.what;
        EXPECT_EQ(Count("击退"), 0) << c.what;
        EXPECT_EQ(r->attribute()->beatOff_moveSpeed_rate_growthRate, 0) << c.what;
        r->DestroyRole();
    }
}

TEST_F(Intake, AKnockBackFromTheRolesOwnPlaceLeavesItStanding) {
    RoleParams_Attack p = Plain();
    p.beatOff_rate = 2;
    p.attacker_position = enemy->position();
    enemy->UnderAttack(p, hero);
    EXPECT_TRUE(enemy->bInState_beatOff());
    EXPECT_EQ(target->beatOff_direction, (Vec2{0, 0}));
}

}  // namespace
