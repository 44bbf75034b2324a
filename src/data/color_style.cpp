/*
 * Maps quality tiers to palette entries and converts float colours to bytes. The tier getters
 * share one clamp, so any integer is a valid argument, and the colour getters pass their pick
 * through ToColor32.
 */
#include "data/color_style.h"

#include <cmath>

namespace {
// The result indexes the seven-entry tables below, so its bounds and their size must change
// together.
int32_t Tier(int32_t rare) {
    return rare < 0 ? 0 : (rare > 6 ? 6 : rare);
}
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.f));
}
}  // namespace

ColorStyle::Color32 ColorStyle::ToColor32(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

ColorStyle::Color32 ColorStyle::GetSkillBookColor_By_Rare(int32_t rare) {
    // Tiers 0 and 1 share the first colour, so green starts at tier 2.
    static const Color kTiers[7] = {wx_skill_book_white, wx_skill_book_white,  wx_skill_book_green,
                                    wx_skill_book_blue,  wx_skill_book_purple, wx_skill_book_orange,
                                    wx_skill_book_red};
    return ToColor32(kTiers[Tier(rare)]);
}

ColorStyle::Color32 ColorStyle::GetEquipFrameColor_By_Rare(int32_t rare) {
    static const Color kTiers[7] = {
        wx_equip_frame_white,  wx_equip_frame_white,  wx_equip_frame_green, wx_equip_frame_blue,
        wx_equip_frame_purple, wx_equip_frame_orange, wx_equip_frame_red};
    return ToColor32(kTiers[Tier(rare)]);
}

const std::string& ColorStyle::GetSkillNameHexColor_By_Rare(int32_t rare) {
    // Holds pointers, so the returned reference is to the palette's own string and not to a copy.
    static const std::string* const kTiers[7] = {
        &hex_wx_skill_name_white, &hex_wx_skill_name_white,  &hex_wx_skill_name_greeen,
        &hex_wx_skill_name_blue,  &hex_wx_skill_name_purple, &hex_wx_skill_name_orange,
        &hex_wx_skill_name_red};
    return *kTiers[Tier(rare)];
}

const std::string& ColorStyle::GetEquipNameHexColor_By_Rare(int32_t rare) {
    static const std::string* const kTiers[7] = {
        &hex_wx_equip_name_white, &hex_wx_equip_name_white,  &hex_wx_equip_name_greeen,
        &hex_wx_equip_name_blue,  &hex_wx_equip_name_purple, &hex_wx_equip_name_orange,
        &hex_wx_equip_name_red};
    return *kTiers[Tier(rare)];
}
