/*
 * Turns effect names and attribute numbers into the texts shown to the player, with colour tags
 * where needed. An effect's description starts from its level and value: their product goes either
 * to the table of attribute effects, which gives a coloured name and an amount, or to the sentence
 * made for that one effect. The number helpers decide how a value is rounded or cut, and the other
 * functions build on them. StringFormatter uses the same table to colour attribute names inside
 * longer texts.
 */
#include "data/string_definition.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "data/color_style.h"
#include "engine/core/math.h"

namespace {

using SD = StringDefinition;

// The nine attribute effects and the colour of each.
struct AttributeEffect {
    // Pointers, not copies: the table can be built without reading the strings, and it shows their
    // present contents.
    const std::string* name;
    const std::string* hex;
    // True shows the amount as a whole number, false as a percentage.
    bool integer;
};
const AttributeEffect* AttributeEffects() {
    // The loops over this table run to a fixed 9, so a new entry means changing those bounds too.
    static const AttributeEffect kList[9] = {
        {&SD::effect_string_health, &ColorStyle::hex_wx_health_green, true},
        {&SD::effect_string_attack, &ColorStyle::hex_wx_attack_red, true},
        {&SD::effect_string_hitRate, &ColorStyle::hex_wx_hitRate_gray, false},
        {&SD::effect_string_critical, &ColorStyle::hex_wx_critical_roseRed, false},
        {&SD::effect_string_attackSpeed, &ColorStyle::hex_wx_attackSpeed_skyBlue, false},
        {&SD::effect_string_attackArea, &ColorStyle::hex_wx_attackArea_blue, false},
        {&SD::effect_string_dodge, &ColorStyle::hex_wx_dodge_yellow, false},
        {&SD::effect_string_damageReduce, &ColorStyle::hex_wx_damageReduce_orange, false},
        {&SD::effect_string_moveSpeed, &ColorStyle::hex_wx_moveSpeed_black, false},
    };
    return kList;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes after the inserted text. Format_AttributeString puts the name back inside
    // its replacement, and a search from the old position would find it again without end.
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
}

}  // namespace

bool StringDefinition::IsEffectName(const std::string& name) {
    return std::find(effect_name_set.begin(), effect_name_set.end(), name) != effect_name_set.end();
}

StringDefinition::EffectKind StringDefinition::EffectKindOf(const std::string& name) {
    // The effects first: a name that were both would count as the effect.
    const auto e = std::find(effect_name_set.begin(), effect_name_set.end(), name);
    // The position in effect_name_set is used directly as the enum value, so the set and
    // EffectKind must keep the same order.
    if (e != effect_name_set.end()) return static_cast<EffectKind>(e - effect_name_set.begin());
    // The order here must match the six values that run on from EffectKind::JinGu:
    // att_string_lingMin at index 3 becomes JinGu + 3.
    const std::string* points[] = {&att_string_jinGu,   &att_string_qiLi,    &att_string_jingZhun,
                                   &att_string_lingMin, &att_string_xieTiao, &att_string_rouRen};
    for (size_t i = 0; i < std::size(points); ++i)
        if (*points[i] == name)
            return static_cast<EffectKind>(static_cast<int32_t>(EffectKind::JinGu) +
                                           static_cast<int32_t>(i));
    return EffectKind::Unknown;
}

// Turns a share into percent with one decimal and no sign: 0.125 gives "12.5", and 0.0004 gives
// "0.0", the text some callers test for to drop an effect too small to show.
std::string StringDefinition::PercentDigits(float x) {
    float p = x * 100.f;
    return fmt::format("{:.1f}", p);
}
std::string StringDefinition::Percent(float x) {
    return PercentDigits(x) + "%";
}

int32_t StringDefinition::Truncated(float x) {
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it,
    // as it is for values outside the int32_t range. Other values lose their fraction toward zero:
    // -2.7 gives -2.
    if (std::isnan(x)) return 0;
    // As a float this limit rounds up to 2147483648, the first value that no longer fits, so >= is
    // the right test.
    if (x >= 2147483647.f) return INT32_MAX;
    if (x <= -2147483648.f) return INT32_MIN;
    return static_cast<int32_t>(x);
}

