#pragma once
#include "kit/tools/i_get_probability.h"
// The skill table: martial-arts books with levels, and random skill groups with a fixed level
// total drawn by weight.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/base_table_item.h"
#include "data/base_text_asset.h"
#include "data/string_definition.h"

class TextItem_Skill : public BaseTableItem {
  public:
    const char* ItemClassName() const override { return "TextItem_Skill"; }

    std::string name;
    int32_t rare = 0;
    float randomWeight = 0;
    std::string description;
    std::string effectDescription;
    int32_t maxLevel = 0;
    std::string bulletChangeTo;
    std::string effectName_1;
    float effectValue_1 = 0;
    std::string effectName_2;
    float effectValue_2 = 0;
    // The effect names as numbers, set with the names by their setters.
    StringDefinition::EffectKind effectKind_1 = StringDefinition::EffectKind::None;
    StringDefinition::EffectKind effectKind_2 = StringDefinition::EffectKind::None;

    const std::string& Name() const { return name; }
    int32_t Rare() const { return rare; }
    float RandomWeight() const { return randomWeight; }
    const std::string& Description() const { return description; }
    const std::string& EffectDescription() const { return effectDescription; }
    int32_t MaxLevel() const { return maxLevel; }
    const std::string& BulletChangeTo() const { return bulletChangeTo; }
    const std::string& EffectName_1() const { return effectName_1; }
    float EffectValue_1() const { return effectValue_1; }
    const std::string& EffectName_2() const { return effectName_2; }
    float EffectValue_2() const { return effectValue_2; }

    void SetName(const std::string& s);
    // Also sets the weight 1 / rare; false when the cell is not a whole number.
    bool SetRare(const std::string& s);
    void SetDescription(const std::string& s);
    void SetEffectDescription(const std::string& s);
    bool SetMaxLevel(const std::string& s);
    void SetBulletChangeTo(const std::string& s);
    void SetEffectName_1(const std::string& s);
    bool SetEffectValue_1(const std::string& s);
    void SetEffectName_2(const std::string& s);
    bool SetEffectValue_2(const std::string& s);

    // The role window's text of this skill at `level`.
    std::string GetDescription(int32_t level) const;
};

struct SkillData_With_Level {
    std::shared_ptr<TextItem_Skill> skill;
    int32_t level = 0;
};

struct SkillData_With_RandomWeight : IGetProbability {
    std::shared_ptr<TextItem_Skill> skill;
    float weight = 0;
    float GetProbability() const override { return weight; }
    SkillData_With_RandomWeight() = default;
    SkillData_With_RandomWeight(std::shared_ptr<TextItem_Skill> row, float w)
        : skill(std::move(row)), weight(w) {}
    bool operator==(const SkillData_With_RandomWeight& o) const {
        return skill == o.skill && weight == o.weight;
    }
};

class TextAsset_Skill : public BaseTextAsset {
    INKBLADE_COMPONENT(TextAsset_Skill)
  public:
    static inline engine::Ref<TextAsset_Skill> instance;
    static inline std::string filePath = "Assets\\Text\\Editor\\武学.csv";

    std::vector<std::shared_ptr<TextItem_Skill>> itemList;
    std::vector<SkillData_With_RandomWeight> list_skillData_with_randomWeight;

    void Init() override;
    void InitData() override;
    void InitData_From(const CSVReader& reader, const std::string& file);

    // Raises the skill one level inside the group; false when it is already at its maximum.
    static bool LevelupSkill_And_AddToList(const std::shared_ptr<TextItem_Skill>& skillData,
                                           std::vector<SkillData_With_Level>& list);
    // A group whose levels add up to `totalLevelAmount`, drawn by weight over every skill
    // (_1) or over 2 to 7 skills drawn first (_2). When every candidate is full before the total
    // is reached, the group ends with the levels made so far.
    std::vector<SkillData_With_Level> GetRandomSkillGroup_By_FixedLevelAmount_1(
        int32_t totalLevelAmount, bool bContainsAllSkill) const;
    std::vector<SkillData_With_Level> GetRandomSkillGroup_By_FixedLevelAmount_2(
        int32_t totalLevelAmount, bool bContainsAllSkill) const;

    static inline const std::vector<std::string> columns = {
        "名称",     "品质",   "描述",           "效果描述", "最高等级",
        "弹道替换", "效果-1", "每级提升数值-1", "效果-2",   "每级提升数值-2"};

  private:
    std::vector<SkillData_With_Level> DrawGroup(std::vector<SkillData_With_RandomWeight> candidates,
                                                int32_t totalLevelAmount,
                                                bool bContainsAllSkill) const;
    std::vector<SkillData_With_RandomWeight> Candidates() const;
};
