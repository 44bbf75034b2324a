/*
 * Decides when enemies join the battle, how many come, of which rarity and where they are born.
 * InitParams has to run before the timed batches, since it lays out the birth bands and resets the
 * counters. UpdateGenerateEnemy then advances the timer and calls GenerateEnemy_Once, which either
 * spawns a batch through SpawnEnemy or, at the cap, adds its size to enemyAmount_Prepared. The map
 * creates the roles; the code here places them and points them at the hero.
 */
#include "map/map_spawner.h"

#include <cmath>

#include "data/save_controller.h"
#include "kit/tools/random_tools.h"
#include "kit/tools/base_node.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

using engine::Vec2;
using Rare = TextAsset_Role::Enemy_Rare;

void MapSpawner::InitParams(Vec2 mapSize) {
    timeCount_generateEnemy_once = 0;
    generateSpeed_rate = 1;
    generateEliteEnemy_after_howManyCommonEnemy = 12;
    howMany_commonEnemy_generated = 0;
    // With the stored switch on, the backlog left from before is kept and goes on being paid out.
    if (!SaveController::enterGame_Meet_TooManyEnemy_Probabily_IsOrNot()) enemyAmount_Prepared = 0;
    const float W = mapSize.x, H = mapSize.y;
    // The left and right bands run 300 past the map at both ends and so own the corners; the lower
    // and upper ones span just the map's width, so the bands don't overlap. For W = 2000 the left
    // band covers x from -1300 to -1000.
    enemyBornAreas = {
        Group2_Point({-W / 2 - 300, -H / 2 - 300}, {-W / 2, H / 2 + 300}),
        Group2_Point({-W / 2, -H / 2 - 300}, {W / 2, -H / 2}),
        Group2_Point({W / 2, -H / 2 - 300}, {W / 2 + 300, H / 2 + 300}),
        Group2_Point({-W / 2, H / 2}, {W / 2, H / 2 + 300}),
    };
}

void MapSpawner::GenerateOriginalEnemy(MapController& map) {
    const int32_t count = engine::Random::Range(enemyAmountRange.x, enemyAmountRange.y);
    for (int32_t i = 0; i < count; ++i) {
        // The position is drawn after the row, as the role is made before it is placed.
        if (!TextAsset_Role::instance) return;
        std::shared_ptr<TextItem_Role> row =
            TextAsset_Role::instance->GetEnemy_By_EnemyRare(Rare::Difficulty_1);
        // The delay follows the index, so index 50 gets 5.0, and an index that yields no role
        // still uses up its step.
        RoleController* r = map.GenerateRole(false, row, 0.1f * static_cast<float>(i));
        if (!r) continue;
        r->position(RandomTools::RandomGetPosition_By_Center_And_Radius({0, 0}, 600));
        r->LockedEnemy(map.PlayerRole());
    }
}

void MapSpawner::UpdateGenerateEnemy(MapController& map, float dt) {
    const float gap = MapController::generateEnemy_gap;
    timeCount_generateEnemy_once += dt;
    // A backlog batch is an ordinary GenerateEnemy_Once with a fresh draw, and it may fall in the
    // same frame as the timed one below.
    if (enemyAmount_Prepared >= 1 && !isEnemyAmountMax(map)) GenerateEnemy_Once(map);
    if (timeCount_generateEnemy_once >= gap) {
        GenerateEnemy_Once(map);
        // Subtracting the gap keeps the overshoot. After a long frame the remainder still exceeds
        // the gap, so the missed batches follow one per frame.
        timeCount_generateEnemy_once -= gap;
    }
    map.Update_CheckSpecialEventTrigger(dt);
}

