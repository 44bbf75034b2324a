// The spawner: a first crowd round the hero, a batch every second from bands just outside the
// map, an elite batch after every 8 to 11 ordinary enemies, and a cap whose surplus becomes a
// backlog paid out one batch per frame once there is room.
#include <cmath>

#include "data/save_controller.h"
#include "kit/tools/random_tools.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

using engine::Vec2;
using Rare = TextAsset_Role::Enemy_Rare;

void MapController::InitParams_GenerateEnemey() {
    timeCount_generateEnemy_once = 0;
    time_no_enough_enemy_to_trigger_special_event = 30;
    less_than_how_many_enemy_to_trigger_special_event = 36;
    timeCount_for_specialEvent = 0;
    generateSpeed_rate = 1;
    generateEliteEnemy_after_howManyCommonEnemy = 12;
    howMany_commonEnemy_generated = 0;
    if (!SaveController::enterGame_Meet_TooManyEnemy_Probabily_IsOrNot()) enemyAmount_Prepared = 0;
    playerRole = nullptr;
    roles.clear();
    boss = nullptr;
    const Vec2 s = MapSize();
    const float W = s.x, H = s.y;
    enemyBornAreas = {
        Group2_Point({-W / 2 - 300, -H / 2 - 300}, {-W / 2, H / 2 + 300}),
        Group2_Point({-W / 2, -H / 2 - 300}, {W / 2, -H / 2}),
        Group2_Point({W / 2, -H / 2 - 300}, {W / 2 + 300, H / 2 + 300}),
        Group2_Point({-W / 2, H / 2}, {W / 2, H / 2 + 300}),
    };
}

void MapController::GenerateOriginalEnemy() {
    const int32_t count = engine::Random::Range(enemyAmountRange.x, enemyAmountRange.y);
    for (int32_t i = 0; i < count; ++i) {
        // The position is drawn after the row, as the role is made before it is placed.
        if (!TextAsset_Role::instance) return;
        std::shared_ptr<TextItem_Role> row =
            TextAsset_Role::instance->GetEnemy_By_EnemyRare(Rare::Difficulty_1);
        RoleController* r = GenerateRole(false, row, 0.1f * static_cast<float>(i));
        if (!r) continue;
        r->position(RandomTools::RandomGetPosition_By_Center_And_Radius({0, 0}, 600));
        r->LockedEnemy(playerRole.get());
    }
}

void MapController::UpdateGenerateEnemy(float dt) {
    timeCount_generateEnemy_once += dt;
    if (enemyAmount_Prepared >= 1 && !isEnemyAmountMax()) GenerateEnemy_Once();
    if (timeCount_generateEnemy_once >= generateEnemy_gap) {
        GenerateEnemy_Once();
        timeCount_generateEnemy_once -= generateEnemy_gap;
    }
    Update_CheckSpecialEventTrigger(dt);
}

int32_t MapController::BatchSize(int32_t d, float generateSpeedRate, bool bBossPresent) {
    const float factor = bBossPresent ? 0.33f : 1.f;
    // nearbyint under the default rounding mode: halves go to the even neighbour.
    const float m = std::nearbyint(generateSpeedRate * static_cast<float>(d));
    const float n = std::nearbyint(factor * m);
    if (!(n >= 1)) return 1;
    return n >= 2147483647.f ? 2147483647 : static_cast<int32_t>(n);
}

void MapController::GenerateEnemy_Once() {
    const bool elite = howMany_commonEnemy_generated >= generateEliteEnemy_after_howManyCommonEnemy;
    const int32_t d = elite ? engine::Random::Range(2, 4) : engine::Random::Range(1, 6);
    const int32_t n = BatchSize(d, generateSpeed_rate, static_cast<bool>(boss));
    if (!elite) {
        howMany_commonEnemy_generated += static_cast<float>(n);
        if (isEnemyAmountMax()) {
            // Without bound, as the stored switch may carry it into the next battle; the sum
            // saturates rather than wrapping negative.
            enemyAmount_Prepared = static_cast<int32_t>(
                std::min<int64_t>(int64_t(enemyAmount_Prepared) + n, INT32_MAX));
            return;
        }
        for (int32_t i = 0; i < n; ++i)
            SpawnEnemy(Rare::Difficulty_1, 0, RandomGetEnemyBornPosition());
        ReduceEnemyAmountPrepared(n);
        return;
    }
    if (isEnemyAmountMax()) {
        enemyAmount_Prepared = static_cast<int32_t>(
            std::min<int64_t>(int64_t(enemyAmount_Prepared) + n, 2 * int64_t(enemyAmountLimit)));
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        SpawnEnemy(Rare::Difficulty_2, 0, RandomGetEnemyBornPosition());
    howMany_commonEnemy_generated = 0;
    generateEliteEnemy_after_howManyCommonEnemy = static_cast<float>(engine::Random::Range(8, 12));
    ReduceEnemyAmountPrepared(n);
}

bool MapController::isEnemyAmountMax() const {
    return static_cast<int64_t>(roles.size()) >= int64_t(enemyAmountLimit) + 1;
}

Vec2 MapController::RandomGetEnemyBornPosition() const {
    if (enemyBornAreas.empty()) return {};
    const Group2_Point band = RandomTools::RandomGetElement(enemyBornAreas);
    const float x = engine::Random::Range(band.vector2_1.x, band.vector2_2.x);
    const float y = engine::Random::Range(band.vector2_1.y, band.vector2_2.y);
    return {x, y};
}

void MapController::ReduceEnemyAmountPrepared(int32_t amount) {
    enemyAmount_Prepared = std::max(0, enemyAmount_Prepared - amount);
}
