#pragma once
// Every number of one role: level, experience, money, health, the six attribute points, the
// skills with their levels and the equipment with amounts, and the growth values those add to
// the role's table row. Progression runs backwards: kills cost experience, an empty pool costs a
// level, and falling below level 1 resets the role to the top level with fresh random points.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/text_asset_equip.h"
#include "data/text_asset_role.h"
#include "data/text_asset_skill.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "roles/role_attack.h"
#include "roles/sibling_ptr.h"

class RoleController;
class RoleAnimation;
class RoleBuff;

class RoleAttribute : public BaseNode {
    INKBLADE_COMPONENT(RoleAttribute)
  public:
    enum class Attribute_Point_Name : int32_t {
        JinGu = 0,
        QiLi = 1,
        JingZhun = 2,
        LingMing = 3,
        XieTiao = 4,
        RouRen = 5
    };

    static inline int32_t attribute_point_per_level = 5;
    static inline int32_t maxHealth_growth_value_per_jinGu = 100;
    static inline int32_t attack_growth_value_per_qiLi = 20;
    static inline float hitRate_growth_rate_per_jingZhun = 0.02f;
    static inline float damageReduction_growth_rate_per_jingZhun = 0.006f;
    static inline float moveSpeed_growth_rate_per_lingMin = 0.06f;
    static inline float dodge_growth_rate_per_lingMin = 0.01f;
    static inline float attackSpeed_growth_rate_per_xieTiao = 0.08f;
    static inline float critical_growth_rate_per_xieTiao = 0.02f;
    static inline float attackArea_growth_rate_per_rouRen = 0.06f;
    static inline float base_attack_area = 160;
    static inline float base_speed = 200;
    static constexpr int32_t kMaxLevel = 36;

    // What the map's passes read of every role every frame (the row, the health, the rates the
    // final numbers are made of, the buffs' share of them) comes first and together: a crowd's
    // attributes lie scattered, and each cache line more is a miss per role per pass.
    std::shared_ptr<TextItem_Role> textItemRole;

  private:
    SiblingPtr<RoleBuff> buff_;

  public:
    int32_t currentHealth = 1000;
    int32_t maxHealth_growthValue = 0;
    float dodge_growthRate = 0;
    float damageReduction_growthRate = 0;
    int32_t attack_growthValue = 0;
    float hitRate_growthRate = 0;
    float critical_growthRate = 0;
    float attackSpeed_growthRate = 0;
    int32_t attackEnemyAmount_one_attackCycle_growthValue = 0;
    float attackArea_growthRate = 0;
    float moveSpeed_growthRate = 0;
    float avoidCritical_growthRate = 0;
    float recovery_growthValue = 0;
    float buff_slowDown_rate_growthRate = 0;
    float buff_blind_rate_growthRate = 0;
    float beatOff_moveSpeed_rate_growthRate = 0;
    engine::Vec2 beatOff_direction;
    float shopDiscount_rate_growthRate = 0;
    float moreMoney_rate_growthRate = 0;
    float attackEffect_slowDown_prop_growthRate = 0;
    float attackEffect_slowDown_rate_growthRate = 0;
    float attackEffect_poison_prob_growthRate = 0;
    float attackEffect_poison_value_growthValue = 0;
    float attackEffect_bleed_prob_growthRate = 0;
    float attackEffect_bleed_value_growthValue = 0;
    float attackEffect_blind_prob_growthRate = 0;
    float attackEffect_blind_rate_growthRate = 0;
    float attackEffect_beatOff_rate_growthRate = 0;
    float extraAttack_DamageRate_growthRate = 0;

    std::vector<SkillData_With_Level> list_skillData_with_level;
    std::vector<EquipData_With_Amount> list_equipData_with_amount;
    int32_t level = 1;
    int32_t exp = 0;
    int32_t exp_levelup_need = 1000;
    int32_t money = 0;

    std::vector<RoleAttack::Slash_Anim_Index> list_slashAnim_changeTo;

