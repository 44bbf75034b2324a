/*
 * Holds the colours as class-wide constants in three forms: float colours, packed byte colours and
 * "#RRGGBB" texts. The forms are separate literals and none is computed from another, so a shade
 * that appears in two forms must be edited in both. The getters at the end choose among the tiered
 * entries by a quality number, and ToColor32 bridges the float and packed forms.
 */
#pragma once
// The one palette of the game: named colours, packed colours for pop-ups and marks, hex texts
// for rich text, and the quality-tier colours of skill books and items.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

class ColorStyle {
  public:
    using Color = engine::Color;
    using Color32 = engine::Color32;

    // Bytes are given as red, green, blue and alpha, where alpha 255 is opaque.
    static constexpr Color white = Color::FromBytes(255, 255, 255, 255);
    // The number after `_a` is the alpha byte: 180 is about 71% opaque and 120 about 47%. Red,
    // green and blue stay those of the plain entry.
    static constexpr Color white_a180 = Color::FromBytes(255, 255, 255, 180);
    static constexpr Color white_a120 = Color::FromBytes(255, 255, 255, 120);
    static constexpr Color black = Color::FromBytes(0, 0, 0, 255);
    // The number in a grey's name is the byte shared by its three channels, so 51 is 20% of full
    // brightness. Keep name and value in step.
    static constexpr Color gray_51 = Color::FromBytes(51, 51, 51, 255);
    static constexpr Color gray_51_a180 = Color::FromBytes(51, 51, 51, 180);
    static constexpr Color gray_51_a120 = Color::FromBytes(51, 51, 51, 120);
    static constexpr Color gray_65 = Color::FromBytes(65, 65, 65, 255);
    static constexpr Color gray_102 = Color::FromBytes(102, 102, 102, 255);
    static constexpr Color gray_128 = Color::FromBytes(128, 128, 128, 255);
    static constexpr Color gray_144 = Color::FromBytes(144, 144, 144, 255);
    static constexpr Color gray_160 = Color::FromBytes(160, 160, 160, 255);
    static constexpr Color gray_180 = Color::FromBytes(180, 180, 180, 255);
    static constexpr Color red_dark = Color::FromBytes(125, 0, 5, 255);
    static constexpr Color red_normal = Color::FromBytes(175, 0, 5, 255);
    static constexpr Color red_bright = Color::FromBytes(255, 42, 0, 255);
    // The same bytes as wx_critical_roseRed below, but a separate literal: changing one leaves the
    // other.
    static constexpr Color red_rose = Color::FromBytes(231, 27, 100, 255);
    // Mirrors green_health_bar, with 175 in a single channel, so the two bars have equal channel
    // strength.
    static constexpr Color red_health_bar = Color::FromBytes(175, 0, 0, 255);
    // Alpha 48 is about 19%, so what lies beneath stays visible. green_attack_area uses the same
    // alpha and the same three channel values in another order.
    static constexpr Color red_attack_area = Color::FromBytes(255, 0, 32, 48);
    static constexpr Color green_normal = Color::FromBytes(25, 175, 0, 255);
    static constexpr Color green_dark = Color::FromBytes(0, 125, 12, 255);
    static constexpr Color green_black = Color::FromBytes(0, 75, 5, 255);
    static constexpr Color green_bright = Color::FromBytes(0, 255, 25, 255);
    static constexpr Color green_health_bar = Color::FromBytes(0, 175, 0, 255);
    static constexpr Color green_attack_area = Color::FromBytes(32, 255, 0, 48);
    static constexpr Color blue_normal = Color::FromBytes(5, 115, 195, 255);
    static constexpr Color blue_dark = Color::FromBytes(0, 90, 255, 255);
    static constexpr Color blue_light = Color::FromBytes(80, 135, 255, 255);
    static constexpr Color blue_black = Color::FromBytes(0, 35, 175, 255);
    // Differs from blue_black only in the blue channel, 145 against 175.
    static constexpr Color blue_black_super = Color::FromBytes(0, 35, 145, 255);
    static constexpr Color cyan_light = Color::FromBytes(0, 185, 185, 255);
    static constexpr Color cyan_bright = Color::FromBytes(0, 210, 255, 255);
    static constexpr Color cyan_bright_super = Color::FromBytes(125, 255, 255, 255);
    static constexpr Color yellow_normal = Color::FromBytes(176, 146, 0, 255);
    static constexpr Color yellow_dark = Color::FromBytes(125, 100, 0, 255);
    static constexpr Color yellow_light = Color::FromBytes(195, 155, 0, 255);
    static constexpr Color orange_yellow = Color::FromBytes(175, 105, 0, 255);
    static constexpr Color brown_normal = Color::FromBytes(95, 55, 0, 255);
    static constexpr Color brown_yellow = Color::FromBytes(205, 135, 0, 255);
    static constexpr Color brown_black_dark = Color::FromBytes(82, 61, 61, 255);
    static constexpr Color purple_normal = Color::FromBytes(150, 0, 150, 255);
    static constexpr Color purple_dark = Color::FromBytes(60, 0, 120, 255);
    static constexpr Color purple_black = Color::FromBytes(105, 0, 165, 255);
    // From here to wx_moveSpeed_black, one colour per role attribute, each with a hex text of the
    // matching name further down. For this one 15, 115, 0 is written there as 0F, 73, 00.
    static constexpr Color wx_health_green = Color::FromBytes(15, 115, 0, 255);
    static constexpr Color wx_attack_red = Color::FromBytes(135, 0, 0, 255);
    static constexpr Color wx_hitRate_gray = Color::FromBytes(102, 102, 102, 255);
    static constexpr Color wx_critical_roseRed = Color::FromBytes(231, 27, 100, 255);
    static constexpr Color wx_attackSpeed_skyBlue = Color::FromBytes(65, 150, 215, 255);
    static constexpr Color wx_attackArea_blue = Color::FromBytes(0, 40, 200, 255);
    static constexpr Color wx_dodge_yellow = Color::FromBytes(150, 135, 0, 255);
    static constexpr Color wx_damageReduce_orange = Color::FromBytes(165, 75, 0, 255);
    // Dark grey and not pure black: the same bytes as gray_51.
    static constexpr Color wx_moveSpeed_black = Color::FromBytes(51, 51, 51, 255);
    // Skill book colours by tier: white serves tiers 0 and 1, then green is 2, blue 3, purple 4,
    // orange 5 and red 6.
    static constexpr Color wx_skill_book_white = Color::FromBytes(255, 255, 255, 255);
    static constexpr Color wx_skill_book_green = Color::FromBytes(135, 255, 0, 255);
    static constexpr Color wx_skill_book_blue = Color::FromBytes(0, 225, 255, 255);
    static constexpr Color wx_skill_book_purple = Color::FromBytes(215, 105, 255, 255);
    static constexpr Color wx_skill_book_orange = Color::FromBytes(255, 205, 105, 255);
    static constexpr Color wx_skill_book_red = Color::FromBytes(255, 85, 115, 255);
    // The colour word names the tier, not always the shade: the frame for tiers 0 and 1 is black.
    static constexpr Color wx_equip_frame_white = Color::FromBytes(0, 0, 0, 255);
    static constexpr Color wx_equip_frame_green = Color::FromBytes(0, 125, 25, 255);
    static constexpr Color wx_equip_frame_blue = Color::FromBytes(0, 65, 125, 255);
    static constexpr Color wx_equip_frame_purple = Color::FromBytes(105, 0, 125, 255);
    static constexpr Color wx_equip_frame_orange = Color::FromBytes(185, 120, 0, 255);
    static constexpr Color wx_equip_frame_red = Color::FromBytes(185, 0, 15, 255);

