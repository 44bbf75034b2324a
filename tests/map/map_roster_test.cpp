// The battle loop while the roster changes under it: roles made and destroyed from inside a
// pass, and the roles-by-position grid across a death.
#include "map_fixture.h"

namespace {

using engine::Vec2;

class MapRoster : public MapFixture {};

TEST_F(MapRoster, RolesMadeAndDestroyedDuringAPassJoinOrLeaveCleanly) {
    RoleController* hero = Place(true, {0, 0});
    std::vector<engine::Ref<RoleController>> enemies;
    for (int i = 0; i < 6; ++i)
        enemies.emplace_back(Place(false, {400.f + 60.f * static_cast<float>(i), 900}));
    // The hero heals in the last pass of this frame; its cure sound is the hook that changes
    // the roster in the middle of the walk: a crowd is born (the list grows and moves), one
    // enemy later in the list is destroyed at once and another falls.
    hero->attribute()->recovery_growthValue = 5;
    hero->attribute()->Health(hero->attribute()->MaxHealth() - 100);
    hero->timeCount_recovery = 1;
    std::vector<engine::Ref<RoleController>> born;
    int calls = 0;
    map->bindings.playEffectCure = [&] {
        if (calls++) return;
        for (int i = 0; i < 64; ++i)
            born.emplace_back(Place(false, {-600, -900 - 30.f * static_cast<float>(i)}));
        engine::Node::DestroyImmediate(enemies[4]->node());
        enemies[5]->attribute()->Health(0);
    };
    Step();
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(enemies[4]) << "destroyed at once";
    ASSERT_EQ(born.size(), 64u);
    for (auto& r : born)
        EXPECT_TRUE(std::find(map->roles.begin(), map->roles.end(), r) != map->roles.end());

    // Next frame: the fallen one is killed and gone, the destroyed one has left the list, and
    // the newcomers move with everyone else.
    engine::Ref<engine::Node> fallen(enemies[5]->node());
    const Vec2 before = born[0]->position();
    Step(30);
    EXPECT_TRUE(!fallen || !fallen->activeInHierarchy());
    for (auto& r : map->roles) {
        ASSERT_TRUE(r);
        EXPECT_GE(r->attribute()->Health(), 1);
    }
    EXPECT_EQ(map->roles.size(), 1u + 4u + 64u);
    EXPECT_NE(born[0]->position(), before) << "a newcomer never took its turn";
}

TEST_F(MapRoster, TheGridNeverHandsOutARoleThatDiedAfterItWasBuilt) {
    Place(true, {0, 0});
    RoleController* near = Place(false, {100, 0});
    RoleController* other = Place(false, {-100, 0});
    Step();
    const auto inReach = [this] {
        std::vector<RoleController*> found;
        map->RoleGrid().ForEachInRadius(
            {0, 0}, 400, [&](const RoleSpatialGrid::Entry& e) { found.push_back(e.role.get()); });
        return found;
    };
    ASSERT_EQ(inReach().size(), 3u);
    // Built this frame, then a role goes: the same frame's grid must not name it.
    const RoleSpatialGrid& kept = map->RoleGrid();
    engine::Node::DestroyImmediate(near->node());
    size_t seen = 0;
    kept.ForEachInRadius({0, 0}, 400, [&](const RoleSpatialGrid::Entry& e) {
        ASSERT_TRUE(e.role) << "a dead role read from a grid built before its death";
        ++seen;
    });
    EXPECT_EQ(seen, 2u);
    // A role born later in the frame is found at once: the grid follows the roster.
    RoleController* late = Place(false, {0, 200});
    const std::vector<RoleController*> after = inReach();
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(std::count(after.begin(), after.end(), late), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), other), 1);
}

}  // namespace
