/*
 * Keeps the game's texts as constants of one class and declares the functions that put numbers
 * into words around them. An effect name from a table row goes through EffectKindOf once and is a
 * number from then on; for display, the name, level, value and chance become one line. The role
 * window takes lists of names and values instead. Three things are kept in step by hand: the
 * effect strings, effect_name_set and the first kinds of EffectKind hold the same twenty effects
 * in the same order. The effect texts therefore serve as keys into the tables as well as labels.
 */
#pragma once
// Every text the player sees, and the builders of the effect lines and attribute values with
// their number forms. The texts carry the rich-text tags of the text component.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/tools/cd_records.h"
#include "kit/tools/group2.h"

// A forward declaration is enough here, because the class takes the numbers by reference only;
// code that reads the fields needs the full type.
struct RoleAttributeNumbers;

// Data and functions are static, so no object is ever needed. The strings are inline, which gives
// the whole program one copy however many sources include the header. They are filled at start-up
// in the order written, and effect_name_set copies from the strings above it, so it has to stay
// below them.
class StringDefinition {
  public:
    // Dialogs, story and setting labels
    static inline const std::string confirm_window_exit_game_button_confirm_text = "离开";
    static inline const std::string confirm_window_exit_game_button_cancel_text = "留下";
    // Line breaks in the texts are the pair \r\n, the same pair the equipment descriptions put
    // between their lines.
    static inline const std::string confirm_window_exit_game_content_text =
        "确认放弃本局游戏吗？\r\n退出后将无法恢复本场战斗！";
    static inline const std::string confirm_window_quit_game_content_text = "要离开墨刃吗？";
    static inline const std::string confirm_window_button_confirm_common_text = "确认";
    static inline const std::string confirm_window_button_cancel_common_text = "取消";
    // Neighbouring literals are joined without a gap, so the breaks in the source are not breaks
    // on the screen. One of them falls inside the place name 百草乡; only \r\n starts a new line for
    // the player.
    static inline const std::string game_story_introduction_text =
        "江南百草乡，烟雨花草长。\r\n此本安宁祥和之地，而今天下大乱，群盗蜂起，往日平静荡然无存，百"
        "草乡亦沦为祸乱之地。\r\n自幼习武的你自不会坐视不管，执剑平寇，方为侠客之道。\r\n可是，就在"
        "你踏出村子的那一刻，忽然发现，隐隐间似乎有些不太对劲……\r\n";
    static inline const std::string setting_window_string_view_adaptive = "视野自适应攻击范围";
    static inline const std::string setting_window_string_view_choice = "视角远近";
    static inline const std::string setting_window_string_click_avatar_check_detail =
        "点击敌人查看详情";
    // TextItem_Equip::GetDescription_For_Role writes its brackets as literals, so changing this
    // pair leaves the ownership note there as it was.
    static inline const std::string chinese_squre_brackets_left = "【";
    static inline const std::string chinese_squre_brackets_right = "】";
    static inline const std::string short_horizontal_line = "-";
    static inline const std::string question_mark = "？";
    // Many captions here carry this full-width colon in their own text, such as 等级： and 总伤害：. Join
    // it only to a text without one, such as 生命, or two colons show.
    static inline const std::string colon_mark = "：";
    // Teaching window, special event, countdowns and results
    static inline const std::string teaching_string_title = "发生错误";
    // The numbers are fixed text, not filled in from the game: level 1 to 0, then 36 (MAX), 180
    // attribute points and 36 skill points. The closing tag of the underline is split over two
    // literals, "</" and "u>", so both halves must survive when the lines are wrapped again.
    static inline const std::string teaching_string_content =
        "<u>成功击杀敌人，经验-100</u>\r\n当前等级：1 -> "
        "<#FF0000>0</color>\r\n等级设置无效......\r\n<u>已将等级修复为<#009900>36（MAX）</color></"
        "u>\r\n新获得<#009900>180</color>点属性点\r\n<u>新获得<#009900>36</color>点技能点</"
        "u>\r\n已随机分配完成\r\n";
    static inline const std::string special_event_string_title = "特殊事件";
    static inline const std::string special_event_string_event_01_content =
        "大侠威名远播江湖，已惹来多方势力的注意！\r\n是否稍稍低调，暂避风头？";
    static inline const std::string special_event_string_event_01_choice_01 = "低调行事(无事发生)";
    static inline const std::string special_event_string_event_01_choice_02 = "有胆就来(更多敌人)";
    // Belongs to the second choice. The first choice says in its own text that nothing happens and
    // has no result text.
    static inline const std::string special_event_string_event_01_result = "更多敌人即将到来";
    static inline const std::string countdown_string_boss_come = "神秘强敌将至：";
    static inline const std::string countdown_string_merchant_come = "商人将至：";
    static inline const std::string result_string_win = "<u>克敌</u>\r\n制胜";
    static inline const std::string result_string_fail = "<u>惜败</u>";
    // Role window, ownership and gender
    static inline const std::string role_window_title_string_role = "·角色信息·";
    static inline const std::string role_window_title_string_skill = "·武学·";
    static inline const std::string role_window_title_string_equip = "·道具·";
    static inline const std::string role_window_title_string_record = "·战绩·";
    // Used with a number straight after it: an owner of 2 with a limit of 5 reads 拥有：2【最多可拥有数量：5】.
    static inline const std::string else_string_own = "拥有：";
    static inline const std::string else_string_own_amount = "拥有数量：";
    // Has no brackets of its own; the equipment description adds them together with the limit.
    static inline const std::string else_string_max_owned_amount = "最多可拥有数量：";
    // Unlike the limit text above, this one brings its brackets along, so it is appended as it is.
    static inline const std::string else_string_can_not_get_more = "【无法持有更多】";
    static inline const std::string role_level_title = "等级：";
    static inline const std::string role_levelup_need_exp_title = "升级所需经验：";
    static inline const std::string gender_male = "男";
    static inline const std::string gender_female = "女";
    // Shop and map tips
    static inline const std::string shop_tips_string_default =
        "温馨提示：\r\n点击即可购买商品，\r\n本店货物一经售出，概不退换哦！";
    static inline const std::string shop_tips_string_need_more_money =
        "大侠所带之银两似乎有些不够呀！";
    static inline const std::string shop_tips_string_sell_out =
        "没有更多库存了哦\r\n大侠不妨看看其他宝贝";
    static inline const std::string shop_goods_tips_string = "点击购买此道具";
    static inline const std::string shop_goods_tips_original_price = "原价";
    static inline const std::string shop_goods_tips_refresh_goods = "速速上货";
    static inline const std::string shop_tips_string_new_goods_ready =
        "已加急补货\r\n这次可有大侠中意的宝物？";
    static inline const std::string tips_string_merchant_appear = "商人已出现在中央位置";
    // Stops before the number, so the new level has to be appended.
    static inline const std::string tips_string_level_reduce = "等级已降至";
    // The level is written into the text; a different highest level needs an edit here and in
    // teaching_string_content.
    static inline const std::string tips_string_set_level_max = "降级失败，等级已修正至36（MAX）";
    static inline const std::string tips_string_tips_boss_come = "强敌现身";
    // Battle record captions
    static inline const std::string battle_record_string_kill_boss = "击败武林高手：";
    static inline const std::string battle_record_string_kill_enemy = "击败敌人：";
    static inline const std::string battle_record_string_total_damage = "总伤害：";
    static inline const std::string battle_record_string_poison_damage = "造成毒伤：";
    static inline const std::string battle_record_string_bleed_damage = "破伤伤害：";
    static inline const std::string battle_record_string_critical_times = "暴击次数：";
    static inline const std::string battle_record_string_get_money_amount = "斩获银两数：";
    static inline const std::string battle_record_string_dodge_times = "闪避次数：";
    static inline const std::string battle_record_string_suffer_damage = "共承伤：";
    // Places, skills, buffs and pop-up words
    static inline const std::string place_name_bai_cao_xiang = "百草乡";
    static inline const std::string place_name_jiang_nan = "江南";
    static inline const std::string skill_string_unknown = "神秘招式";
    static inline const std::string skill_string_fei_long_jian = "飞龙剑";
    static inline const std::string skill_string_hu_jian_xing = "虎涧行";
    static inline const std::string skill_string_zhui_ying = "追影";
    static inline const std::string skill_string_san_hun_biao = "散魂镖";
    static inline const std::string skill_string_heng_shan_yue = "横山岳";
    static inline const std::string skill_string_zong_tian_lei = "纵天雷";
    // The four buff texts are single characters, shorter than the words for the same conditions
    // elsewhere: 毒 beside 毒伤 and 施毒, 盲 beside 致盲.
    static inline const std::string buff_string_slowDown = "缓";
    static inline const std::string buff_string_poison = "毒";
    static inline const std::string buff_string_bleed = "伤";
    static inline const std::string buff_string_blind = "盲";
    static inline const std::string damage_prefix_string_poison = "毒伤";
    // The same word stands in attack_effect_string_bleed and effect_string_poShang. They are
    // separate constants, so a change of wording has to be made in each.
    static inline const std::string damage_prefix_string_bleed = "破伤";
    static inline const std::string damage_prefix_string_extraAttack = "追击";
    static inline const std::string attack_effect_string_poison = "施毒";
    static inline const std::string attack_effect_string_bleed = "破伤";
    static inline const std::string attack_effect_string_blind = "致盲";
    static inline const std::string attack_effect_string_beat_off = "击退";
    static inline const std::string under_attack_effect_string_dodge = "闪避";
    // Attributes and attribute points
    static inline const std::string att_string_health = "生命";
    // The nine attribute texts from 生命 to 移动速度 equal the nine attribute effects further down, in
    // the same order, but are constants of their own. Renaming an attribute takes an edit in both
    // groups, or the attribute and the effect that raises it go by different names.
    static inline const std::string att_string_attack = "伤害";
    static inline const std::string att_string_hitRate = "命中率";
    static inline const std::string att_string_critical = "暴击率";
    static inline const std::string att_string_attackSpeed = "攻击速度";
    static inline const std::string att_string_attackArea = "攻击范围";
    static inline const std::string att_string_dodge = "闪避";
    static inline const std::string att_string_damageReduce = "化劲减伤";
    static inline const std::string att_string_moveSpeed = "移动速度";
    static inline const std::string att_string_jinGu = "筋骨";
    // The six descriptions share out the nine attributes, each named once: 筋骨 has one, 气力 one, 精准
    // two, 灵敏 two, 协调 two and 柔韧 one. They are plain text, so a change in what a point affects
    // does not show here by itself.
    static inline const std::string attDesc_string_jinGu = "影响角色的生命";
    static inline const std::string att_string_qiLi = "气力";
    static inline const std::string attDesc_string_qiLi = "影响角色的伤害";
    static inline const std::string att_string_jingZhun = "精准";
    static inline const std::string attDesc_string_jingZhun = "影响角色的命中率和化劲减伤能力";
    static inline const std::string att_string_lingMin = "灵敏";
    static inline const std::string attDesc_string_lingMin = "影响角色的移动速度和闪避能力";
    static inline const std::string att_string_xieTiao = "协调";
    static inline const std::string attDesc_string_xieTiao = "影响角色的攻击速度和暴击率";
    static inline const std::string att_string_rouRen = "柔韧";
    static inline const std::string attDesc_string_rouRen = "影响角色的攻击范围";
    // The effect vocabulary: nine attribute effects, then eleven special ones
    static inline const std::string effect_string_health = "生命";
    // This text and its neighbours are also what the effect cells of the equipment table contain.
    // If one is renamed here and not in the table, the rows that use it resolve to Unknown and
    // their effect line reads 未知异常.
    static inline const std::string effect_string_attack = "伤害";
    static inline const std::string effect_string_hitRate = "命中率";
    static inline const std::string effect_string_critical = "暴击率";
    static inline const std::string effect_string_attackSpeed = "攻击速度";
    static inline const std::string effect_string_attackArea = "攻击范围";
    static inline const std::string effect_string_dodge = "闪避";
    static inline const std::string effect_string_damageReduce = "化劲减伤";
    static inline const std::string effect_string_moveSpeed = "移动速度";
    // The first special effect, at index 10 of effect_name_set. The nine before it raise an
    // attribute; from here on each has a GetEffectString function of its own.
    static inline const std::string effect_string_jianSu = "减速";
    static inline const std::string effect_string_jiTui = "击退";
    static inline const std::string effect_string_eWaiGongJi = "额外攻击";
    static inline const std::string effect_string_tongShiGongJiDiRenShu = "同时攻击敌人数";
    static inline const std::string effect_string_shengMingHuiFu = "生命恢复";
    static inline const std::string effect_string_zhiMang = "致盲";
    static inline const std::string effect_string_shiDu = "施毒";
    static inline const std::string effect_string_poShang = "破伤";
    static inline const std::string effect_string_mianBaoJi = "免暴击";
    static inline const std::string effect_string_discount = "商品折扣";
    static inline const std::string effect_string_moreMoney = "战利增加";

