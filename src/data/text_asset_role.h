/*
 * Describes a role as plain stored values with text-taking setters, and the asset that keeps the
 * hero apart from the enemies. The setters convert one cell each and report failure; ranges and
 * relations between cells are checked by the asset while loading. Rows are handed out as shared
 * pointers to the stored objects, so battle code that needs changing values should keep them
 * elsewhere. After a failed load both the hero pointer and the list are empty.
 */
#pragma once
// The role table: the hero, ordinary enemies of two tiers and the named bosses, one row each.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/base_table_item.h"
#include "data/base_text_asset.h"
#include "engine/core/math.h"

class TableSheet;

class TextItem_Role : public BaseTableItem {
  public:
    const char* ItemClassName() const override { return "TextItem_Role"; }

    std::string name;
    // Holds the cell text as written, even when no such picture exists; avatarImage is the one to
    // draw with.
    std::string avatarFileName;
    std::string avatarImage;  // a picture of the sprite registry; empty when none
    std::string cardFileName;
    std::string cardImage;
    std::string outterFrameColorStr;
    engine::Color outterFrameColor = engine::Color::white();
    // The tier, matching the numbers of Enemy_Rare. A row with 0 or less is not listed as an
    // enemy.
    int32_t rare = 0;
    std::string description;
    // The same 100 that an empty cell gives in SetHealth; keep the two in step. The money and
    // experience defaults of 1 are paired with their setters in the same way.
    int32_t health = 100;
    int32_t attack = 0;
    // A fraction, so 0.25 stands for a quarter; the loader accepts 0 to 1. The same range holds
    // for critical, dodge and damageReduce.
    float hitRate = 0;
    float critical = 0;
    // The loader accepts 0 to 100 for this, attackArea and moveSpeed.
    float attackSpeed = 0;
    float attackArea = 0;
    float dodge = 0;
    float damageReduce = 0;
    float moveSpeed = 0;
    // The initial 0 lies outside the 1 to 1000 the loader accepts, and the column has no default,
    // so a loaded row always has its own number.
    int32_t attackEnemyAmount_per_cycle = 0;
    int32_t spoilMoneyAmount_min = 1;
    int32_t spoilMoneyAmount_max = 1;
    int32_t expReward = 1;
    // Empty for no skill. An unknown name draws a warning but its text stays here.
    std::string skillName_1;
    std::string skillName_2;

    const std::string& Name() const { return name; }
    const std::string& AvatarFileName() const { return avatarFileName; }
    const std::string& AvatarImage() const { return avatarImage; }
    const std::string& CardFileName() const { return cardFileName; }
    const std::string& CardImage() const { return cardImage; }
    engine::Color OutterFrameColor() const { return outterFrameColor; }
    int32_t Rare() const { return rare; }
    const std::string& Description() const { return description; }
    int32_t Health() const { return health; }
    int32_t Attack() const { return attack; }
    float HitRate() const { return hitRate; }
    float Critical() const { return critical; }
    float AttackSpeed() const { return attackSpeed; }
    float AttackArea() const { return attackArea; }
    float Dodge() const { return dodge; }
    float DamageReduce() const { return damageReduce; }
    float MoveSpeed() const { return moveSpeed; }
    int32_t AttackEnemyAmount_Per_CyCle() const { return attackEnemyAmount_per_cycle; }
    int32_t SpoilMoneyMinAmount() const { return spoilMoneyAmount_min; }
    int32_t SpoilMoneyMaxAmount() const { return spoilMoneyAmount_max; }
    int32_t ExpReward() const { return expReward; }
    const std::string& SkillName_1() const { return skillName_1; }
    const std::string& SkillName_2() const { return skillName_2; }

    // Each takes the cell text; the number and colour setters answer whether the cell held a
    // usable value (an empty cell takes the column's default where it has one).
    void SetName(const std::string& s);
    void SetAvatarFileName(const std::string& s);
    void SetCardFileName(const std::string& s);
    bool SetOutterFrameColor(const std::string& s);
    bool SetRare(const std::string& s);
    void SetDescription(const std::string& s);
    bool SetHealth(const std::string& s);
    bool SetAttack(const std::string& s);
    bool SetHitRate(const std::string& s);
    bool SetCritical(const std::string& s);
    bool SetAttackSpeed(const std::string& s);
    bool SetAttackArea(const std::string& s);
    bool SetDodge(const std::string& s);
    bool SetDamageReduce(const std::string& s);
    bool SetMoveSpeed(const std::string& s);
    bool SetAttackEnemyAmount_Per_Cycle(const std::string& s);
    bool SetSpoilMoneyMinAmount(const std::string& s);
    bool SetSpoilMoneyMaxAmount(const std::string& s);
    bool SetExpReward(const std::string& s);
    void SetSkillName_1(const std::string& s);
    void SetSkillName_2(const std::string& s);

    // A uniform amount from the minimum to the maximum, both included.
    int32_t ObtainMoney() const;
};

class TextAsset_Role : public BaseTextAsset {
    INKBLADE_COMPONENT(TextAsset_Role)
  public:
    // The numbers are compared directly with the tier cell of the sheet, so changing one also
    // changes which rows it selects.
    enum class Enemy_Rare : int32_t { Difficulty_1 = 1, Difficulty_2 = 2, Boss = 3 };

    static inline engine::Ref<TextAsset_Role> instance;
    static inline std::string filePath = "Assets\\Text\\Editor\\角色.csv";
    // The names the boss countdown asks for.
    static inline const std::vector<std::string> bossNames = {"牟中傲", "赖越人", "辛之虎"};

    // Null until a load succeeds, and null again after one that fails. The hero is recognised by
    // name, whatever its tier.
    std::shared_ptr<TextItem_Role> playerSelf;
    // Enemies and bosses together, in file order.
    std::vector<std::shared_ptr<TextItem_Role>> itemList;

    void Init() override;
    void InitData() override;
    // Builds the rows from a reader already filled; `file` names the source in messages.
    void InitData_From(const CSVReader& reader, const std::string& file);

    // The table checks guarantee a row for tiers 1 and 2 only; for Boss the list of matches may be
    // empty.
    std::shared_ptr<TextItem_Role> GetEnemy_By_EnemyRare(Enemy_Rare rare) const;
    // Gives null when no listed row has the name, so test the result.
    std::shared_ptr<TextItem_Role> GetEnemy_By_Name(const std::string& en) const;

    // Twenty-one headers, checked before any row is read. A new column needs its name here as well
    // as a setter call in InitData_From.
    static inline const std::vector<std::string> columns = {
        "名字",         "头像",         "卡片",     "外圈颜色",
        "强度",         "描述",         "生命",     "伤害",
        "命中率",       "暴击率",       "攻速",     "攻击范围",
        "闪避",         "减伤",         "移速",     "单周期攻击敌人数量",
        "掉落金钱下限", "掉落金钱上限", "击杀经验", "技能1",
        "技能2"};
};