    // Packed colours can be used as they are, without going through ToColor32.
    static constexpr Color32 buff_text_slowDown = Color32(0, 15, 155, 255);
    static constexpr Color32 buff_text_poison = Color32(0, 125, 5, 255);
    static constexpr Color32 buff_text_bleed = Color32(150, 0, 15, 255);
    static constexpr Color32 buff_text_blind = Color32(135, 135, 135, 255);
    // The first four entries repeat the buff_text colours with alpha 200 instead of 255, about 78%
    // opaque. A change of hue there has to be repeated here to keep them alike; beatOff has no
    // buff_text partner.
    static constexpr Color32 attackEffect_text_slowDown = Color32(0, 15, 155, 200);
    static constexpr Color32 attackEffect_text_poison = Color32(0, 125, 5, 200);
    static constexpr Color32 attackEffect_text_bleed = Color32(150, 0, 15, 200);
    static constexpr Color32 attackEffect_text_blind = Color32(135, 135, 135, 200);
    static constexpr Color32 attackEffect_text_beatOff = Color32(0, 0, 0, 200);
    // A darker green than buff_text_poison, 100 against 125, so the two poison texts are not
    // interchangeable.
    static constexpr Color32 damage_text_poison = Color32(15, 100, 0, 255);
    static constexpr Color32 damage_text_bleed = Color32(100, 0, 0, 255);
    static constexpr Color32 damage_text_extraAttack = Color32(0, 145, 165, 255);
    static constexpr Color32 shop_goods_price_gold = Color32(160, 115, 0, 255);