int32_t StringDefinition::Rounded(float x) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Truncated(std::nearbyint(x));
}

std::string StringDefinition::General(float x) {
    // Gives the shortest digits that read back as the same float, so 0.1f shows as 0.1 without a
    // tail of digits.
    return fmt::format("{}", x);
}

std::string StringDefinition::shop_goods_tips_buy_success(int32_t price,
                                                          const std::string& equipName) {
    return fmt::format("收到阁下银钱{0}两\r\n{1}在此，大侠请收好！", price, equipName);
}

std::string StringDefinition::GetEffectString_JianSu(float v) {
    std::string d = PercentDigits(v);
    // Tests the rounded text, not the number, so the sentence never claims a slowdown of 0.0%.
    return d == "0.0" ? std::string() : "降低敌人" + d + "%的速度";
}
// The value is left out on purpose of the signature's shape: the sentence carries no number.
std::string StringDefinition::GetEffectString_JiTui(float) {
    return "将敌人击退";
}
std::string StringDefinition::GetEffectString_EWaiGongJi(float v) {
    std::string d = PercentDigits(v);
    return d == "0.0" ? std::string() : "造成" + d + "%伤害的额外攻击";
}
std::string StringDefinition::GetEffectString_TongShiGongJiDiRenShu(float v) {
    // What the hero gets: the attribute floors the value, so 1.5 adds one enemy, not two.
    int32_t n = Truncated(std::floor(v));
    // A value from 0 up to but not including 1 floors to 0 and gives an empty text.
    return n == 0 ? std::string() : fmt::format("每次攻击可多伤害{0}名敌人", n);
}
std::string StringDefinition::GetEffectString_ShengMingHuiFu(float v) {
    // The fraction is cut, so 2.9 shows as 2.
    return fmt::format("每秒恢复{0}点生命", Truncated(v));
}
std::string StringDefinition::GetEffectString_ZhiMang(float v, float prob) {
    // Only the probability is clamped, so 1.2 shows as 100.0%; the strength of the effect is shown
    // as it comes.
    return PercentDigits(engine::Clamp01(prob)) + "%概率使对手盲目，降低" + PercentDigits(v) +
           "%的命中率";
}
std::string StringDefinition::GetEffectString_ShiDu(float v, float prob) {
    // The loss is a plain amount, not a share, so it goes through General instead of
    // PercentDigits.
    return fmt::format("{0}%概率使对手中毒，每秒损失{1}点生命",
                       PercentDigits(engine::Clamp01(prob)), General(v));
}
std::string StringDefinition::GetEffectString_PoShang(float v, float prob) {
    return fmt::format("{0}%概率使对手破伤，每移动三尺损失{1}点生命",
                       PercentDigits(engine::Clamp01(prob)), General(v));
}
std::string StringDefinition::GetEffectString_MianBaoJi(float v) {
    return "有" + PercentDigits(v) + "%的概率规避暴击伤害";
}
std::string StringDefinition::GetEffectString_Discount(float v) {
    return "购买商会的货品可享" + PercentDigits(v) + "%的折扣";
}
std::string StringDefinition::GetEffectString_MoreMoney(float v) {
    return "击败敌人后获得的金钱增加" + PercentDigits(v) + "%";
}