    // The empty name (no effect) and the twenty effect names, in this order.
    static inline const std::array<std::string, 21> effect_name_set = {
        "",
        effect_string_health,
        effect_string_attack,
        effect_string_hitRate,
        effect_string_critical,
        effect_string_attackSpeed,
        effect_string_attackArea,
        effect_string_dodge,
        effect_string_damageReduce,
        effect_string_moveSpeed,
        effect_string_jianSu,
        effect_string_jiTui,
        effect_string_eWaiGongJi,
        effect_string_tongShiGongJiDiRenShu,
        effect_string_shengMingHuiFu,
        effect_string_zhiMang,
        effect_string_shiDu,
        effect_string_poShang,
        effect_string_mianBaoJi,
        effect_string_discount,
        effect_string_moreMoney};

    // effect_name_set holds the empty name but not the six attribute points, so 筋骨 is outside the
    // set although EffectKind has a value for it.
    static bool IsEffectName(const std::string& name);

    // An effect name as a number, resolved once when a table row is read so that applying
    // effects compares no strings: the twenty effects in the order of effect_name_set (0 is
    // the empty name), then the six attribute points; Unknown for any other text.
    enum class EffectKind : int32_t {
        // Only this value is written out; the others count on from it. Health is 1 and MoreMoney
        // 20, equal to their indexes in effect_name_set, so a new effect must go into the same
        // place in both lists. A blank effect cell gives None.
        None = 0,
        Health,
        Attack,
        HitRate,
        Critical,
        AttackSpeed,
        AttackArea,
        Dodge,
        DamageReduce,
        MoveSpeed,
        JianSu,
        JiTui,
        EWaiGongJi,
        TongShiGongJiDiRenShu,
        ShengMingHuiFu,
        ZhiMang,
        ShiDu,
        PoShang,
        MianBaoJi,
        Discount,
        MoreMoney,
        // Is 21, one past the last index of effect_name_set. From here on a kind must not be used
        // as an index into that array.
        JinGu,
        QiLi,
        JingZhun,
        LingMin,
        XieTiao,
        RouRen,
        // Gets its number, 27, from its place at the end and moves when a kind is added above, so
        // compare with the name and do not store the number.
        Unknown
    };
    // The equipment setters call this beside storing the name, so the kind kept in an item always
    // belongs to the text kept with it. Code that changes a name elsewhere has to resolve it
    // again.
    static EffectKind EffectKindOf(const std::string& name);

