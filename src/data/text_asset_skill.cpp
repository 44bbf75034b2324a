/*
 * Loads the skill table and deals out random sets of skills with levels. Loading fills a list of
 * rows and a parallel list of weights, and a fault empties both. A random set is built one level
 * at a time: a weighted draw picks a skill, LevelupSkill_And_AddToList raises it or refuses, and a
 * refused skill leaves the draw. The two public group functions differ only in whether all skills
 * or a random few enter that draw.
 */
#include "data/text_asset_skill.h"

#include <algorithm>
#include <cmath>

#include "data/cell_ranges.h"
#include "data/color_style.h"
#include "data/csv_reader.h"
#include "data/item_row_checks.h"
#include "data/string_definition.h"
#include "data/table_cells.h"
#include "data/table_sheet.h"
#include "engine/core/random.h"
#include "kit/tools/random_tools.h"

using table_cells::ParseFloat;
using table_cells::ParseInt;

void TextItem_Skill::SetName(const std::string& s) {
    CheckInput(s);
    name = s;
}
// The weight is the reciprocal of the quality, so 4 gives 0.25. Quality 0 gets weight 0, which
// avoids a division by zero, and a cell that fails to parse leaves the earlier weight unchanged.
bool TextItem_Skill::SetRare(const std::string& s) {
    CheckInput(s);
    if (!ParseInt(s, rare, std::nullopt)) return false;
    randomWeight = rare != 0 ? 1.f / static_cast<float>(rare) : 0.f;
    return true;
}
void TextItem_Skill::SetDescription(const std::string& s) {
    CheckInput(s);
    description = s;
}
void TextItem_Skill::SetEffectDescription(const std::string& s) {
    CheckInput(s);
    effectDescription = s;
}
bool TextItem_Skill::SetMaxLevel(const std::string& s) {
    CheckInput(s);
    // An empty cell parses as 0 and succeeds here; the loader's range check, which starts at 1, is
    // what catches it.
    return ParseInt(s, maxLevel, 0);
}
void TextItem_Skill::SetBulletChangeTo(const std::string& s) {
    CheckInput(s);
    bulletChangeTo = s;
}
void TextItem_Skill::SetEffectName_1(const std::string& s) {
    CheckInput(s);
    effectName_1 = s;
    // The kind is derived from the same text, so name and kind cannot disagree as long as both are
    // set here.
    effectKind_1 = StringDefinition::EffectKindOf(s);
}
bool TextItem_Skill::SetEffectValue_1(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, effectValue_1, 0.f);
}
void TextItem_Skill::SetEffectName_2(const std::string& s) {
    CheckInput(s);
    effectName_2 = s;
    effectKind_2 = StringDefinition::EffectKindOf(s);
}
bool TextItem_Skill::SetEffectValue_2(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, effectValue_2, 0.f);
}

// The level comes from the caller because a row stores only growth per level. The same row can
// thus describe the current level and the next one.
std::string TextItem_Skill::GetDescription(int32_t level) const {
    std::string out = "<u><size=120%><color=" + ColorStyle::GetSkillNameHexColor_By_Rare(rare) +
                      ">" + name + "</color></size> LV." + std::to_string(level) + "</u>";
    out += "\r\n<size=90%><color=#666666>" + description + "</color></size>\r\n\r\n";
    out += effectDescription + "\r\n";
    // A skill's effects always apply (probability 1), so their lines say so.
    std::string line1 = StringDefinition::GetEffectDescription_By_Name_Level_Value_Prob(
        effectName_1, level, effectValue_1, 1);
    out += line1;
    // The break is added only when effect 1 produced text, so a skill without it does not show a
    // blank line there.
    if (!line1.empty()) out += "\r\n";
    out += StringDefinition::GetEffectDescription_By_Name_Level_Value_Prob(effectName_2, level,
                                                                           effectValue_2, 1);
    return out;
}

void TextAsset_Skill::Init() {
    instance = this;
}

void TextAsset_Skill::InitData() {
    CSVReader reader(filePath);
    InitData_From(reader, TableFileLabel(reader, filePath));
}

// Rebuilds everything from the reader. Both lists are emptied before the header check, so the
// early return leaves no rows of an earlier load behind.
void TextAsset_Skill::InitData_From(const CSVReader& reader, const std::string& file) {
    loadFaults_.clear();
    itemList.clear();
    list_skillData_with_randomWeight.clear();
    TableSheet sheet(reader, file, loadFaults_);
    if (!sheet.Check(columns)) return;
    std::vector<std::string> names;
    for (size_t i = 0; i < sheet.rowCount(); ++i) {
        auto item = std::make_shared<TextItem_Skill>();
        auto cell = [&](const char* c) -> const std::string& { return sheet.Cell(i, c); };
        auto number = [&](const char* c, bool ok, bool whole) {
            if (!ok) sheet.Fault(i, c, TableSheet::NotANumber(cell(c), whole));
        };
        item->SetName(cell("名称"));
        // Has to come before the weight is copied into the weighted list below, since that weight
        // is derived from the quality.
        item_row_checks::ReadQuality(sheet, i, *item);
        item->SetDescription(cell("描述"));
        item->SetEffectDescription(cell("效果描述"));
        number("最高等级", item->SetMaxLevel(cell("最高等级")), true);
        item->SetBulletChangeTo(cell("弹道替换"));
        item->SetEffectName_1(cell("效果-1"));
        number("每级提升数值-1", item->SetEffectValue_1(cell("每级提升数值-1")), false);
        item->SetEffectName_2(cell("效果-2"));
        number("每级提升数值-2", item->SetEffectValue_2(cell("每级提升数值-2")), false);

        names.push_back(item->name);
        // A negative effect is a real design (a skill that costs speed for strength).
        cell_ranges::Check(sheet, i, "最高等级", item->maxLevel, 1, cell_ranges::kNoTop);
        cell_ranges::Check(sheet, i, "每级提升数值-1", item->effectValue_1, -cell_ranges::kMost,
                           cell_ranges::kMost);
        cell_ranges::Check(sheet, i, "每级提升数值-2", item->effectValue_2, -cell_ranges::kMost,
                           cell_ranges::kMost);
        // This check is not given the sheet, unlike the range checks above it.
        item_row_checks::WarnUnknownEffectName(item->name, 1, item->effectName_1);
        item_row_checks::WarnUnknownEffectName(item->name, 2, item->effectName_2);

        itemList.push_back(item);
        // Stores a copy of the weight beside the shared row.
        list_skillData_with_randomWeight.push_back({item, item->randomWeight});
    }
    cell_ranges::CheckNames(sheet, "名称", names);
    if (sheet.faultCount() > 0) {
        itemList.clear();
        list_skillData_with_randomWeight.clear();
    }
}

