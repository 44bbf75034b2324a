/*
 * Scores an item by turning each of its five effects into a rough fraction of what the hero
 * already has, then adding the fractions up. Share does the conversion for one effect, EquipWorth
 * sums the results, and EquipWorthPerPrice sets the sum against the cost. Nothing is kept between
 * calls and the hero is only read, so a score holds just for the hero's present state and should
 * be asked for again after a purchase.
 */
#include "scene/autoplay_shop.h"

#include <algorithm>
#include <utility>

#include "data/text_asset_equip.h"
#include "roles/role_attribute.h"

namespace {
using Kind = StringDefinition::EffectKind;

// What `value` of one effect adds, against what the hero has of it.
float Share(Kind kind, float value, float prob, const RoleAttribute& a) {
    // +50 on a stat of 1000 gives 0.05. A stat of zero or less cannot serve as the divisor, so the
    // addition itself is returned.
    auto against = [](float add, float have) { return have > 0 ? add / have : add; };
    switch (kind) {
        case Kind::Health:
            return against(value, static_cast<float>(a.MaxHealth()));
        case Kind::Attack:
            return against(value, static_cast<float>(std::max(1, a.FinalAttack())));
        case Kind::AttackSpeed:
            // The rate is growth on top of a base of 1: +0.2 for a hero already at 0.5 is 0.2 /
            // 1.5, about 0.13.
            return against(value, 1 + a.attackSpeed_growthRate);
        case Kind::MoveSpeed:
            // Speed is what kiting lives on.
            return 1.2f * against(value, 1 + a.moveSpeed_growthRate);
        case Kind::AttackArea:
            return against(value, 1 + a.AttackArea_GrowthRate());
        case Kind::Critical:
            return against(value, 1 + a.FinalCritical());
        case Kind::HitRate:
            // Once the hit rate is full, more of it adds nothing.
            return a.FinalHitRate() >= 1 ? 0.f : value;
        case Kind::Dodge:
            // Measured against the chance of still being hit, so dodge gains value as it grows:
            // +0.1 at 0.5 dodge counts 0.2. The floor of 0.05 keeps the divisor above zero.
            return against(value, std::max(0.05f, 1 - a.FinalDodge()));
        case Kind::DamageReduce:
            return against(value, std::max(0.05f, 1 - a.FinalDamageReduce()));
        case Kind::ShengMingHuiFu:
            // Health back over half a minute.
            return against(30 * value, static_cast<float>(a.MaxHealth()));
        case Kind::TongShiGongJiDiRenShu:
            return against(value, static_cast<float>(std::max(1, a.MaxTargetAmount_OneAttack())));
        case Kind::EWaiGongJi:
            return value;
        case Kind::MianBaoJi:
            return 0.2f * value;
        case Kind::JianSu:
        case Kind::ZhiMang:
            return 0.3f * prob * value;
        case Kind::ShiDu:
        case Kind::PoShang:
            // Three times the value against one attack, weighted by its chance: value 10, chance
            // 0.5 and attack 100 give 0.15.
            return prob * against(3 * value, static_cast<float>(std::max(1, a.FinalAttack())));
        case Kind::JiTui:
            return 0.05f * value;
        case Kind::Discount:
            return 0.4f * value;
        case Kind::MoreMoney:
            return 0.15f * value;
        default:
            return 0;
    }
}
}  // namespace

float EquipWorth(const TextItem_Equip& item, const RoleAttribute& hero) {
    // This chance goes with the first effect alone; the other four are passed 1, as if certain.
    const float prob = item.effectProb_growValue_per_level_1;
    const std::pair<Kind, float> effects[] = {
        {item.effectKind_1, item.effectValue_growValue_per_level_1},
        {item.effectKind_2, item.effectValue_growValue_per_level_2},
        {item.effectKind_3, item.effectValue_growValue_per_level_3},
        {item.effectKind_4, item.effectValue_growValue_per_level_4},
        {item.effectKind_5, item.effectValue_growValue_per_level_5}};
    float worth = 0;
    for (size_t i = 0; i < std::size(effects); ++i)
        worth += Share(effects[i].first, effects[i].second, i == 0 ? prob : 1.f, hero);
    // Drawbacks are netted before the floor applies: 0.08 and -0.03 leave 0.05, and only a
    // negative total becomes 0.
    return std::max(0.f, worth);
}

float EquipWorthPerPrice(const TextItem_Equip& item, int32_t price, const RoleAttribute& hero) {
    // A worth of 0.03 at price 600 scores 0.05. Prices below 1 count as 1, which avoids a division
    // by zero.
    return EquipWorth(item, hero) * 1000 / static_cast<float>(std::max(1, price));
}