    // A function and not a constant, since the price and the item's name differ with each
    // purchase.
    static std::string shop_goods_tips_buy_success(int32_t price, const std::string& equipName);

    // One effect line for `level` times `value`; empty for a level below 1 or a value below
    // 0.001, "未知异常" for a name outside the vocabulary. `prob` is a fraction, clamped to 0..1.
    static std::string GetEffectDescription_By_Name_Level_Value_Prob(const std::string& name,
                                                                     int32_t level, float value,
                                                                     float prob);

    // The lines of the special effects, from the value already multiplied by the level.
    static std::string GetEffectString_JianSu(float v);
    // The level is already in v: 0.5 per level at level 3 arrives as 1.5, and multiplying again
    // would count the level twice.
    static std::string GetEffectString_JiTui(float v);
    static std::string GetEffectString_EWaiGongJi(float v);
    static std::string GetEffectString_TongShiGongJiDiRenShu(float v);
    static std::string GetEffectString_ShengMingHuiFu(float v);
    // This effect and the next two, 施毒 and 破伤, are the ones whose line takes a chance. In an
    // equipment row only the first position has a chance column, so the same effect in positions
    // two to five is described with a chance of 1.
    static std::string GetEffectString_ZhiMang(float v, float prob);
    static std::string GetEffectString_ShiDu(float v, float prob);
    static std::string GetEffectString_PoShang(float v, float prob);
    static std::string GetEffectString_MianBaoJi(float v);
    static std::string GetEffectString_Discount(float v);
    static std::string GetEffectString_MoreMoney(float v);

