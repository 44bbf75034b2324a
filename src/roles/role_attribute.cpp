/*
 * Holds one role's numbers and turns its table row, equipment, skills and attribute points into
 * the final values that combat and movement read. Growth values are derived data: ApplyEffect_All
 * zeroes them and adds every source again, so a change to equipment, skill levels or points shows
 * only after that rebuild. The final getters combine the row with those sums on each call and
 * cache nothing. Kills enter through LoseExp, which may step down through ReduceLevel and wrap to
 * the top through SetRoleLevel_Max. Health and money are written through setters that clamp first
 * and then fire their hook.
 */
#include "roles/role_attribute.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "data/save_controller.h"
#include "data/string_definition.h"
#include "kit/tools/random_tools.h"
#include "map/api/battle_map.h"
#include "roles/role_animation.h"
#include "roles/role_buff.h"
#include "roles/role_controller.h"

namespace {
// Level 1 needs 300; each later level adds 100 up to 10, 200 up to 20, 300 up to 29, 400 to 36.
constexpr std::array<int32_t, RoleAttribute::kMaxLevel> kExpTable = [] {
    std::array<int32_t, RoleAttribute::kMaxLevel> t{};
    t[0] = 300;
    // Each entry builds on the one before, so the loop must run upward. The sums reach 1200 at
    // level 10, 3200 at 20, 5900 at 29 and 8700 at 36.
    for (int32_t level = 2; level <= RoleAttribute::kMaxLevel; ++level) {
        int32_t step = level <= 10 ? 100 : level <= 20 ? 200 : level <= 29 ? 300 : 400;
        t[static_cast<size_t>(level - 1)] = t[static_cast<size_t>(level - 2)] + step;
    }
    return t;
}();

// Casting a float outside the integer range is undefined, so the ends are caught first. The upper
// literal rounds to 2147483648 as a float, hence the inclusive compare. Infinities and NaN give 0,
// not a limit.
int32_t Truncate(float v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483647.f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
}  // namespace

// ---------------------------------------------------------------- siblings

RoleController* RoleAttribute::roleController() const {
    return roleController_.Get(node());
}
RoleAnimation* RoleAttribute::roleAnimation() const {
    return roleAnimation_.Get(node());
}
RoleBuff* RoleAttribute::buff() const {
    return buff_.Get(node());
}

// The neutral row is one static shared by all roles without a row, so the final getters need no
// null check of their own.
const TextItem_Role& RoleAttribute::Base() const {
    static const TextItem_Role neutral;
    return textItemRole ? *textItemRole : neutral;
}

// ---------------------------------------------------------------- set-up and progression

void RoleAttribute::Init(std::shared_ptr<TextItem_Role> role) {
    // The lists must be empty before the effects are rebuilt, and the rebuild must precede Health,
    // which clamps to the maximum of the new row. Money and the attribute points are left as they
    // are. The pool starts at 0, so the first loss of any experience already drops the role below
    // level 1.
    textItemRole = std::move(role);
    level = 1;
    exp = 0;
    exp_levelup_need = GetExp_LevelUpNeed(1);
    list_skillData_with_level.clear();
    list_equipData_with_amount.clear();
    ApplyEffect_All();
    Health(MaxHealth());
}

// Clamping keeps the index inside the table: 0 reads level 1's 300, and 40 reads level 36's 8700.
int32_t RoleAttribute::GetExp_LevelUpNeed(int32_t lv) {
    if (lv < 1) lv = 1;
    if (lv > kMaxLevel) lv = kMaxLevel;
    return kExpTable[static_cast<size_t>(lv - 1)];
}

// A loss can cross several levels. At level 2 with 50 left, losing 500 takes the 50 and refills to
// 300 at level 1; the remaining 450 takes those 300 and wraps to level 36 with 8700; the last 150
// leaves 8550. A loss equal to the pool leaves 0 and keeps the level.
void RoleAttribute::LoseExp(int32_t amount) {
    // Each pass refills the pool from the table (at least 300), so the loop ends.
    while (exp < amount) {
        // The old pool is saved first because ReduceLevel overwrites exp with the full pool of the
        // next level.
        int32_t old = exp;
        ReduceLevel();
        amount -= old;
    }
    exp -= amount;
    if (onExpChange) onExpChange();
}

// The return value is the row's reward, whatever levels were crossed while paying it.
int32_t RoleAttribute::KillEnemy_And_LoseExp(const TextItem_Role& role) {
    LoseExp(role.expReward);
    return role.expReward;
}

int32_t RoleAttribute::KillEnemy_And_ObtainMoney(const TextItem_Role& role) {
    int32_t base = role.ObtainMoney();
    // The bonus is a share on top of the base, with the fraction dropped: a base of 10 at a rate
    // of 0.25 gives 12.5, so 12 is gained, recorded and shown.
    int32_t gained = Truncate((1 + moreMoney_rate_growthRate) * static_cast<float>(base));
    Money(static_cast<int32_t>(
        std::max<int64_t>(static_cast<int64_t>(money) + gained, 0)));  // Money fires the hook
    if (RoleController* rc = roleController()) rc->Record_GetMoney(gained);
    if (RoleAnimation* anim = roleAnimation()) anim->PopText_ObtainMoney(gained);
    return gained;
}

// Leaves exp at a full pool in both branches, which LoseExp's loop relies on to make progress.
void RoleAttribute::ReduceLevel() {
    level -= 1;
    if (level <= 0) {
        SetRoleLevel_Max();
    } else {
        exp = exp_levelup_need = GetExp_LevelUpNeed(level);
        if (const BattleBindings* b = BindingsOf(roleController()); b && b->popMessage)
            b->popMessage(fmt::format("{0}{1}", StringDefinition::tips_string_level_reduce, level));
        // Points and skill levels go before the rebuild below, so the growth values no longer
        // count them.
        LoseAttributePoint(attribute_point_per_level);
        LoseSkillPoint(1);
    }
    ApplyEffect_All();
}

void RoleAttribute::SetRoleLevel_Max() {
    level = kMaxLevel;
    exp = exp_levelup_need = GetExp_LevelUpNeed(kMaxLevel);
    // Without the skill table the role keeps the skills it has and the rest of the reset still
    // runs.
    if (TextAsset_Skill::instance)
        list_skillData_with_level =
            TextAsset_Skill::instance->GetRandomSkillGroup_By_FixedLevelAmount_2(level, true);
    else
        BaseLog::Log("SetRoleLevel_Max：武学表未载入，技能不变");
    // Order matters: the 36 * 5 = 180 new points feed the rebuild, the rebuild raises the maximum,
    // and only then can Health fill up to it.
    GetAttributePoint_By_Level_And_Random_Allocate(level);
    ApplyEffect_All();
    Health(MaxHealth());
    if (SaveController::hasLevelReduceTeachingDone()) {
        if (const BattleBindings* b = BindingsOf(roleController()); b && b->popMessage)
            b->popMessage(StringDefinition::tips_string_set_level_max);
    } else {
        RoleController* rc = roleController();
        if (const BattleBindings* b = BindingsOf(rc); b && b->openLevelReduceTeachingWindow)
            b->openLevelReduceTeachingWindow(rc->map.get(), rc);
        SaveController::DoLevelReduceTeaching();
    }
}

// Returns a reference so that callers can raise or lower the count in place. RouRen leaves the
// switch to share the final return, which gives every path a valid reference.
int32_t& RoleAttribute::AttributePoint(Attribute_Point_Name name) {
    switch (name) {
        case Attribute_Point_Name::JinGu:
            return att_jinGu;
        case Attribute_Point_Name::QiLi:
            return att_qiLi;
        case Attribute_Point_Name::JingZhun:
            return att_jingZhun;
        case Attribute_Point_Name::LingMing:
            return att_lingMin;
        case Attribute_Point_Name::XieTiao:
            return att_xieTiao;
        case Attribute_Point_Name::RouRen:
            break;
    }
    return att_rouRen;
}

// Each point is drawn on its own, so the spread differs from call to call. The growth values stay
// stale until the caller runs ApplyEffect_All.
void RoleAttribute::GetAttributePoint_By_Level_And_Random_Allocate(int32_t lv) {
    int32_t points = lv * attribute_point_per_level;
    for (int32_t i = 0; i < points; ++i)
        ++AttributePoint(static_cast<Attribute_Point_Name>(engine::Random::Range(0, 6)));
}

void RoleAttribute::LoseAttributePoint(int32_t amount) {
    std::vector<Attribute_Point_Name> owned;
    for (int32_t i = 0; i < amount; ++i) {
        // The candidates are gathered again for each point, since the last one taken may have
        // emptied its kind. This keeps counts from going below zero. A kind is listed once however
        // many points it holds, so 9 points in one give it no more entries than 1 point in
        // another.
        owned.clear();
        for (int32_t k = 0; k < 6; ++k)
            if (AttributePoint(static_cast<Attribute_Point_Name>(k)) > 0)
                owned.push_back(static_cast<Attribute_Point_Name>(k));
        // With no points left the rest of the loss is dropped; there is no element to draw.
        if (owned.empty()) return;
        --AttributePoint(RandomTools::RandomGetElement(owned));
    }
}

// Works like LoseAttributePoint, over learned skills. A skill that falls to level 0 keeps its
// place in the list, and ApplyEffect_Skill passes over it.
void RoleAttribute::LoseSkillPoint(int32_t amount) {
    std::vector<size_t> learned;
    for (int32_t i = 0; i < amount; ++i) {
        learned.clear();
        for (size_t k = 0; k < list_skillData_with_level.size(); ++k)
            if (list_skillData_with_level[k].level > 0) learned.push_back(k);
        if (learned.empty()) return;
        --list_skillData_with_level[RandomTools::RandomGetElement(learned)].level;
    }
}

// ---------------------------------------------------------------- effects

void RoleAttribute::ResetGrowthValues() {
    maxHealth_growthValue = 0;
    dodge_growthRate = 0;
    damageReduction_growthRate = 0;
    attack_growthValue = 0;
    hitRate_growthRate = 0;
    critical_growthRate = 0;
    attackSpeed_growthRate = 0;
    attackEnemyAmount_one_attackCycle_growthValue = 0;
    attackArea_growthRate = 0;
    moveSpeed_growthRate = 0;
    avoidCritical_growthRate = 0;
    recovery_growthValue = 0;
    shopDiscount_rate_growthRate = 0;
    moreMoney_rate_growthRate = 0;
    attackEffect_slowDown_prop_growthRate = 0;
    attackEffect_slowDown_rate_growthRate = 0;
    attackEffect_poison_prob_growthRate = 0;
    attackEffect_poison_value_growthValue = 0;
    attackEffect_bleed_prob_growthRate = 0;
    attackEffect_bleed_value_growthValue = 0;
    attackEffect_blind_prob_growthRate = 0;
    attackEffect_blind_rate_growthRate = 0;
    attackEffect_beatOff_rate_growthRate = 0;
    extraAttack_DamageRate_growthRate = 0;
    buff_slowDown_rate_growthRate = 0;
    buff_blind_rate_growthRate = 0;
    beatOff_moveSpeed_rate_growthRate = 0;
    beatOff_direction = {};
    // Without this, each rebuild would append the same slash entries again and the list would keep
    // growing.
    list_slashAnim_changeTo.clear();
}

// The reset must come first, or every source would count twice. Attribute points come last so that
// the area reported by RouRen already includes equipment and skills. Current health is not
// touched, even when the maximum moves.
void RoleAttribute::ApplyEffect_All() {
    ResetGrowthValues();
    ApplyEffect_Equip();
    ApplyEffect_Skill();
    ApplyEffect_AttributePoint();
}

void RoleAttribute::ApplyEffect_Equip() {
    for (const auto& entry : list_equipData_with_amount) {
        if (!entry.equip) continue;
        const TextItem_Equip& e = *entry.equip;
        // Values scale with the number owned: three copies of an effect worth 0.05 add 0.15.
        float n = static_cast<float>(entry.amount);
        // Only the first effect has a chance of its own, and owning more does not raise it.
        ApplyEffet(e.effectKind_1, e.effectValue_growValue_per_level_1 * n,
                   e.effectProb_growValue_per_level_1);
        // For the kinds that keep a chance (JianSu, ShiDu, PoShang, ZhiMang) this 1 is added to
        // the summed probability; the other kinds ignore it.
        ApplyEffet(e.effectKind_2, e.effectValue_growValue_per_level_2 * n, 1);
        ApplyEffet(e.effectKind_3, e.effectValue_growValue_per_level_3 * n, 1);
        ApplyEffet(e.effectKind_4, e.effectValue_growValue_per_level_4 * n, 1);
        ApplyEffet(e.effectKind_5, e.effectValue_growValue_per_level_5 * n, 1);
    }
}

void RoleAttribute::ApplyEffect_Skill() {
    static const std::string kWind = "旋风";
    // Every learned skill with the wind text adds one entry, and RoleAttack::SlashAnimIndex draws
    // the player's slash from this list. With the list empty the player's default slash is used.
    for (const auto& entry : list_skillData_with_level) {
        if (!entry.skill || entry.level <= 0) continue;
        const TextItem_Skill& s = *entry.skill;
        if (s.bulletChangeTo == kWind)
            list_slashAnim_changeTo.push_back(RoleAttack::Slash_Anim_Index::Wind);
        float lv = static_cast<float>(entry.level);
        ApplyEffet(s.effectKind_1, s.effectValue_1 * lv, 1);
        ApplyEffet(s.effectKind_2, s.effectValue_2 * lv, 1);
    }
}

void RoleAttribute::ApplyEffect_AttributePoint() {
    // RouRen last: its writer reports the finished attack area.
    ApplyEffet(StringDefinition::EffectKind::JinGu, static_cast<float>(att_jinGu), 1);
    ApplyEffet(StringDefinition::EffectKind::QiLi, static_cast<float>(att_qiLi), 1);
    ApplyEffet(StringDefinition::EffectKind::JingZhun, static_cast<float>(att_jingZhun), 1);
    ApplyEffet(StringDefinition::EffectKind::LingMin, static_cast<float>(att_lingMin), 1);
    ApplyEffet(StringDefinition::EffectKind::XieTiao, static_cast<float>(att_xieTiao), 1);
    ApplyEffet(StringDefinition::EffectKind::RouRen, static_cast<float>(att_rouRen), 1);
}

// Resolves the name on every call; the tables' own effects carry their kind already and use the
// overload below.
void RoleAttribute::ApplyEffet(const std::string& name, float value, float prob) {
    ApplyEffet(StringDefinition::EffectKindOf(name), value, prob);
}

void RoleAttribute::ApplyEffet(StringDefinition::EffectKind kind, float value, float prob) {
    using K = StringDefinition::EffectKind;
    // Written as a negated compare so that NaN is rejected along with zero and negative values. An
    // effect therefore cannot lower a growth value by bringing a negative number.
    if (kind == K::None || !(value >= 0.000001f)) return;
    switch (kind) {
        case K::Health:
            // The fraction is dropped per call, not on the total: two effects of 0.6 add nothing
            // here.
            maxHealth_growthValue += Truncate(value);
            break;
        case K::Attack:
            attack_growthValue += Truncate(value);
            break;
        case K::HitRate:
            hitRate_growthRate += value;
            break;
        case K::Critical:
            critical_growthRate += value;
            break;
        case K::AttackSpeed:
            attackSpeed_growthRate += value;
            break;
        case K::AttackArea:
            // Adds to the field directly, without the area hook; the RouRen case goes through the
            // setter that fires it.
            attackArea_growthRate += value;
            break;
        case K::Dodge:
            dodge_growthRate += value;
            break;
        case K::DamageReduce:
            damageReduction_growthRate += value;
            break;
        case K::MoveSpeed:
            moveSpeed_growthRate += value;
            break;
        case K::JinGu:
            // Points become health at the per-point rate: 3 points at 100 each add 300.
            maxHealth_growthValue +=
                Truncate(static_cast<float>(maxHealth_growth_value_per_jinGu) * value);
            break;
        case K::QiLi:
            attack_growthValue +=
                Truncate(static_cast<float>(attack_growth_value_per_qiLi) * value);
            break;
        case K::JingZhun:
            // One point feeds two rates: 5 points add 0.1 to the hit rate and 0.03 to damage
            // reduction.
            hitRate_growthRate += hitRate_growth_rate_per_jingZhun * value;
            damageReduction_growthRate += damageReduction_growth_rate_per_jingZhun * value;
            break;
        case K::LingMin:
            moveSpeed_growthRate += moveSpeed_growth_rate_per_lingMin * value;
            dodge_growthRate += dodge_growth_rate_per_lingMin * value;
            break;
        case K::XieTiao:
            critical_growthRate += critical_growth_rate_per_xieTiao * value;
            attackSpeed_growthRate += attackSpeed_growth_rate_per_xieTiao * value;
            break;
        case K::RouRen:
            AttackArea_GrowthRate(attackArea_growthRate +
                                  attackArea_growth_rate_per_rouRen * value);
            break;
        case K::MianBaoJi:
            avoidCritical_growthRate += value;
            break;
        case K::JianSu:
            // Chance and strength are summed apart, so several sources merge into one effect: 0.1
            // with 0.2 and 0.2 with 0.3 become a chance of 0.3 at a strength of 0.5.
            attackEffect_slowDown_prop_growthRate += prob;
            attackEffect_slowDown_rate_growthRate += value;
            break;
        case K::ShiDu:
            attackEffect_poison_prob_growthRate += prob;
            attackEffect_poison_value_growthValue += value;
            break;
        case K::PoShang:
            attackEffect_bleed_prob_growthRate += prob;
            attackEffect_bleed_value_growthValue += value;
            break;
        case K::ZhiMang:
            attackEffect_blind_prob_growthRate += prob;
            attackEffect_blind_rate_growthRate += value;
            break;
        case K::JiTui:
            attackEffect_beatOff_rate_growthRate += value;
            break;
        case K::EWaiGongJi:
            extraAttack_DamageRate_growthRate += value;
            break;
        case K::TongShiGongJiDiRenShu:
            // Only whole targets count: 0.5 per level at level 3 gives 1.5, which adds one target.
            attackEnemyAmount_one_attackCycle_growthValue += Truncate(std::floor(value));
            break;
        case K::ShengMingHuiFu:
            // Fractions are kept here and dropped in FinalRecovery, so two effects of 0.6 do add
            // up to 1.
            recovery_growthValue += value;
            break;
        case K::Discount:
            shopDiscount_rate_growthRate += value;
            break;
        case K::MoreMoney:
            moreMoney_rate_growthRate += value;
            break;
        case K::None:
        case K::Unknown:
            break;
    }
}

void RoleAttribute::AttackArea_GrowthRate(float value) {
    attackArea_growthRate = std::max(value, 0.f);
    // Listeners receive the finished area, not the rate, and only after the field has been stored.
    if (onAttackAreaChange) onAttackAreaChange(FinalAttackArea());
}

// ---------------------------------------------------------------- equipment

void RoleAttribute::AddEquip(const std::shared_ptr<TextItem_Equip>& equip) {
    if (!equip) return;
    EquipData_With_Amount* found = nullptr;
    // Equipment is matched by name, so two separate row objects with the same name share one entry
    // and one stack limit.
    for (auto& entry : list_equipData_with_amount)
        if (entry.equip && entry.equip->name == equip->name) {
            found = &entry;
            break;
        }
    // At the limit the amount stays put and only a log line is written. The limit is tested
    // against an existing entry; a first copy is added without consulting it.
    if (found && found->amount >= equip->maxStackAmount)
        BaseLog::Log("【" + equip->name + "】的拥有数量已达上限");
    else if (found)
        found->amount += 1;
    else
        list_equipData_with_amount.push_back({equip, 1});
    // A full rebuild, not an addition, keeps earlier copies from being counted twice.
    ApplyEffect_All();
}

// Uses the same name match and limit as AddEquip, and likewise accepts any piece not owned yet.
bool RoleAttribute::CanOwnMoreEquip(const TextItem_Equip& equip) const {
    for (const auto& entry : list_equipData_with_amount)
        if (entry.equip && entry.equip->name == equip.name)
            return entry.amount < equip.maxStackAmount;
    return true;
}

int32_t RoleAttribute::GetOwnedEquipAmount_By_Name(const std::string& name) const {
    // AddEquip keeps one entry per name, so the first match holds the whole amount.
    for (const auto& entry : list_equipData_with_amount)
        if (entry.equip && entry.equip->name == name) return entry.amount;
    return 0;
}

// ---------------------------------------------------------------- money and health

void RoleAttribute::Money(int32_t value) {
    // A negative sum becomes 0. The hook fires on every write, even when the amount did not
    // change.
    money = std::max(value, 0);
    if (onMoneyChange) onMoneyChange();
}

void RoleAttribute::Health(int32_t value) {
    // The inner max keeps the upper bound at 0 or more; std::clamp is undefined when its bounds
    // are reversed.
    currentHealth = std::clamp(value, 0, std::max(MaxHealth(), 0));
    if (onHealthChange) onHealthChange();
}

int32_t RoleAttribute::MaxHealth() const {
    return Base().health + maxHealth_growthValue;
}

float RoleAttribute::HealthPercent() const {
    int32_t max = MaxHealth();
    // Guards the division; a role without any maximum reads as empty.
    if (max <= 0) return 0;
    // Current health can exceed a maximum that a rebuild has just lowered, so the ratio is held to
    // 1.
    return engine::Clamp01(static_cast<float>(currentHealth) / static_cast<float>(max));
}

namespace {
// The health after losing `num`, without wrapping below the smallest integer.
int32_t Minus(int32_t health, int32_t num) {
    return static_cast<int32_t>(std::max<int64_t>(int64_t(health) - num, 0));
}
}  // namespace

// Zero or negative damage returns before the hook and the text. The text shows the full hit: 50
// damage at 30 health leaves 0 and still pops 50.
void RoleAttribute::SufferDamage(int32_t num, bool bCritical) {
    if (num <= 0) return;
    Health(Minus(currentHealth, num));
    if (RoleAnimation* anim = roleAnimation()) {
        if (bCritical)
            anim->PopText_CriticalDamage(num);
        else
            anim->PopText_Damage(num);
    }
}

void RoleAttribute::SufferDamage_Poison(int32_t num) {
    if (num <= 0) return;
    Health(Minus(currentHealth, num));
    if (RoleAnimation* anim = roleAnimation()) anim->PopText_PoisonDamage(num);
}

void RoleAttribute::SufferDamage_Bleed(int32_t num) {
    if (num <= 0) return;
    Health(Minus(currentHealth, num));
    if (RoleAnimation* anim = roleAnimation()) anim->PopText_BleedDamage(num);
}

void RoleAttribute::SufferDamage_ExtraAttack(int32_t num) {
    if (num <= 0) return;
    Health(Minus(currentHealth, num));
    if (RoleAnimation* anim = roleAnimation()) anim->PopText_ExtraDamage(num);
}

void RoleAttribute::Cure(int32_t num) {
    if (num <= 0) return;
    int32_t before = currentHealth;
    // The sum is taken in 64 bits and capped before narrowing, then Health limits it to the
    // maximum.
    Health(static_cast<int32_t>(
        std::min<int64_t>(int64_t(currentHealth) + num, std::numeric_limits<int32_t>::max())));
    // Only the health really gained is shown: curing 80 at 950 of 1000 pops 50. At full health
    // there is neither text nor effect, though the health hook has fired.
    int32_t d = currentHealth - before;
    if (d > 0) {
        if (RoleAnimation* anim = roleAnimation()) anim->PopText_Cure(d);
        if (const BattleBindings* b = BindingsOf(roleController()); b && b->playEffectCure)
            b->playEffectCure();
    }
}

// ---------------------------------------------------------------- final values

int32_t RoleAttribute::FinalAttack() const {
    return Base().attack + attack_growthValue;
}
float RoleAttribute::FinalHitRate() const {
    // Blindness scales the finished sum: a base of 0.8 plus 0.1 growth under a blind rate of 0.5
    // gives 0.45.
    return (Base().hitRate + hitRate_growthRate) * (1 - buff_blind_rate_growthRate);
}
float RoleAttribute::FinalCritical() const {
    return Base().critical + critical_growthRate;
}
float RoleAttribute::FinalAttackSpeed() const {
    // Speed growth multiplies the row's value, unlike hit rate and critical, which add to theirs.
    return Base().attackSpeed * (1 + attackSpeed_growthRate);
}
float RoleAttribute::AttackGap() const {
    // Speed is strikes per second: a row speed of 1 with 5 XieTiao points gives 1.4, a gap of
    // about 0.71 seconds for RoleAttack::UpdateAttack.
    return 1 / FinalAttackSpeed();
}
int32_t RoleAttribute::MaxTargetAmount_OneAttack() const {
    // At zero or below, RoleAttack::Attack queues no strikes.
    return Base().attackEnemyAmount_per_cycle + attackEnemyAmount_one_attackCycle_growthValue;
}
float RoleAttribute::FinalAttackArea() const {
    // With a row factor of 1 and 5 RouRen points this is 160 * 1.3 = 208.
    return base_attack_area * Base().attackArea * (1 + attackArea_growthRate);
}
float RoleAttribute::FinalDodge() const {
    return Base().dodge + dodge_growthRate;
}
float RoleAttribute::FinalDamageReduce() const {
    return Base().damageReduce + damageReduction_growthRate;
}
float RoleAttribute::FinalMoveSpeed() const {
    RoleBuff* b = buff();
    // While beaten off, the push alone sets the speed; the row, the growth and any slow-down are
    // left out.
    if (b && b->bBeatOff()) return base_speed * beatOff_moveSpeed_rate_growthRate;
    // A row factor of 1, growth of 0.3 and a slow-down of 0.5 give 200 * 1.3 * 0.5 = 130.
    return base_speed * Base().moveSpeed * (1 + moveSpeed_growthRate) *
           (1 - buff_slowDown_rate_growthRate);
}
int32_t RoleAttribute::FinalRecovery() const {
    return Truncate(recovery_growthValue);
}
