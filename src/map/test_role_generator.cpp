/*
 * Clears the crowd of the former run and builds a new one under roleContainer: one hero,
 * enemyAmount enemies, then the sceneries, each cloned from a template. The nodes are kept in
 * roles and sceneries so that the next run can find them. The map arranges them last, when every
 * clone stands in place.
 */
#include "map/test_role_generator.h"

#include <fmt/format.h>

#include "data/text_asset_role.h"
#include "engine/core/random.h"
#include "kit/tools/base_log.h"
#include "kit/tools/random_tools.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

void TestRoleGenerator::EditorGenerate() {
    MapController* map = node()->GetComponent<MapController>();
    const TextAsset_Role* table = textAssetRole ? textAssetRole : TextAsset_Role::instance.get();
    // This stands ahead of the clearing, so a missing setting leaves the former crowd as it was.
    // The scenery template is not asked for here: without it the run simply makes no sceneries.
    if (!map || !table || !roleContainer || !roleTemplate) {
        BaseLog::Log("TestRoleGenerator：地图、角色表、容器或模板未设置");
        return;
    }
    for (auto& r : roles)
        if (r)
            if (auto* rc = r->GetComponent<RoleController>()) rc->DestroyRole();
    roles.clear();
    const float scale = node()->localScale.x;
    auto make = [&](bool hero, engine::Vec2 at, const std::string& name) {
        Node* n = CloneNode(roleTemplate.get(), roleContainer.get());
        n->anchoredPosition = at;
        auto* rc = n->GetComponent<RoleController>();
        if (rc)
            rc->InitRole(
                map, hero,
                hero ? table->playerSelf
                     : table->GetEnemy_By_EnemyRare(TextAsset_Role::Enemy_Rare::Difficulty_1),
                scale);
        n->name(name);
        roles.emplace_back(n);
    };
    make(true, {0, 0}, "player");
    // With enemyAmount 3 the names run from enemy_0 to enemy_2; zero or less makes none.
    for (int32_t i = 0; i < enemyAmount; ++i)
        make(false, RandomTools::RandomGetPosition_By_Container(node()),
             fmt::format("enemy_{0}", i));

    for (auto& s : sceneries)
        if (s) Node::DestroyImmediate(s.get());
    sceneries.clear();
    if (sceneryTemplate) {
        const int32_t count = engine::Random::Range(sceneryAmountRange.x, sceneryAmountRange.y);
        for (int32_t i = 0; i < count; ++i) {
            Node* n = CloneNode(sceneryTemplate.get(), roleContainer.get());
            n->anchoredPosition = RandomTools::RandomGetPosition_By_Container(node());
            n->name(fmt::format("scenery_{0}", i));
            sceneries.emplace_back(n);
        }
    }
    map->Editor_ArrangeRolesAndSceneries();
}