// For d = 5 and a rate of 1.5, 7.5 rounds to 8; with a boss, 0.33 * 8 = 2.64 gives 3. For d = 1 at
// rate 1 with a boss, 0.33 rounds to 0 and the floor makes it 1.
int32_t MapSpawner::BatchSize(int32_t d, float generateSpeedRate, bool bBossPresent) {
    const float factor = bBossPresent ? 0.33f : 1.f;
    // nearbyint under the default rounding mode: halves go to the even neighbour.
    const float m = std::nearbyint(generateSpeedRate * static_cast<float>(d));
    const float n = std::nearbyint(factor * m);
    // Written as a negation so that a value that is not a number also gives 1. The next line caps
    // before the cast, as converting a float beyond the int32 range is undefined.
    if (!(n >= 1)) return 1;
    return n >= 2147483647.f ? 2147483647 : static_cast<int32_t>(n);
}

void MapSpawner::GenerateEnemy_Once(MapController& map) {
    const bool elite = howMany_commonEnemy_generated >= generateEliteEnemy_after_howManyCommonEnemy;
    const int32_t d = elite ? engine::Random::Range(2, 4) : engine::Random::Range(1, 6);
    const int32_t n = BatchSize(d, generateSpeed_rate, static_cast<bool>(map.course.boss));
    if (!elite) {
        // Counted before the cap is tested, so ordinary enemies put into the backlog also bring
        // the elite batch nearer.
        howMany_commonEnemy_generated += static_cast<float>(n);
        if (isEnemyAmountMax(map)) {
            // Without bound, as the stored switch may carry it into the next battle; the sum
            // saturates rather than wrapping negative.
            enemyAmount_Prepared = static_cast<int32_t>(
                std::min<int64_t>(int64_t(enemyAmount_Prepared) + n, INT32_MAX));
            return;
        }
        for (int32_t i = 0; i < n; ++i)
            SpawnEnemy(map, Rare::Difficulty_1, 0, RandomGetEnemyBornPosition());
        ReduceEnemyAmountPrepared(n);
        return;
    }
    // Returning here leaves the counter untouched, so the next call chooses elite again until
    // there is room. The backlog is held to twice the limit, 216 by default.
    if (isEnemyAmountMax(map)) {
        enemyAmount_Prepared = static_cast<int32_t>(
            std::min<int64_t>(int64_t(enemyAmount_Prepared) + n, 2 * int64_t(enemyAmountLimit)));
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        SpawnEnemy(map, Rare::Difficulty_2, 0, RandomGetEnemyBornPosition());
    howMany_commonEnemy_generated = 0;
    generateEliteEnemy_after_howManyCommonEnemy = static_cast<float>(engine::Random::Range(8, 12));
    ReduceEnemyAmountPrepared(n);
}

bool MapSpawner::isEnemyAmountMax(const MapController& map) const {
    // The extra one makes room for the hero, who is in roles too: a limit of 108 is reached at 109
    // entries. The test comes before a batch, so a batch may overshoot it.
    return static_cast<int64_t>(map.roles.size()) >= int64_t(enemyAmountLimit) + 1;
}

Vec2 MapSpawner::RandomGetEnemyBornPosition() const {
    if (enemyBornAreas.empty()) return {};
    const Group2_Point band = RandomTools::RandomGetElement(enemyBornAreas);
    const float x = engine::Random::Range(band.vector2_1.x, band.vector2_2.x);
    const float y = engine::Random::Range(band.vector2_1.y, band.vector2_2.y);
    return {x, y};
}

void MapSpawner::ReduceEnemyAmountPrepared(int32_t amount) {
    // Timed batches pay off the backlog as well. A batch of 5 against a backlog of 3 leaves 0, not
    // -2.
    enemyAmount_Prepared = std::max(0, enemyAmount_Prepared - amount);
}

void MapSpawner::SpawnEnemy(MapController& map, Rare rare, float delay, Vec2 at) {
    if (!TextAsset_Role::instance) return;
    std::shared_ptr<TextItem_Role> row = TextAsset_Role::instance->GetEnemy_By_EnemyRare(rare);
    RoleController* r = map.GenerateRole(false, row, delay);
    if (!r) return;
    if (rare == Rare::Difficulty_2) {
        BaseNode::SetNodeSize_By_Rate(r->node(), MapController::difficulty_2_role_magnify_rate);
        r->Refresh_UI();
    }
    r->position(at);
    r->LockedEnemy(map.PlayerRole());
}
