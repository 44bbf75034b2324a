#pragma once
// The spawner: a first crowd round the hero, a batch every second from bands just outside the
// map, an elite batch after every 8 to 11 ordinary enemies, and a cap whose surplus becomes a
// backlog paid out one batch per frame once there is room. Owned by the map, which it is handed
// on every call (a copied map carries a spawner that points at nothing).
#include <cstdint>
#include <vector>

#include "data/text_asset_role.h"
#include "engine/core/math.h"
#include "kit/tools/group2.h"

class MapController;

class MapSpawner {
  public:
    Group2_Int enemyAmountRange{100, 120};
    int32_t enemyAmountLimit = 108;
    float timeCount_generateEnemy_once = 0;
    float generateSpeed_rate = 1;
    float generateEliteEnemy_after_howManyCommonEnemy = 12;
    float howMany_commonEnemy_generated = 0;
    int32_t enemyAmount_Prepared = 0;
    std::vector<Group2_Point> enemyBornAreas;

    // The spawner's own counters and the birth bands round a map of `mapSize`.
    void InitParams(engine::Vec2 mapSize);
    void GenerateOriginalEnemy(MapController& map);
    void UpdateGenerateEnemy(MapController& map, float dt);
    void GenerateEnemy_Once(MapController& map);
    bool isEnemyAmountMax(const MapController& map) const;
    engine::Vec2 RandomGetEnemyBornPosition() const;
    void ReduceEnemyAmountPrepared(int32_t amount);
    // The batch size for a draw d: round half to even twice, at least 1.
    static int32_t BatchSize(int32_t d, float generateSpeedRate, bool bBossPresent);

  private:
    void SpawnEnemy(MapController& map, TextAsset_Role::Enemy_Rare rare, float delay,
                    engine::Vec2 at);
};
