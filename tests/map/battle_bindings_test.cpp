// The battle's bindings as the authored scene connects them: every one of them, and each safe
// to call in a battle built without the shell's services.
#include "map_fixture.h"

namespace {

class Bindings : public MapFixture {};

TEST_F(Bindings, TheAuthoredBattleConnectsEveryBinding) {
    size_t listed = 0;
    BattleBindings::ForEach(map->bindings, [&](const char* name, const auto& binding) {
        ++listed;
        EXPECT_TRUE(static_cast<bool>(binding)) << name << " is left unset";
    });
    // The list covers the whole struct: a binding added without listing it fails here.
    EXPECT_EQ(listed * sizeof(std::function<void()>), sizeof(BattleBindings));
}

TEST_F(Bindings, WithoutTheShellNothingShowsButTheResultWindowIsStillAsked) {
    BattleBindings& b = map->bindings;
    engine::Node* c = map->UIAnimContainer.get();
    b.popMessage("x");
    b.openLevelReduceTeachingWindow(map, nullptr);
    b.openRoleWindow(map, nullptr, true);
    b.openGameResultWindow(map, nullptr, false);
    b.openSpecialEventWindow(map);
    b.popTextPlaceName("a", "b", c);
    b.popText("-1", engine::Color::white(), {0, 0}, c, 1.5f);
    b.popTextWithMoneyIcon("+1", {0, 0}, c);
    b.playEffectCure();
    b.playEffectCritical();
    b.playEffectHit();
    bool done = false;
    b.playResultTextAnim(true, c, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(c->childCount(), 0);
    EXPECT_FALSE(map->isPause()) << "no window that could unpause the map was opened";
}

}  // namespace