    // Two hex digits each for red, green and blue, with no alpha digits.
    static inline const std::string hex_wx_health_green = "#0F7300";
    static inline const std::string hex_wx_attack_red = "#870000";
    static inline const std::string hex_wx_hitRate_gray = "#666666";
    static inline const std::string hex_wx_critical_roseRed = "#E71B64";
    static inline const std::string hex_wx_attackSpeed_skyBlue = "#4196D7";
    static inline const std::string hex_wx_attackArea_blue = "#0028C8";
    static inline const std::string hex_wx_dodge_yellow = "#958600";
    static inline const std::string hex_wx_damageReduce_orange = "#A54B00";
    static inline const std::string hex_wx_moveSpeed_black = "#333333";
    // Mid grey, 102 in each channel, although the skill book colour of the same tier is full
    // white. Name texts and book colours are thus two separate scales.
    static inline const std::string hex_wx_skill_name_white = "#666666";
    static inline const std::string hex_wx_skill_name_greeen = "#559B00";
    static inline const std::string hex_wx_skill_name_blue = "#00379B";
    static inline const std::string hex_wx_skill_name_purple = "#8700B4";
    static inline const std::string hex_wx_skill_name_orange = "#BE7D00";
    static inline const std::string hex_wx_skill_name_red = "#FF0000";
    // These six texts equal the skill name texts above, but a change to one set does not reach the
    // other.
    static inline const std::string hex_wx_equip_name_white = "#666666";
    static inline const std::string hex_wx_equip_name_greeen = "#559B00";
    static inline const std::string hex_wx_equip_name_blue = "#00379B";
    static inline const std::string hex_wx_equip_name_purple = "#8700B4";
    static inline const std::string hex_wx_equip_name_orange = "#BE7D00";
    static inline const std::string hex_wx_equip_name_red = "#FF0000";

    // Tiers below 0 take the tier-0 colour, tiers above 6 the tier-6 colour.
    static Color32 GetSkillBookColor_By_Rare(int32_t rare);
    // Uses the same clamp as the skill book getter: -1 gives the white entry and 9 the red one.
    static Color32 GetEquipFrameColor_By_Rare(int32_t rare);
    // Returns a reference to a static string, which stays valid until the program ends; copy it
    // before altering it.
    static const std::string& GetSkillNameHexColor_By_Rare(int32_t rare);
    static const std::string& GetEquipNameHexColor_By_Rare(int32_t rare);
    // Each channel times 255, rounded.
    static Color32 ToColor32(const Color& c);
};
