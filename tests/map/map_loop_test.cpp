// The battle loop: deaths and kills, the order of a frame, pause, stop and steering.
#include <algorithm>

#include "engine/text/text.h"
#include "map_fixture.h"

namespace {

using engine::Vec2;

// Checks what the battle loop does to the roles, the view and the money line. Health or position
// is set directly on placed roles, then Step runs the physics and the map's loop, or scene.Tick a
// whole frame; pausing, steering and the refusal of a second hero act at once and are checked
// without one. The hero is placed first and so heads the list of roles.
class MapLoop : public MapFixture {};

TEST_F(MapLoop, ARoleAtZeroHealthIsKilledOnceAndTheHeroIsRewarded) {
    RoleController* hero = Place(true, {0, 0});
    RoleController* dead = Place(false, {400, 0});
    RoleController* alive = Place(false, {-400, 0});
    // Refs turn empty when their nodes are destroyed, which the raw pointers cannot tell.
    engine::Ref<engine::Node> deadNode(dead->node()), deadShadow(dead->shadow);
    // Copied by value, because the dead role must not be read after the step.
    const TextItem_Role row = *dead->textItemRole;
    dead->attribute()->Health(0);
    // The smallest whole health above zero, so only the role at zero may fall.
    alive->attribute()->Health(1);
    Step();
    EXPECT_FALSE(deadNode);
    EXPECT_FALSE(deadShadow);
    ASSERT_EQ(map->roles.size(), 2u);
    // The list closes up behind the dead role: the survivor moves from index 2 to 1.
    EXPECT_EQ(map->roles[1].get(), alive);
    const RoleAttribute* a = hero->attribute();
    EXPECT_GE(a->Money(), row.spoilMoneyAmount_min);
    EXPECT_LE(a->Money(), row.spoilMoneyAmount_max);
    // The first kill empties the level-1 pool: the hero is reset to the top level.
    EXPECT_EQ(a->Level(), 36);
    ASSERT_EQ(hero->record_killedEnemy_name_and_amount_list.size(), 1u);
    EXPECT_EQ(hero->record_killedEnemy_name_and_amount_list[0].stringValue, row.name);
    EXPECT_EQ(map->afterimageContainer->childCount(), 1);
}

TEST_F(MapLoop, HeroAndEnemyDyingTogetherLoseTheBattleWithoutReward) {
    RoleController* hero = Place(true, {0, 0});
    RoleController* enemy = Place(false, {300, 0});
    bool lost = false;
    // lost starts out false, so the test also fails if no result window is asked for.
    map->bindings.openGameResultWindow = [&](BattleMap*, RoleController*, bool win) {
        lost = !win;
    };
    engine::Ref<engine::Node> heroNode(hero->node()), enemyNode(enemy->node());
    enemy->attribute()->Health(0);
    hero->attribute()->Health(0);
    Step();
    EXPECT_FALSE(enemyNode);
    // Unlike the enemy, the fallen hero is hidden and not destroyed. This has to be an ASSERT,
    // since the lines below still read him.
    ASSERT_TRUE(heroNode);
    EXPECT_FALSE(heroNode->activeSelf());
    EXPECT_EQ(hero->attribute()->Money(), 0);
    EXPECT_TRUE(hero->record_killedEnemy_name_and_amount_list.empty());
    EXPECT_EQ(map->PlayerRole(), nullptr);
    EXPECT_TRUE(map->isStop());
    EXPECT_TRUE(map->course.bGameOver);
    EXPECT_TRUE(lost);
}

TEST_F(MapLoop, TheViewIsPlacedAfterTheRolesMovedAndWereKeptInside) {
    RoleController* hero = Place(true, {0, 0});
    map->SetMapScale(0.8f);
    // This first step marks the hero as having entered the map; the limit at the edge is checked
    // only after that.
    Step();
    ASSERT_TRUE(hero->hasTotallyEnterIntoMap_And_LimitInMap());
    const float edge = map->MapSize().x / 2 - hero->Width() / 2;
    hero->position({edge + 300, 0});
    Step();
    EXPECT_FLOAT_EQ(hero->position().x, edge);
    // The view follows the corrected position. Had it been placed before the hero was pulled back,
    // it would be off by 300 * 0.8 = 240.
    EXPECT_NEAR(map->node()->anchoredPosition.x, -edge * 0.8f, 1e-3);
}

TEST_F(MapLoop, PauseAndStopPutRolesToSleepAndAStoppedMapIgnoresPauses) {
    RoleController* hero = Place(true, {0, 0});
    RoleController* enemy = Place(false, {600, 0});
    map->isPause(true);
    EXPECT_TRUE(enemy->bMapPaused);
    EXPECT_FALSE(enemy->Can_Move());
    EXPECT_TRUE(enemy->body()->IsSleeping());
    // A paused map's tick does nothing: no spawner time, no movement.
    scene.Tick(kDt);
    EXPECT_EQ(map->spawner.timeCount_generateEnemy_once, 0);
    map->isPause(false);
    EXPECT_FALSE(enemy->bMapPaused);

    // Once stopped, lifting a pause must not wake anyone, so both roles are still asleep after the
    // pair of calls.
    map->isStop(true);
    map->isPause(true);
    map->isPause(false);
    for (auto* r : {hero, enemy}) {
        EXPECT_TRUE(r->bMapPaused);
        EXPECT_TRUE(r->body()->IsSleeping());
    }
}

TEST_F(MapLoop, SteeringMovesTheHeroAtItsSpeedOnlyWhenAllowed) {
    RoleController* hero = Place(true, {0, 0});
    const float speed = hero->attribute()->FinalMoveSpeed();
    // The directions have length 1 or 0, so the diagonal is no faster than the straight ones. The
    // zero comes last and leaves the hero at rest, so that any effect of the disabled keyboard
    // below would show.
    struct Case {
        Vec2 direction;
    } cases[] = {{{0, 1}}, {{-1, 0}}, {{0.70710678f, 0.70710678f}}, {{0, 0}}};
    for (auto c : cases) {
        map->KeyBoardInputDirection(c.direction);
        EXPECT_NEAR(Velocity(hero).x, c.direction.x * speed, 1e-3);
        EXPECT_NEAR(Velocity(hero).y, c.direction.y * speed, 1e-3);
    }
    // The switch is static and outlives the test, so it is put back before anything is checked.
    MapController::enableKeyBoardInput = false;
    map->KeyBoardInputDirection({1, 0});
    MapController::enableKeyBoardInput = true;
    EXPECT_EQ(Velocity(hero), (Vec2{0, 0}));
    map->OnJoystickCallback({1, 0});
    EXPECT_NEAR(Velocity(hero).x, speed, 1e-3);
}

TEST_F(MapLoop, MoneyComingInSwellsTheMoneyLineOnceAndItSettles) {
    RoleController* hero = Place(true, {0, 0});
    engine::Node* label = map->course.moneyLabel->node();
    hero->attribute()->Money(120);
    map->OnMoneyChange();
    EXPECT_EQ(map->course.moneyLabel->text, "120");
    // Starts at the resting scale and keeps the peak over half a second. The peak is sampled frame
    // by frame, hence the tolerance around 1.25.
    float largest = 1;
    for (int i = 0; i < 60; ++i) {
        scene.Tick(kDt);
        largest = std::max(largest, label->localScale.x);
    }
    EXPECT_NEAR(largest, 1.25f, 0.02f);
    EXPECT_FLOAT_EQ(label->localScale.x, 1) << "the swell did not settle";
    // Spending swells nothing.
    hero->attribute()->Money(20);
    map->OnMoneyChange();
    scene.Tick(0.1f);
    EXPECT_FLOAT_EQ(label->localScale.x, 1);
}

TEST_F(MapLoop, ASecondHeroIsRefused) {
    RoleController* hero = Place(true, {0, 0});
    // The call returns null and leaves the first hero and the list untouched, so callers must
    // check the result.
    EXPECT_EQ(map->GenerateRole(true, TextAsset_Role::instance->playerSelf, 0), nullptr);
    EXPECT_EQ(map->PlayerRole(), hero);
    EXPECT_EQ(map->roles.size(), 1u);
}

}  // namespace