std::string StringDefinition::GetEffectDescription_By_Name_Level_Value_Prob(const std::string& name,
                                                                            int32_t level,
                                                                            float value,
                                                                            float prob) {
    // Written as a negated >= so that NaN is turned away too; value < 0.001f would let it through.
    // The empty result means there is nothing to show.
    if (level <= 0 || !(value >= 0.001f)) return {};
    // The level scales the value but not the probability. At level 3 a value of 0.05 becomes 0.15,
    // shown as 15.0% for a percentage attribute; at level 2 a whole-number attribute of 12.5 shows
    // 25.
    float v = static_cast<float>(level) * value;
    const AttributeEffect* attrs = AttributeEffects();
    for (int i = 0; i < 9; ++i) {
        if (name != *attrs[i].name) continue;
        std::string text = attrs[i].integer ? fmt::format("{0}", Truncated(v)) : Percent(v);
        return "<color=" + *attrs[i].hex + ">" + name + "</color> + " + text;
    }
    // Names outside the attribute table get a full sentence of their own, without colour tags.
    if (name == effect_string_jianSu) return GetEffectString_JianSu(v);
    if (name == effect_string_jiTui) return GetEffectString_JiTui(v);
    if (name == effect_string_eWaiGongJi) return GetEffectString_EWaiGongJi(v);
    if (name == effect_string_tongShiGongJiDiRenShu)
        return GetEffectString_TongShiGongJiDiRenShu(v);
    if (name == effect_string_shengMingHuiFu) return GetEffectString_ShengMingHuiFu(v);
    if (name == effect_string_zhiMang) return GetEffectString_ZhiMang(v, prob);
    if (name == effect_string_shiDu) return GetEffectString_ShiDu(v, prob);
    if (name == effect_string_poShang) return GetEffectString_PoShang(v, prob);
    if (name == effect_string_mianBaoJi) return GetEffectString_MianBaoJi(v);
    if (name == effect_string_discount) return GetEffectString_Discount(v);
    if (name == effect_string_moreMoney) return GetEffectString_MoreMoney(v);
    // An unknown name gives a visible text, which keeps it apart from the empty result for no
    // effect.
    return "未知异常";
}

std::string StringDefinition::FormatAttString_Health_And_MaxHealth(int32_t currentHealth,
                                                                   int32_t maxHealth) {
    return fmt::format("{0}/{1}", currentHealth, maxHealth);
}
std::string StringDefinition::FormatAttString_MaxHealth(int32_t v) {
    return fmt::format("{}", v);
}
std::string StringDefinition::FormatAttString_Attack(int32_t v) {
    return fmt::format("{}", v);
}
std::string StringDefinition::FormatAttString_HitRate(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_Critical(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_Dodge(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_DamageReduce(float v) {
    return Percent(v);
}
// Attack speed, area and move speed are absolute numbers here, so 1.25 stays "1.25"; their growth
// versions below take shares, and 0.1 there becomes "10.0%".
std::string StringDefinition::FormatAttString_AttackSpeed(float v) {
    return fmt::format("{:.2f}", v);
}
std::string StringDefinition::FormatAttString_AttackArea(float v) {
    return fmt::format("{:.1f}", v);
}
std::string StringDefinition::FormatAttString_MoveSpeed(float v) {
    return fmt::format("{:.1f}", v);
}
// Health and attack grow by whole amounts, unlike the other attributes, whose growth is a
// percentage.
std::string StringDefinition::FormatAttString_Health_Growth(int32_t v) {
    return fmt::format("{}", v);
}
std::string StringDefinition::FormatAttString_Attack_Growth(int32_t v) {
    return fmt::format("{}", v);
}
std::string StringDefinition::FormatAttString_HitRate_Growth(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_Critical_Growth(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_AttackSpeed_Growth(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_AttackArea_Growth(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_Dodge_Growth(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_DamageReduce_Growth(float v) {
    return Percent(v);
}
std::string StringDefinition::FormatAttString_MoveSpeed_Growth(float v) {
    return Percent(v);
}

std::string StringFormatter::Format_AttributeString(const std::string& desc) {
    std::string out = desc;
    const AttributeEffect* attrs = AttributeEffects();
    // Each pass searches the result of the passes before it, inserted tags included, so the order
    // of the table can matter when one name contains another. Formatting a finished text again
    // would wrap its names a second time.
    for (int i = 0; i < 9; ++i) {
        const std::string& name = *attrs[i].name;
        ReplaceAll(out, name, "<i><color=" + *attrs[i].hex + ">" + name + "</color></i>");
    }
    return out;
}