    // Attribute values as the role window shows them.
    static std::string FormatAttString_Health_And_MaxHealth(int32_t currentHealth,
                                                            int32_t maxHealth);
    // Health and attack are whole numbers, here and in the growth forms; the other seven
    // attributes are floats. A float handed to one of the int32_t forms is converted without a
    // cast and loses its fraction, 2.9 becoming 2.
    static std::string FormatAttString_MaxHealth(int32_t v);
    static std::string FormatAttString_Attack(int32_t v);
    static std::string FormatAttString_HitRate(float v);
    static std::string FormatAttString_Critical(float v);
    static std::string FormatAttString_Dodge(float v);
    static std::string FormatAttString_DamageReduce(float v);
    static std::string FormatAttString_AttackSpeed(float v);
    static std::string FormatAttString_AttackArea(float v);
    static std::string FormatAttString_MoveSpeed(float v);
    // The growth forms take the same types as the plain forms, so each attribute keeps its kind of
    // number in both.
    static std::string FormatAttString_Health_Growth(int32_t v);
    static std::string FormatAttString_Attack_Growth(int32_t v);
    static std::string FormatAttString_HitRate_Growth(float v);
    static std::string FormatAttString_Critical_Growth(float v);
    static std::string FormatAttString_AttackSpeed_Growth(float v);
    static std::string FormatAttString_AttackArea_Growth(float v);
    static std::string FormatAttString_Dodge_Growth(float v);
    static std::string FormatAttString_DamageReduce_Growth(float v);
    static std::string FormatAttString_MoveSpeed_Growth(float v);

