// The spawner's arithmetic: batch sizes, the cap and the backlog, elites, birth bands.
#include <cmath>

#include "map_fixture.h"

namespace {

using engine::Vec2;
using Rare = TextAsset_Role::Enemy_Rare;

TEST(BatchSize, RoundsHalvesToEvenTwiceAndNeverBelowOne) {
    struct Case {
        int32_t d;
        float rate;
        bool boss;
        int32_t n;
    } cases[] = {
        {1, 1, false, 1},    {5, 1, false, 5},    {1, 1, true, 1},     {5, 1, true, 2},
        {5, 2, true, 3},     {1, 1.5f, false, 2}, {3, 1.5f, false, 4}, {3, 1, true, 1},
        {2, 2.5f, false, 5}, {4, 1.5f, true, 2},
    };
    for (auto c : cases)
        EXPECT_EQ(MapController::BatchSize(c.d, c.rate, c.boss), c.n)
            << c.d << " x " << c.rate << (c.boss ? " with boss" : "");
}

class Spawner : public MapFixture {
  protected:
    // The hero and `enemies` ordinary enemies in the middle of the map.
    void Fill(int32_t enemies) {
        // The hero goes in first, so it sits at index 0 and map->roles holds one more entry than
        // there are enemies; the tests below subtract that one.
        Place(true, {0, 0});
        // Rows of twenty, 30 units apart: enemy 0 stands at (-300, 0), enemy 19 at (270, 0) and
        // enemy 20 starts the next row at (-300, 30).
        for (int32_t i = 0; i < enemies; ++i)
            Place(false, {static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 30});
    }
    int32_t Count(Rare rare) const {
        int32_t n = 0;
        for (auto& r : map->roles)
            if (r && !r->isPlayer() && r->textItemRole->rare == static_cast<int32_t>(rare)) ++n;
        return n;
    }
};

TEST_F(Spawner, AtTheCapOrdinaryBatchesFeedTheBacklogWithoutBound) {
    map->spawner.enemyAmountLimit = 10;
    Fill(10);
    // Far above twice the cap of 10, so the growth checked below shows that ordinary batches do
    // not share the limit elite ones have.
    map->spawner.enemyAmount_Prepared = 500;
    map->GenerateEnemy_Once();
    EXPECT_EQ(map->roles.size(), 11u);
    EXPECT_GE(map->spawner.enemyAmount_Prepared, 501);
    EXPECT_LE(map->spawner.enemyAmount_Prepared, 505);
    // The whole batch counts towards the next elite one although nobody was born: a backlog of 503
    // means a count of 3.
    EXPECT_EQ(map->spawner.howMany_commonEnemy_generated,
              static_cast<float>(map->spawner.enemyAmount_Prepared - 500));
}

TEST_F(Spawner, AtTheCapEliteBatchesKeepTheBacklogAtTwiceTheCapAndStayDue) {
    map->spawner.enemyAmountLimit = 10;
    Fill(10);
    // Above the 8 to 11 range in which the next test expects a fresh threshold, so an elite batch
    // is due.
    map->spawner.howMany_commonEnemy_generated = 12;
    // From 0 the backlog gains at least 2; from 19 it stops at 20 instead of 21; from 30 it is cut
    // down to 20, since both bounds below then meet there.
    for (int32_t start : {0, 19, 30}) {
        map->spawner.enemyAmount_Prepared = start;
        map->GenerateEnemy_Once();
        EXPECT_LE(map->spawner.enemyAmount_Prepared, 20) << start;
        EXPECT_GE(map->spawner.enemyAmount_Prepared, std::min(start + 2, 20)) << start;
        EXPECT_EQ(map->spawner.howMany_commonEnemy_generated, 12)
            << "the next batch is elite again";
    }
}

TEST_F(Spawner, AnEliteBatchSpawnsLargerElitesAndResetsTheCount) {
    Fill(0);
    map->spawner.howMany_commonEnemy_generated = 12;
    // Smaller than the smallest elite batch, so paying it off must stop at 0 and not go negative.
    map->spawner.enemyAmount_Prepared = 1;
    map->GenerateEnemy_Once();
    const int32_t elites = Count(Rare::Difficulty_2);
    EXPECT_GE(elites, 2);
    EXPECT_LE(elites, 3);
    EXPECT_EQ(map->spawner.howMany_commonEnemy_generated, 0);
    EXPECT_GE(map->spawner.generateEliteEnemy_after_howManyCommonEnemy, 8);
    EXPECT_LE(map->spawner.generateEliteEnemy_after_howManyCommonEnemy, 11);
    EXPECT_EQ(map->spawner.enemyAmount_Prepared, 0);
    const float base = map->roleTemplate->size().x;
    for (auto& r : map->roles) {
        if (r->isPlayer()) continue;
        EXPECT_FLOAT_EQ(r->Width(), base * MapController::difficulty_2_role_magnify_rate);
        EXPECT_EQ(r->LockedEnemy(), map->PlayerRole());
    }
}

TEST_F(Spawner, BirthPositionsLieInTheFourBandsOutsideTheMap) {
    const Vec2 half = map->MapSize() / 2;
    int32_t sides[4] = {0, 0, 0, 0};
    for (int i = 0; i < 400; ++i) {
        const Vec2 p = map->RandomGetEnemyBornPosition();
        const bool outside = std::abs(p.x) >= half.x || std::abs(p.y) >= half.y;
        ASSERT_TRUE(outside) << p.x << ", " << p.y;
        ASSERT_LE(std::abs(p.x), half.x + 300);
        ASSERT_LE(std::abs(p.y), half.y + 300);
        // Corner points belong to two bands and count for the first match in the order left,
        // bottom, right, top.
        sides[p.x <= -half.x ? 0 : p.y <= -half.y ? 1 : p.x >= half.x ? 2 : 3]++;
    }
    // With 400 draws the expected share is 100 a side with a deviation of about 9, so 60 leaves
    // ample room for chance.
    for (int s : sides)
        EXPECT_GT(s, 60);  // about a quarter each, whatever the band's area
}

TEST_F(Spawner, TheBacklogPaysOutOneBatchPerFrameAndADueTimerAddsAnother) {
    // High enough that the cap cannot turn a batch back into backlog, which would upset the counts
    // below.
    map->spawner.enemyAmountLimit = 1000;
    Fill(0);
    map->spawner.enemyAmount_Prepared = 3;
    map->UpdateGenerateEnemy(kDt);  // one payout batch of 1 to 5
    const size_t afterOne = map->roles.size() - 1;
    EXPECT_GE(afterOne, 1u);
    EXPECT_LE(afterOne, 5u);
    // A batch of 2 leaves 1 of the 3, while a batch of 5 leaves 0: a payout may exceed the
    // backlog.
    EXPECT_EQ(map->spawner.enemyAmount_Prepared,
              std::max<int32_t>(0, 3 - static_cast<int32_t>(afterOne)));

    map->spawner.enemyAmount_Prepared = 50;
    // Already at the gap, so the next step makes the timed batch due on top of the payout. The
    // timer then keeps the surplus, gap + kDt - gap, instead of going back to 0.
    map->spawner.timeCount_generateEnemy_once = MapController::generateEnemy_gap;
    const size_t before = map->roles.size();
    map->UpdateGenerateEnemy(kDt);
    EXPECT_GE(map->roles.size() - before, 2u) << "two batches in one frame";
    EXPECT_NEAR(map->spawner.timeCount_generateEnemy_once, kDt, 1e-6);
}

TEST_F(Spawner, TheFirstCrowdSurroundsTheHeroAndPopsUpOneByOne) {
    Place(true, {0, 0});
    map->GenerateOriginalEnemy();
    const size_t crowd = map->roles.size() - 1;
    EXPECT_GE(crowd, 100u);
    EXPECT_LE(crowd, 119u);
    for (size_t i = 1; i < map->roles.size(); ++i) {
        RoleController* r = map->roles[i].get();
        EXPECT_LE(std::abs(r->position().x), 600);
        EXPECT_LE(std::abs(r->position().y), 600);
        EXPECT_TRUE(r->bInState_bornPopOut);
        // Delays follow list order, a tenth of a second apart: the first enemy, at index 1, starts
        // at 0 and the one at index 11 after 1 second.
        EXPECT_NEAR(r->scaleEffect()->delayTime, 0.1f * static_cast<float>(i - 1), 1e-4);
    }
}

}  // namespace
