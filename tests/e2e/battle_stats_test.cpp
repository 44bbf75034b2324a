// The battle's --stats lines: the boss's arrival to the frame of its countdown, the merchant's
// visits (the bot walks to each one), the spoils and an undecided result.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "battle_harness.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

namespace {

TEST(BattleStats, TheLinesNameTheBossTheMerchantsVisitsTheSpoilsAndTheResult) {
    const float bossAfter = MapController::boss_come_after_seconds;
    MapController::boss_come_after_seconds = 30;
    BattleHarness h(7);
    ASSERT_EQ(h.rc, 0);
    h.Run(60);
    MapController::boss_come_after_seconds = bossAfter;
    const std::string text = BattleStatsText(h.scene);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex("battle boss: (.+) arrived at 00:30\n")))
        << text;
    EXPECT_EQ(m[1].str(), h.map->course.boss->textItemRole->name);
    ASSERT_TRUE(std::regex_search(text, m, std::regex("battle merchant visits: (\\d+)\n"))) << text;
    // At 24 s, then 24 s after the bot reached him.
    EXPECT_GE(std::stoi(m[1].str()), 2);
    EXPECT_NE(text.find("battle spoils: dropped 0, picked 0, healed 0\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("battle result: none\n"), std::string::npos) << text;
}

}  // namespace