    // The nine attributes of the role window, names with value texts, health first; with `ps`
    // the health reads current/maximum.
    static std::vector<Group2_String> Get_AttName_And_ValueString_Array(
        const RoleAttributeNumbers& attribute, bool ps);
    // The six attribute points: name, description and points, 筋骨 first.
    static std::vector<CD_String_String_Int> Get_AttPointName_And_Value_And_Desc_Array(
        const RoleAttributeNumbers& attribute);

    // The number forms: x times 100 with one decimal; that followed by "%"; the integer part
    // (toward zero, held inside the 32-bit range); the nearest integer with halves to even; the
    // shortest general form ("3", "2.5").
    static std::string PercentDigits(float x);
    // Takes a fraction, not a percentage: 0.125 gives "12.5%", while 12.5 would give 1250 percent.
    static std::string Percent(float x);
    // 2.9 gives 2 and -2.9 gives -2. Holding the value inside the range matters because C++ leaves
    // the cast of a larger float to int32_t undefined.
    static int32_t Truncated(float x);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. std::round would give 3 and
    // 4, so it is no replacement where the shown numbers must stay the same.
    static int32_t Rounded(float x);
    static std::string General(float x);
};

// Works on finished text, after the descriptions are put together, and returns a new string. Some
// attribute names are part of longer words, 生命 in 生命恢复 and 伤害 in 总伤害, so it matters which texts
// are passed in.
class StringFormatter {
  public:
    // Each of the nine attribute names in `desc` becomes an italic copy in its colour.
    static std::string Format_AttributeString(const std::string& desc);
};
