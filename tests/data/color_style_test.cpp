// Quality tiers to colours, with the ends clamped.
#include <gtest/gtest.h>

#include "data/color_style.h"

using CS = ColorStyle;

// Tiers 1 to 6 have colours of their own. Anything below takes those of 1 and anything above those
// of 6, with INT32_MAX checking the far end. Skill and equipment names share one set of hex
// colours, so one column serves both.
TEST(ColorStyle, TiersClampAtBothEnds) {
    struct Case {
        int32_t rare;
        const char* hex;
        engine::Color32 book, frame;
    } cases[] = {
        {-1, "#666666", {255, 255, 255}, {0, 0, 0}},
        {0, "#666666", {255, 255, 255}, {0, 0, 0}},
        {1, "#666666", {255, 255, 255}, {0, 0, 0}},
        {2, "#559B00", {135, 255, 0}, {0, 125, 25}},
        {3, "#00379B", {0, 225, 255}, {0, 65, 125}},
        {4, "#8700B4", {215, 105, 255}, {105, 0, 125}},
        {5, "#BE7D00", {255, 205, 105}, {185, 120, 0}},
        {6, "#FF0000", {255, 85, 115}, {185, 0, 15}},
        {7, "#FF0000", {255, 85, 115}, {185, 0, 15}},
        {INT32_MAX, "#FF0000", {255, 85, 115}, {185, 0, 15}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CS::GetSkillNameHexColor_By_Rare(c.rare), c.hex) << c.rare;
        EXPECT_EQ(CS::GetEquipNameHexColor_By_Rare(c.rare), c.hex) << c.rare;
        EXPECT_EQ(CS::GetSkillBookColor_By_Rare(c.rare), c.book) << c.rare;
        EXPECT_EQ(CS::GetEquipFrameColor_By_Rare(c.rare), c.frame) << c.rare;
    }
}

// The comparisons are exact, so converting to bytes must not lose a unit: an alpha of 48 may not
// come back as 47. The shop price colour is compared directly, without ToColor32.
TEST(ColorStyle, TranslucentColoursAndRoundTrip) {
    EXPECT_EQ(CS::ToColor32(CS::white_a180).a, 180);
    EXPECT_EQ(CS::ToColor32(CS::gray_51_a120).a, 120);
    EXPECT_EQ(CS::ToColor32(CS::red_attack_area), engine::Color32(255, 0, 32, 48));
    EXPECT_EQ(CS::ToColor32(CS::green_attack_area), engine::Color32(32, 255, 0, 48));
    EXPECT_EQ(CS::ToColor32(CS::wx_attackSpeed_skyBlue), engine::Color32(65, 150, 215, 255));
    EXPECT_EQ(CS::shop_goods_price_gold, engine::Color32(160, 115, 0, 255));
}
