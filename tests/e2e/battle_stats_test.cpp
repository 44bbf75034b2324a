// The battle's --stats lines: the boss's arrival to the frame of its countdown, the merchant's
// visits (the bot walks to each one), the spoils and the result, each in its fixed format.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle_harness.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

namespace {

// The text after `head` up to the end of its line, or nullopt when no line starts so.
std::optional<std::string> Line(const std::string& text, const std::string& head) {
    const size_t at = text.find(head);
    if (at == std::string::npos) return std::nullopt;
    const size_t from = at + head.size();
    return text.substr(from, text.find('\n', from) - from);
}

TEST(BattleStats, TheLinesNameTheBossTheMerchantsVisitsTheSpoilsAndTheResult) {
    const float bossAfter = MapController::boss_come_after_seconds;
    MapController::boss_come_after_seconds = 30;
    BattleHarness h(7);
    ASSERT_EQ(h.rc, 0);
    h.Run(60);
    MapController::boss_come_after_seconds = bossAfter;
    const std::string text = BattleStatsText(h.scene);

    ASSERT_TRUE(h.map->course.boss || h.map->course.bossArrivedAt) << text;
    const std::optional<std::string> boss = Line(text, "battle boss: ");
    ASSERT_TRUE(boss) << text;
    EXPECT_EQ(*boss, h.map->course.bossName + " arrived at 00:30") << text;

    const std::optional<std::string> visits = Line(text, "battle merchant visits: ");
    ASSERT_TRUE(visits) << text;
    EXPECT_GE(std::stoi(*visits), 1) << "the merchant comes at 24 s";

    const std::optional<std::string> spoils = Line(text, "battle spoils: dropped ");
    ASSERT_TRUE(spoils) << text;
    EXPECT_NE(spoils->find(", picked "), std::string::npos) << text;
    EXPECT_NE(spoils->find(", healed "), std::string::npos) << text;

    // A boss this early may well win: either way the line says how and when.
    const std::optional<std::string> result = Line(text, "battle result: ");
    ASSERT_TRUE(result) << text;
    const bool none = *result == "none";
    const bool ended = (result->rfind("win at ", 0) == 0 || result->rfind("lose at ", 0) == 0) &&
                       result->size() == result->find(" at ") + 4 + 5 &&
                       result->substr(result->size() - 5) >= "00:30";
    EXPECT_TRUE(none || ended) << *result;
}

}  // namespace
