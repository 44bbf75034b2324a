// Numbers and the backward progression, with the worked examples of the game's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../map/map_fixture.h"
#include "data/save_controller.h"
#include "data/string_definition.h"
#include "roles/role_buff.h"

namespace {

// Works on a hero's RoleAttribute by direct calls, without running frames, and catches what would
// reach the screen: messages go into a list and openings of the lesson's window are counted.
// Pop-up texts are not recorded here; a test that needs them sets its own binding.
class Attribute : public MapFixture {
  protected:
    void SetUp() override {
        MapFixture::SetUp();
        hero = Place(true, {0, 0});
        a = hero->attribute();
        map->bindings.popMessage = [this](const std::string& m) { messages.push_back(m); };
        map->bindings.openLevelReduceTeachingWindow = [this](BattleMap*, RoleController*) {
            ++lessons;
        };
    }
    int32_t Points() const {
        return a->att_jinGu + a->att_qiLi + a->att_jingZhun + a->att_lingMin + a->att_xieTiao +
               a->att_rouRen;
    }
    int32_t SkillLevels() const {
        int32_t n = 0;
        for (auto& s : a->list_skillData_with_level)
            n += s.level;
        return n;
    }
    RoleController* hero = nullptr;
    RoleAttribute* a = nullptr;
    std::vector<std::string> messages;
    int lessons = 0;
};

TEST_F(Attribute, ANewRoleStartsAtLevelOneWithAFullPoolOfHealth) {
    EXPECT_EQ(a->Level(), 1);
    EXPECT_EQ(a->Exp(), 0);
    EXPECT_EQ(a->Exp_Levelup_Need(), 300);
    EXPECT_EQ(a->Health(), a->textItemRole->health);
    EXPECT_EQ(a->MaxHealth(), a->textItemRole->health);
}

TEST_F(Attribute, ExperienceTableSteps) {
    struct Case {
        // The rows sit on both sides of where the step grows: 10 to 11 adds 200 after an average
        // of 100 a level, 20 to 21 adds 300, and 29 to 30 adds 400.
        int32_t level, need;
    } cases[] = {{1, 300},   {10, 1200}, {11, 1400}, {20, 3200},
                 {21, 3500}, {29, 5900}, {30, 6300}, {36, 8700}};
    for (auto c : cases)
        EXPECT_EQ(RoleAttribute::GetExp_LevelUpNeed(c.level), c.need) << c.level;
}

TEST_F(Attribute, TheFirstKillResetsToTheTopLevelAndTeachesOnce) {
    // From level one with no experience the loss wraps round to the top: level 36 needs 8700, and
    // 100 less is 8600. The 180 points are five for each of the 36 levels, the skill levels one
    // for each.
    a->LoseExp(100);
    EXPECT_EQ(a->Level(), 36);
    EXPECT_EQ(a->Exp(), 8600);
    EXPECT_EQ(Points(), 180);
    EXPECT_EQ(SkillLevels(), 36);
    EXPECT_EQ(a->Health(), a->MaxHealth());
    EXPECT_EQ(lessons, 1);
    EXPECT_TRUE(SaveController::hasLevelReduceTeachingDone());
    EXPECT_TRUE(messages.empty());

    // Put back to the start by hand, so that the same loss resets the level again. The lesson is
    // marked as done by now, and a message comes in its place.
    a->level = 1;
    a->exp = 0;
    a->LoseExp(100);
    EXPECT_EQ(lessons, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "降级失败，等级已修正至36（MAX）");
}

TEST_F(Attribute, AnEmptyPoolCostsALevelFivePointsAndOneSkillLevel) {
    a->LoseExp(100);  // to 36 with points and skills
    a->exp = 50;
    const int32_t points = Points(), skills = SkillLevels();
    messages.clear();
    // The pool holds 50 against a loss of 100, so the 50 still owed come out of level 35's pool of
    // 8300 and leave 8250.
    a->LoseExp(100);
    EXPECT_EQ(a->Level(), 35);
    EXPECT_EQ(a->Exp(), 8250);
    EXPECT_EQ(a->Exp_Levelup_Need(), 8300);
    EXPECT_EQ(Points(), points - 5);
    EXPECT_EQ(SkillLevels(), skills - 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "等级已降至35");
}

TEST_F(Attribute, AKillWorthSeveralPoolsLowersSeveralLevelsAndReportsOnce) {
    a->LoseExp(100);
    int changes = 0;
    // Hooked up after the first loss, so the count covers the second alone: three levels lost, one
    // report.
    a->onExpChange = [&] { ++changes; };
    a->exp = 100;
    a->LoseExp(100 + 8300 + 7900 + 10);  // this pool, 35's and 34's, and 10 of 33's
    EXPECT_EQ(a->Level(), 33);
    EXPECT_EQ(a->Exp(), 7500 - 10);
    EXPECT_EQ(changes, 1);
}

TEST_F(Attribute, LosingPointsStopsWhenNothingIsLeft) {
    a->att_qiLi = 2;
    // Two points for a loss of five: the call has to return once the attributes are empty, not go
    // on looking for the other three.
    a->LoseAttributePoint(5);
    EXPECT_EQ(Points(), 0);
    a->LoseSkillPoint(3);
    EXPECT_EQ(SkillLevels(), 0);
}

// Builds an item with one effect, its value and probability given per level. The name comes from
// the effect and owned amounts are looked up by name, so two items made for one effect would share
// a count.
std::shared_ptr<TextItem_Equip> Equip(const std::string& effect, float value, float prob,
                                      int32_t stack = 9) {
    auto e = std::make_shared<TextItem_Equip>();
    e->name = "test-" + effect;
    e->SetEffectName_1(effect);
    e->effectValue_growValue_per_level_1 = value;
    e->effectProb_growValue_per_level_1 = prob;
    e->maxStackAmount = stack;
    return e;
}

TEST_F(Attribute, EquipmentAndSkillEffectsGrowWithAmountAndLevel) {
    auto poison = Equip("施毒", 20, 0.3f);
    a->AddEquip(poison);
    a->AddEquip(poison);
    // The value counts both pieces, 20 * 2 = 40, but the probability stays at one piece's 0.3.
    EXPECT_FLOAT_EQ(a->attackEffect_poison_prob_growthRate, 0.3f);
    EXPECT_FLOAT_EQ(a->attackEffect_poison_value_growthValue, 40);

    auto skill = std::make_shared<TextItem_Skill>();
    skill->SetEffectName_1("施毒");
    skill->effectValue_1 = 10;
    // Emptying the list does not change the numbers already applied; ApplyEffect_All works them
    // out afresh. The skill gives 10 * 3 = 30, and a 70 would mean that the equipment's 40 had
    // stayed.
    a->list_equipData_with_amount.clear();
    a->list_skillData_with_level = {{skill, 3}};
    a->ApplyEffect_All();
    EXPECT_FLOAT_EQ(a->attackEffect_poison_prob_growthRate, 1);
    EXPECT_FLOAT_EQ(a->attackEffect_poison_value_growthValue, 30);
}

TEST_F(Attribute, IgnoredEffectsChangeNothing) {
    struct Case {
        const char* name;
        float value;
    } cases[] = {{"", 5}, {"生命", -5}, {"生命", 0}, {"不存在", 5}};
    for (auto c : cases) {
        a->ApplyEffet(c.name, c.value, 1);
        EXPECT_EQ(a->maxHealth_growthValue, 0) << c.name << " " << c.value;
    }
}

TEST_F(Attribute, EquipmentBeyondItsStackIsRefused) {
    auto ring = Equip("生命", 100, 1, 2);
    for (int i = 0; i < 3; ++i)
        a->AddEquip(ring);
    EXPECT_EQ(a->GetOwnedEquipAmount_By_Name(ring->name), 2);
    EXPECT_FALSE(a->CanOwnMoreEquip(*ring));
    // 100 * 2: the refused third piece must not leave its effect behind.
    EXPECT_EQ(a->maxHealth_growthValue, 200);
}

TEST_F(Attribute, RouRenReportsTheFinishedAttackAreaOnce) {
    std::vector<float> reports;
    a->onAttackAreaChange = [&](float area) { reports.push_back(area); };
    // The row is held through a shared pointer, so this role gets a copy of its own; writing to
    // the original would alter it for whoever else holds it.
    a->textItemRole = std::make_shared<TextItem_Role>(*a->textItemRole);
    a->textItemRole->attackArea = 1.0f;
    a->att_rouRen = 10;
    a->ApplyEffect_All();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], 256);
    EXPECT_FLOAT_EQ(a->FinalAttackArea(), 256);
}

