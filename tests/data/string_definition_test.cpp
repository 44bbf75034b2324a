// Effect lines and their number forms, the attribute colouring, a few texts as written.
#include <gtest/gtest.h>

#include <cmath>

#include "data/string_definition.h"

using SD = StringDefinition;

// Pins the exact text that StringDefinition and StringFormatter return for effect lines, numbers,
// fixed strings and coloured attribute names. The case table takes the effect line through its
// edges: a level of 0 or below gives an empty line even for an unknown name, 生命 at level 2 with
// 7.6 comes to 15.2 and shows 15, and a chance of 1.5 or -1 is held to 100.0% or 0.0%. The later
// tests check the smaller functions one at a time.
TEST(EffectLine, NumberFormsAndEdges) {
    struct Case {
        std::string name;
        int32_t level;
        float value, prob;
        std::string line;
    } cases[] = {
        {"生命", 0, 10, 0, ""},
        {"生命", -1, 10, 0, ""},
        {"生命", 3, 0.0009f, 0, ""},
        {"未知", 0, 5, 0, ""},
        {"生命", 2, 7.6f, 0, "<color=#0F7300>生命</color> + 15"},
        {"伤害", 1, 25, 0, "<color=#870000>伤害</color> + 25"},
        {"攻击速度", 3, 0.05f, 0, "<color=#4196D7>攻击速度</color> + 15.0%"},
        {"命中率", 1, 0.125f, 0, "<color=#666666>命中率</color> + 12.5%"},
        {"化劲减伤", 2, 0.004f, 0, "<color=#A54B00>化劲减伤</color> + 0.8%"},
        {"移动速度", 1, 0.06f, 0, "<color=#333333>移动速度</color> + 6.0%"},
        {"同时攻击敌人数", 1, 0.5f, 0, ""},
        // The count the hero gets (floored), not the rounded value.
        {"同时攻击敌人数", 1, 1.5f, 0, "每次攻击可多伤害1名敌人"},
        {"同时攻击敌人数", 1, 2.5f, 0, "每次攻击可多伤害2名敌人"},
        {"致盲", 1, 0.2f, 1.5f, "100.0%概率使对手盲目，降低20.0%的命中率"},
        {"致盲", 1, 0.2f, -1, "0.0%概率使对手盲目，降低20.0%的命中率"},
        {"施毒", 1, 3, 0.25f, "25.0%概率使对手中毒，每秒损失3点生命"},
        {"施毒", 1, 2.5f, 0.25f, "25.0%概率使对手中毒，每秒损失2.5点生命"},
        {"破伤", 2, 1.5f, 0.3f, "30.0%概率使对手破伤，每移动三尺损失3点生命"},
        {"击退", 1, 0.001f, 0, "将敌人击退"},
        {"击退", 7, 2, 0, "将敌人击退"},
        {"减速", 1, 0.25f, 0, "降低敌人25.0%的速度"},
        {"额外攻击", 2, 0.15f, 0, "造成30.0%伤害的额外攻击"},
        {"生命恢复", 2, 2.75f, 0, "每秒恢复5点生命"},
        {"免暴击", 1, 0.15f, 0, "有15.0%的概率规避暴击伤害"},
        {"商品折扣", 3, 0.05f, 0, "购买商会的货品可享15.0%的折扣"},
        {"战利增加", 1, 0.2f, 0, "击败敌人后获得的金钱增加20.0%"},
        {"未知", 1, 5, 0, "未知异常"},
        {"", 1, 5, 0, "未知异常"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            SD::GetEffectDescription_By_Name_Level_Value_Prob(c.name, c.level, c.value, c.prob),
            c.line)
            << c.name << " level " << c.level << " value " << c.value;
}

// The figure as shown decides, not whether the value is exactly zero: 0.0004 is 0.04 percent and
// gives no line, while 0.0005 is 0.05 percent and prints 0.1.
TEST(EffectLine, SpecialLinesThatVanishAtZero) {
    EXPECT_EQ(SD::GetEffectString_JianSu(0.0004f), "");  // 0.04 shows as "0.0"
    EXPECT_EQ(SD::GetEffectString_EWaiGongJi(0), "");
    EXPECT_EQ(SD::GetEffectString_TongShiGongJiDiRenShu(0.4f), "");
    EXPECT_EQ(SD::GetEffectString_JianSu(0.0005f), "降低敌人0.1%的速度");
}

TEST(EffectKind, EveryNameResolvesToItsPlaceAndNothingElseDoes) {
    using S = StringDefinition;
    // The kind's number is compared with the name's index, so the enum and the list must keep the
    // same order; a name inserted in only one of them shifts those after it.
    for (size_t i = 0; i < S::effect_name_set.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(S::EffectKindOf(S::effect_name_set[i])), i)
            << S::effect_name_set[i];
    EXPECT_EQ(S::EffectKindOf(S::effect_string_moreMoney), S::EffectKind::MoreMoney);
    EXPECT_EQ(S::EffectKindOf(S::att_string_jinGu), S::EffectKind::JinGu);
    EXPECT_EQ(S::EffectKindOf(S::att_string_rouRen), S::EffectKind::RouRen);
    // Only a whole name matches: a trailing space is not trimmed, and one character out of a name
    // is not enough.
    for (const char* other : {"生命 ", "毒", "筋", "x"})
        EXPECT_EQ(S::EffectKindOf(other), S::EffectKind::Unknown) << other;
}

TEST(NumberForms, RoundingAndRange) {
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2.
    EXPECT_EQ(SD::Rounded(0.5f), 0);
    EXPECT_EQ(SD::Rounded(1.5f), 2);
    EXPECT_EQ(SD::Rounded(2.5f), 2);
    EXPECT_EQ(SD::Rounded(-1.5f), -2);
    EXPECT_EQ(SD::Truncated(-2.7f), -2);
    // A plain cast of a value outside int32_t, or of NaN, is undefined in C++, so the results for
    // both are fixed here: the largest int32_t and 0.
    EXPECT_EQ(SD::Truncated(1e20f), INT32_MAX);
    EXPECT_EQ(SD::Truncated(std::nanf("")), 0);
    EXPECT_EQ(SD::General(3), "3");
    EXPECT_EQ(SD::General(2.5f), "2.5");
    EXPECT_EQ(SD::FormatAttString_AttackSpeed(1.25f), "1.25");
    EXPECT_EQ(SD::FormatAttString_AttackArea(1.2f), "1.2");
    EXPECT_EQ(SD::FormatAttString_MoveSpeed(2.0f), "2.0");
    EXPECT_EQ(SD::FormatAttString_Critical(0.125f), "12.5%");
    EXPECT_EQ(SD::FormatAttString_Health_And_MaxHealth(80, 1500), "80/1500");
    EXPECT_EQ(SD::FormatAttString_MoveSpeed_Growth(0.06f), "6.0%");
}

TEST(Strings, AsWritten) {
    EXPECT_EQ(SD::shop_goods_tips_buy_success(120, "<color=#666666>剑</color>"),
              "收到阁下银钱120两\r\n<color=#666666>剑</color>在此，大侠请收好！");
    EXPECT_EQ(SD::result_string_win, "<u>克敌</u>\r\n制胜");
    EXPECT_EQ(SD::tips_string_set_level_max, "降级失败，等级已修正至36（MAX）");
    EXPECT_EQ(SD::effect_name_set.front(), "");
    EXPECT_EQ(SD::effect_name_set[1], "生命");
    EXPECT_EQ(SD::effect_name_set.back(), "战利增加");
    // The empty name is the first entry of the set, so it counts as an effect name although its
    // effect line reads 未知异常.
    EXPECT_TRUE(SD::IsEffectName(""));
    EXPECT_FALSE(SD::IsEffectName("筋骨"));  // attribute points are no effect of a table
}

TEST(StringFormatter, ColoursAttributeNamesOnly) {
    EXPECT_EQ(StringFormatter::Format_AttributeString("影响角色的攻击速度和暴击率"),
              "影响角色的<i><color=#4196D7>攻击速度</color></i>和"
              "<i><color=#E71B64>暴击率</color></i>");
    // Each occurrence is wrapped once, so a name that follows itself directly gets two separate
    // pairs of tags.
    EXPECT_EQ(StringFormatter::Format_AttributeString("生命生命"),
              "<i><color=#0F7300>生命</color></i><i><color=#0F7300>生命</color></i>");
    EXPECT_EQ(StringFormatter::Format_AttributeString("无关"), "无关");
}
