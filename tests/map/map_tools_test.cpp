// The developer's map tools: hand-placed roles taken in (one hero, the rest locked on it), the
// money-rate probe's samples and mean, and the maptools scene running every tool in turn.
#include <algorithm>
#include <string>

#include "kit/tools/base_log.h"
#include "map/npc_controller.h"
#include "map/scenery_controller.h"
#include "map/test_role_generator.h"
#include "map_fixture.h"
#include "scene/maptools_scene.h"

namespace {

using engine::Vec2;

class MapTools : public MapFixture {
  protected:
    void SetUp() override {
        // The base fixture is set up first and the log cleared after it, so lines written during
        // setup cannot satisfy a later Logged call.
        MapFixture::SetUp();
        LogPool::GetInstance().Clear();
        BaseLog::poolSwitch = [] { return true; };
    }
    void TearDown() override {
        // The switch is static and outlives the fixture, so it is reset here to keep it from
        // carrying over into other tests.
        BaseLog::poolSwitch = nullptr;
        LogPool::GetInstance().Clear();
        MapFixture::TearDown();
    }
    bool Logged(const std::string& line) const {
        const auto& q = LogPool::GetInstance().logQueue();
        // Compares whole lines, so an expected text must include its line ending where the logger
        // writes one, as the mean's "\r\n" below.
        return std::find(q.begin(), q.end(), line) != q.end();
    }
    // A role node as a designer would leave it under the role container.
    RoleController* HandPlaced(bool hero, const std::string& name) {
        // Cloned straight under the container instead of going through Place, so that
        // Editor_InitRoles has to find the role there by itself.
        engine::Node* n = BaseNode::CloneNode(map->roleTemplate.get(), map->roleContainer.get());
        n->name(name);
        auto* r = n->GetComponent<RoleController>();
        r->InitRole(map, hero,
                    hero ? TextAsset_Role::instance->playerSelf
                         : TextAsset_Role::instance->GetEnemy_By_EnemyRare(
                               TextAsset_Role::Enemy_Rare::Difficulty_1),
                    1);
        return r;
    }
};

TEST_F(MapTools, HandPlacedRolesAreTakenInWithTheFirstHeroAndTheRestLockedOnIt) {
    // Order matters: "a" and "b" are both heroes, and the one placed first must win while the
    // second is only reported in the log.
    RoleController* first = HandPlaced(true, "a");
    HandPlaced(true, "b");
    RoleController* enemy = HandPlaced(false, "c");
    map->Editor_InitRoles();
    EXPECT_EQ(map->PlayerRole(), first);
    EXPECT_EQ(map->roles.size(), 3u);
    EXPECT_TRUE(Logged("设置主控角色：a"));
    EXPECT_TRUE(Logged("重复设置主控角色：b"));
    EXPECT_EQ(enemy->LockedEnemy(), first);
    EXPECT_TRUE(enemy->shadow);
    EXPECT_TRUE(enemy->attackAreaCircle);

    // The container has to be empty straight away; a leftover "a" would be taken in again with "d"
    // and become the hero.
    map->Editor_ResetMap();
    EXPECT_EQ(map->roleContainer->childCount(), 0);
    HandPlaced(false, "d");
    map->Editor_InitRoles();
    EXPECT_EQ(map->PlayerRole(), nullptr);
    EXPECT_TRUE(Logged("没有设置主控角色！！！"));
}

TEST_F(MapTools, TheMoneyProbeSamplesEvery24SecondsAndKeepsTheMean) {
    RoleController* hero = Place(true, {0, 0});
    hero->Record_GetMoney(30);
    // Just short of 24 seconds, so no sample yet. The next 0.2 brings the timer to 24.1, which
    // takes the first sample, 30, and leaves 0.1 over.
    map->Update_Debugging_GetMoney(23.9f);
    EXPECT_TRUE(map->valueList_debugging_getMoney.empty());
    map->Update_Debugging_GetMoney(0.2f);
    hero->Record_GetMoney(15);  // the record is a running total
    map->Update_Debugging_GetMoney(24);
    ASSERT_EQ(map->valueList_debugging_getMoney.size(), 2u);
    EXPECT_EQ(map->valueList_debugging_getMoney[1].longValue, 45);
    ASSERT_EQ(map->averageValueList_debugging_getMoney.size(), 2u);
    // Integer division: 75 / 2 gives 37, the figure in the logged mean.
    EXPECT_EQ(map->averageValueList_debugging_getMoney[1].longValue, (30 + 45) / 2);
    EXPECT_TRUE(Logged("24秒获得金钱:45"));
    EXPECT_TRUE(Logged("24秒获得金钱均值:37\r\n"));
    // The remainder is carried from sample to sample: 0.1 + 24 - 24 is still 0.1, so the sampling
    // times do not drift.
    EXPECT_NEAR(map->timeCount_debugging_getMoney, 0.1f, 1e-4f);
}

TEST(MapToolsScene, RunsEveryToolInTurn) {
    // This test runs without the fixture, so it sets the shared log, preferences and random state
    // itself; the fixed seed makes the run repeatable.
    engine::Log::SetStderrEnabled(false);
    engine::Prefs::Reset();
    engine::Random::InitState(3);
    engine::Scene scene;
    ASSERT_EQ(BuildMapToolsScene(scene, INKBLADE_SOURCE_CONTENT_DIR), 0);
    MapController* map = scene.root()->GetComponentInChildren<MapController>(true);
    ASSERT_NE(map, nullptr);
    bool sawArea = false, sawStrike = false;
    // Four seconds of play at 120 ticks a second.
    for (int i = 0; i < 4 * 120; ++i) {
        scene.Tick(1.f / 120);
        // Attack areas and strikes may come and go between ticks, so a sighting is remembered;
        // looking only after the loop could find both containers empty.
        sawArea = sawArea || map->skillAttackAreaContainer->childCount() > 0;
        sawStrike = sawStrike || map->skillAttackAnimContainer->childCount() > 0;
    }
    const auto* gen = map->node()->GetComponent<TestRoleGenerator>();
    ASSERT_NE(gen, nullptr);
    ASSERT_NE(map->PlayerRole(), nullptr);
    EXPECT_EQ(map->PlayerRole()->node()->name(), "player");
    // The generator's enemies plus the hero are a minimum, as the check leaves room for further
    // roles.
    EXPECT_GE(map->roles.size(), static_cast<size_t>(gen->enemyAmount + 1));
    EXPECT_GE(map->sceneries.size(), 24u);
    EXPECT_LT(map->sceneries.size(), 36u);
    for (const auto& s : map->sceneries)
        EXPECT_TRUE(s->shadow);
    EXPECT_TRUE(sawArea);
    EXPECT_TRUE(sawStrike);
    EXPECT_TRUE(map->isMerchantAppeared());
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