TEST_F(Attribute, KnockedBackSpeedIgnoresSlowAndGrowth) {
    // Written straight into the numbers and not through a slow-down buff, so no timer of their own
    // ends them while the knock-back runs out.
    a->moveSpeed_growthRate = 0.5f;
    a->buff_slowDown_rate_growthRate = 0.5f;
    hero->buff()->AddBuff_BeatOff(2, {-100, 0});
    // 200 * 2, where 200 is the scale the ordinary speed below also uses; the factors 1.5 and 0.5
    // are left out.
    EXPECT_FLOAT_EQ(a->FinalMoveSpeed(), 400);
    EXPECT_EQ(a->beatOff_direction, (engine::Vec2{1, 0}));
    hero->buff()->Update_Buff(0.25f);
    EXPECT_FLOAT_EQ(a->FinalMoveSpeed(), 200 * a->textItemRole->moveSpeed * 1.5f * 0.5f);
}

TEST_F(Attribute, CureShowsOnlyWhatWasHealed) {
    std::vector<std::string> pops;
    int sounds = 0;
    map->bindings.popText = [&](const std::string& t, engine::Color, engine::Vec2, engine::Node*,
                                float) { pops.push_back(t); };
    map->bindings.playEffectCure = [&] { ++sounds; };
    a->Health(a->MaxHealth() - 10);
    a->Cure(50);
    EXPECT_EQ(a->Health(), a->MaxHealth());
    // The pool is already full, so nothing is healed, and neither a second text nor a second sound
    // may follow.
    a->Cure(50);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0], "+10");
    EXPECT_EQ(sounds, 1);
}

