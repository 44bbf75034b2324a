// The road of a kill: the map's loop finds the fallen, the hero gains the money, pays the
// experience (which may cost a level), records the kill, and the enemy leaves an afterimage.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "data/save_controller.h"

namespace {

// Replaces the map's message, money and lesson callbacks with recorders, so a test can read what
// the player would have been shown.
class Kill : public CombatFixture {
  protected:
    void SetUp() override {
        CombatFixture::SetUp();
        a = hero->attribute();
        map->bindings.popMessage = [this](const std::string& m) { messages.push_back(m); };
        map->bindings.popTextWithMoneyIcon = [this](const std::string& t, engine::Vec2,
                                                    engine::Node*) { money.push_back(t); };
        map->bindings.openLevelReduceTeachingWindow = [this](BattleMap*, RoleController*) {
            ++lessons;
        };
    }
    // The record keeps one entry per name with a count, so the counts are added up. Two kills of
    // the same name are one entry but two kills.
    int64_t Kills() const {
        int64_t n = 0;
        for (auto& e : hero->record_killedEnemy_name_and_amount_list)
            n += e.intValue;
        return n;
    }
    RoleAttribute* a = nullptr;
    std::vector<std::string> messages, money;
    int lessons = 0;
};

TEST_F(Kill, TheFirstKillThrowsTheHeroToTheTopAndTheNextWearsItDown) {
    RoleController* first = Stand({300, 0});
    const int32_t reward = first->textItemRole->expReward;
    // Setting health to 0 does not remove the enemy by itself. The map's loop finds it during the
    // next Step and carries out the kill.
    first->attribute()->Health(0);
    Step();
    EXPECT_EQ(a->Level(), 36);
    // The hero is put at the top level with its full 8700, and the reward is then taken off that.
    EXPECT_EQ(a->Exp(), 8700 - reward);
    EXPECT_EQ(lessons, 1) << "the lesson the first time";
    EXPECT_TRUE(SaveController::hasLevelReduceTeachingDone());
    EXPECT_GT(a->Money(), 0);
    ASSERT_EQ(money.size(), 1u);
    std::string gained = "+";
    gained += std::to_string(a->Money());
    EXPECT_EQ(money[0], gained);

    // Level 36 with 50 left: the kill costs a level, and says so.
    a->exp = 50;
    RoleController* second = Stand({-300, 0});
    second->attribute()->Health(0);
    Step();
    EXPECT_EQ(a->Level(), 35);
    // The 50 left pays part of the cost and the rest comes out of level 35's full 8300. A reward
    // of 80 would leave 8300 - 30 = 8270.
    EXPECT_EQ(a->Exp(), 8300 - (reward - 50));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "等级已降至35");
    EXPECT_EQ(Kills(), 2);

    // Falling below level 1 again, now that the lesson is stored, brings the message instead.
    a->level = 1;
    a->exp = 0;
    RoleController* third = Stand({0, 300});
    third->attribute()->Health(0);
    Step();
    EXPECT_EQ(a->Level(), 36);
    // Still 1: the stored lesson keeps the window from opening a second time.
    EXPECT_EQ(lessons, 1);
    EXPECT_EQ(messages.back(), "降级失败，等级已修正至36（MAX）");
}

TEST_F(Kill, TwoFallenInOneFrameAreBothKilledInListOrder) {
    RoleController* x = Stand({300, 0});
    RoleController* y = Stand({-300, 0});
    RoleController* alive = Stand({0, 300});
    // Refs tell whether the nodes are gone without touching them.
    engine::Ref<engine::Node> xn(x->node()), yn(y->node()), xs(x->shadow);
    // A full top level can pay for both kills without losing a level, so the experience check is
    // one plain subtraction.
    a->level = 36;
    a->exp = 8700;
    x->attribute()->Health(0);
    y->attribute()->Health(0);
    const size_t ghosts = map->afterimageContainer->childCount();
    Step();
    EXPECT_FALSE(xn);
    EXPECT_FALSE(yn);
    EXPECT_FALSE(xs) << "the shadow goes with the role";
    EXPECT_EQ(map->afterimageContainer->childCount(), ghosts + 2);
    // The hero and the one enemy left standing. Removing two roles in the same pass must not skip
    // or drop a neighbour in the list.
    EXPECT_EQ(map->roles.size(), 2u);
    EXPECT_EQ(map->roles.back().get(), alive);
    EXPECT_EQ(Kills(), 2);
    EXPECT_EQ(a->Exp(), 8700 - x->textItemRole->expReward - y->textItemRole->expReward);
    EXPECT_EQ(hero->record_getMoneyAmount, a->Money());
}

// The enemy's kill is still carried out in the frame that ends the battle. The map then stops and
// no longer reports a player role.
TEST_F(Kill, AnEnemyAndTheHeroFallingTogetherLoseTheBattle) {
    RoleController* x = Stand({300, 0});
    engine::Ref<engine::Node> xn(x->node());
    x->attribute()->Health(0);
    a->Health(0);
    Step();
    EXPECT_FALSE(xn);
    EXPECT_TRUE(map->isStop());
    EXPECT_EQ(map->PlayerRole(), nullptr);
    EXPECT_FALSE(hero->node()->activeSelf()) << "the hero's node stays, inactive";
}

}  // namespace