// Finds the skill by name, not by pointer, and raises it by one. With a maximum of 3, level 2
// becomes 3 and returns true, and the next call returns false with the level unchanged. A skill
// not yet in the list enters at level 1, which relies on the loader's minimum of 1 for the maximum
// level. The list should hold each name once, as the loop visits every entry.
bool TextAsset_Skill::LevelupSkill_And_AddToList(const std::shared_ptr<TextItem_Skill>& skillData,
                                                 std::vector<SkillData_With_Level>& list) {
    if (!skillData) return false;
    bool found = false;
    for (auto& e : list) {
        if (!e.skill || e.skill->name != skillData->name) continue;
        if (e.level >= skillData->maxLevel) return false;
        e.level += 1;
        found = true;
    }
    if (!found) list.push_back({skillData, 1});
    return true;
}

// Builds a fresh list for each call, so a draw can remove entries without touching the table.
std::vector<SkillData_With_RandomWeight> TextAsset_Skill::Candidates() const {
    std::vector<SkillData_With_RandomWeight> out;
    for (const auto& row : itemList)
        out.push_back({row, row->randomWeight});
    return out;
}

std::vector<SkillData_With_Level> TextAsset_Skill::DrawGroup(
    std::vector<SkillData_With_RandomWeight> candidates, int32_t totalLevelAmount,
    bool bContainsAllSkill) const {
    std::vector<SkillData_With_Level> result;
    // Starting every row at level 0 puts undrawn skills in the result too, in table order. Without
    // the flag the result has only drawn skills, in the order they first came up.
    if (bContainsAllSkill)
        for (const auto& row : itemList)
            result.push_back({row, 0});
    // Counts levels, not skills. With a total of 5 and two candidates whose maxima are 2 and 1, it
    // stops at 3: further draws are refused, both candidates are removed and the loop ends.
    int32_t made = 0;
    // Every failed draw removes a candidate, so the loop ends even when the candidates' free
    // levels cannot reach the total.
    while (made < totalLevelAmount && !candidates.empty()) {
        SkillData_With_RandomWeight pick = RandomTools::RandomGetElement_ByRate(candidates);
        // A pick without a row can neither gain a level nor bring the total closer, so the group
        // is returned as it stands.
        if (!pick.skill) break;
        if (LevelupSkill_And_AddToList(pick.skill, result)) {
            ++made;
        } else {
            // The pick is a copy, so its place in the list has to be found by value before it can
            // be erased.
            auto it = std::find(candidates.begin(), candidates.end(), pick);
            if (it != candidates.end()) candidates.erase(it);
        }
    }
    return result;
}

// Every skill of the table may be drawn, so the levels can spread over many of them.
std::vector<SkillData_With_Level> TextAsset_Skill::GetRandomSkillGroup_By_FixedLevelAmount_1(
    int32_t totalLevelAmount, bool bContainsAllSkill) const {
    return DrawGroup(Candidates(), totalLevelAmount, bContainsAllSkill);
}

// First narrows the table to n skills, then spends all the levels on those, which gives fewer but
// higher skills. If their maximum levels add up to less than the total, the group falls short of
// it. With bContainsAllSkill the other skills still appear, at level 0.
std::vector<SkillData_With_Level> TextAsset_Skill::GetRandomSkillGroup_By_FixedLevelAmount_2(
    int32_t totalLevelAmount, bool bContainsAllSkill) const {
    auto candidates = Candidates();
    // The lower bound reaches the upper one only above a total of 210; the draw then gives 8
    // (the integer draw's answer for an empty range is its lower bound, capped here).
    int32_t low = static_cast<int32_t>(std::ceil(static_cast<double>(totalLevelAmount) / 30.0));
    // For a total of 45 the division gives 1.5, rounded up to 2, so n is 2 to 7. Dividing as
    // integers would have given 1.
    int32_t n = engine::Random::Range(std::min(low, 8), 8);
    candidates = RandomTools::RandomSelectElement_ByRate_NoRepeated(candidates, n);
    return DrawGroup(std::move(candidates), totalLevelAmount, bContainsAllSkill);
}
