// What a player reads over the battle: the HUD lines and bar are drawn after everything of the
// map (roles, their bars, pop-up numbers, the hero's mark), so nothing of a crowd covers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_harness.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/drawer.h"

namespace {

bool Under(const engine::Node* n, const engine::Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

TEST(HudOverMap, TheHudDrawsAfterEveryMapNodeInADenseBattle) {
    BattleHarness battle(7);
    ASSERT_EQ(battle.rc, engine::kExitOk);
    std::string error;
    auto platform = engine::SdlPlatform::Create({true, 540, 960}, error);
    ASSERT_TRUE(platform) << error;
    const engine::Node* mapNode = battle.map->node();
    const engine::Node* hud = nullptr;
    for (int i = 0; i < mapNode->parent()->childCount(); ++i)
        if (mapNode->parent()->GetChild(i)->name() == "Hud") hud = mapNode->parent()->GetChild(i);
    ASSERT_TRUE(hud);

    // Into the crowd: the first waves are on the hero, hits pop numbers, bars show.
    battle.Run(20);
    std::vector<const engine::Node*> order;
    platform->drawer()->onDrawn = [&](const engine::Node& n) { order.push_back(&n); };
    platform->Draw(battle.scene);

    size_t lastMap = 0, firstHud = order.size(), mapNodes = 0, bars = 0, hudNodes = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (Under(order[i], mapNode)) {
            lastMap = i;
            ++mapNodes;
            if (order[i]->name() == "HealthBar") ++bars;
        } else if (Under(order[i], hud)) {
            firstHud = std::min(firstHud, i);
            ++hudNodes;
        }
    }
    // The frame shows a battle worth the name, and a HUD.
    EXPECT_GT(bars, 5u);
    EXPECT_GT(mapNodes, 100u);
    ASSERT_GT(hudNodes, 3u);
    EXPECT_LT(lastMap, firstHud) << "a map node '" << order[lastMap]->name()
                                 << "' is drawn over the HUD";
}

}  // namespace