TEST_F(Attribute, MoneyFromAKillGrowsWithTheBonusAndIsRecorded) {
    TextItem_Role row;
    // Equal bounds take the chance out of the amount. With the bonus it is 10 * 1.25 = 12.5, paid
    // as 12.
    row.spoilMoneyAmount_min = row.spoilMoneyAmount_max = 10;
    a->moreMoney_rate_growthRate = 0.25f;
    EXPECT_EQ(a->KillEnemy_And_ObtainMoney(row), 12);
    EXPECT_EQ(a->Money(), 12);
    EXPECT_EQ(hero->RecordValue_GetMoney(), 12);
    // This sets the money and does not add to it, which would leave 7; a negative amount ends up
    // as 0.
    a->Money(-5);
    EXPECT_EQ(a->Money(), 0);
}

}  // namespace

namespace {

// The line of a book of "同时攻击敌人数" promises exactly the enemies the hero gets: at levels 5
// to 7 of a 0.125-per-level book the value is 0.625 to 0.875, which gives none.
TEST_F(Attribute, TheExtraTargetsLineSaysWhatTheHeroGets) {
    const std::string& name = StringDefinition::effect_string_tongShiGongJiDiRenShu;
    for (int32_t level = 1; level <= 24; ++level) {
        a->attackEnemyAmount_one_attackCycle_growthValue = 0;
        // The whole value goes in here, while the description takes the level and the 0.125 apart,
        // so both have to cut fractions the same way. 0.125 is exact in binary: level 8 makes
        // exactly 1, with no rounding to blur the step.
        a->ApplyEffet(name, 0.125f * static_cast<float>(level), 1);
        const int32_t gets = a->attackEnemyAmount_one_attackCycle_growthValue;
        const std::string line =
            StringDefinition::GetEffectDescription_By_Name_Level_Value_Prob(name, level, 0.125f, 0);
        const std::string says =
            gets == 0 ? std::string() : "每次攻击可多伤害" + std::to_string(gets) + "名敌人";
        EXPECT_EQ(line, says) << "level " << level;
    }
}

}  // namespace