    int32_t att_jinGu = 0;
    int32_t att_qiLi = 0;
    int32_t att_jingZhun = 0;
    int32_t att_lingMin = 0;
    int32_t att_xieTiao = 0;
    int32_t att_rouRen = 0;

    engine::Callback<void()> onExpChange;
    engine::Callback<void()> onMoneyChange;
    engine::Callback<void()> onHealthChange;
    engine::Callback<void(float)> onAttackAreaChange;

    // ---- set-up and progression
    void Init(std::shared_ptr<TextItem_Role> role);
    static int32_t GetExp_LevelUpNeed(int32_t level);
    void LoseExp(int32_t amount);
    int32_t KillEnemy_And_LoseExp(const TextItem_Role& role);
    int32_t KillEnemy_And_ObtainMoney(const TextItem_Role& role);
    void SetRoleLevel_Max();
    void ReduceLevel();
    void LoseAttributePoint(int32_t amount);
    void LoseSkillPoint(int32_t amount);
    void GetAttributePoint_By_Level_And_Random_Allocate(int32_t level);

    // ---- effects
    void ApplyEffect_All();
    void ApplyEffect_Equip();
    void ApplyEffect_Skill();
    void ApplyEffect_AttributePoint();
    void ApplyEffet(const std::string& name, float value, float prob);
    // The same for a name resolved when its table was read.
    void ApplyEffet(StringDefinition::EffectKind kind, float value, float prob);

    // ---- equipment
    void AddEquip(const std::shared_ptr<TextItem_Equip>& equip);
    bool CanOwnMoreEquip(const TextItem_Equip& equip) const;
    int32_t GetOwnedEquipAmount_By_Name(const std::string& name) const;

    // ---- money and health
    int32_t Money() const { return money; }
    void Money(int32_t value);
    int32_t Health() const { return currentHealth; }
    void Health(int32_t value);
    int32_t MaxHealth() const;
    float HealthPercent() const;
    bool HasDied() const { return currentHealth <= 0; }
    void SufferDamage(int32_t num, bool bCritical);
    void SufferDamage_Poison(int32_t num);
    void SufferDamage_Bleed(int32_t num);
    void SufferDamage_ExtraAttack(int32_t num);
    void Cure(int32_t num);

    // ---- read-only values
    int32_t Level() const { return level; }
    int32_t Exp() const { return exp; }
    int32_t Exp_Levelup_Need() const { return exp_levelup_need; }
    int32_t Att_JinGu() const { return att_jinGu; }
    int32_t Att_QiLi() const { return att_qiLi; }
    int32_t Att_JingZhun() const { return att_jingZhun; }
    int32_t Att_LingMin() const { return att_lingMin; }
    int32_t Att_XieTiao() const { return att_xieTiao; }
    int32_t Att_RouRen() const { return att_rouRen; }
    int32_t& AttributePoint(Attribute_Point_Name name);
    float AttackArea_GrowthRate() const { return attackArea_growthRate; }
    void AttackArea_GrowthRate(float value);

    int32_t FinalAttack() const;
    float FinalHitRate() const;
    float FinalCritical() const;
    float FinalAttackSpeed() const;
    float AttackGap() const;
    int32_t MaxTargetAmount_OneAttack() const;
    float FinalAttackArea() const;
    float FinalDodge() const;
    float FinalDamageReduce() const;
    float FinalMoveSpeed() const;
    float FinalAvoidCriticalRate() const { return avoidCritical_growthRate; }
    int32_t FinalRecovery() const;
    float FinalShopDiscount() const { return shopDiscount_rate_growthRate; }

    RoleController* roleController() const;
    RoleAnimation* roleAnimation() const;
    RoleBuff* buff() const;

  protected:
    bool WantsUpdate() const override { return false; }

  private:
    void ResetGrowthValues();
    // The row's base numbers, or a neutral row when none is bound yet.
    const TextItem_Role& Base() const;

    SiblingPtr<RoleController> roleController_;
    SiblingPtr<RoleAnimation> roleAnimation_;
};
