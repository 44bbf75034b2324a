/*
 * Builds the equipment items from a table file and writes their descriptions. InitData opens the
 * file, and InitData_From passes each row through the setters of a new TextItem_Equip, gathering
 * faults in loadFaults_. One fault anywhere leaves both lists empty, so the table is loaded whole
 * or not at all. itemList and list_equipData_with_randomWeight share the same item objects, in the
 * same order. The role and shop descriptions differ in their heading and both end with
 * EffectLines.
 */
#include "data/text_asset_equip.h"

#include <algorithm>

#include "data/cell_ranges.h"
#include "data/color_style.h"
#include "data/csv_reader.h"
#include "data/item_row_checks.h"
#include "data/string_definition.h"
#include "data/table_cells.h"
#include "data/table_sheet.h"
#include "engine/render/sprite_registry.h"
#include "kit/tools/random_tools.h"

using table_cells::ParseFloat;
using table_cells::ParseInt;

void TextItem_Equip::SetName(const std::string& s) {
    CheckInput(s);
    name = s;
}
bool TextItem_Equip::SetRare(const std::string& s) {
    CheckInput(s);
    if (!ParseInt(s, rare, std::nullopt)) return false;
    // The square is taken as an integer, widened so that a huge quality cannot overflow it.
    int64_t sq = int64_t(rare) * rare;
    // The weight falls with the square of the quality: 1 gives 1, 2 gives 0.25 and 4 gives 0.0625.
    // Quality 0 gets weight 0 instead of a division by zero.
    randomWeight = sq != 0 ? 1.f / static_cast<float>(sq) : 0.f;
    return true;
}
bool TextItem_Equip::SetPrice(const std::string& s) {
    CheckInput(s);
    // A price may be written with a fraction, which is dropped: "19.9" is stored as 19.
    return table_cells::ParseTruncatedInt(s, price);
}
bool TextItem_Equip::SetMaxStackAmount(const std::string& s) {
    CheckInput(s);
    return ParseInt(s, maxStackAmount, std::nullopt);
}
void TextItem_Equip::SetDescription(const std::string& s) {
    CheckInput(s);
    description = s;
}
void TextItem_Equip::SetEffectDescription(const std::string& s) {
    CheckInput(s);
    effectDescription = s;
}
// Makes the name and value setters for one effect position; N = 2 gives SetEffectName_2 and its
// value setter. Name and kind are set together so that they cannot disagree. A blank value cell
// counts as 0 and is no fault, which lets an item have fewer than five effects.
#define INKBLADE_EQUIP_NAME_SETTER(N)                                                   \
    void TextItem_Equip::SetEffectName_##N(const std::string& s) {                      \
        CheckInput(s);                                                                  \
        effectName_##N = s;                                                             \
        effectKind_##N = StringDefinition::EffectKindOf(s);                             \
    }                                                                                   \
    bool TextItem_Equip::SetEffectValue_GrowValue_Per_Level_##N(const std::string& s) { \
        CheckInput(s);                                                                  \
        return ParseFloat(s, effectValue_growValue_per_level_##N, 0.f);                 \
    }
INKBLADE_EQUIP_NAME_SETTER(1)
INKBLADE_EQUIP_NAME_SETTER(2)
INKBLADE_EQUIP_NAME_SETTER(3)
INKBLADE_EQUIP_NAME_SETTER(4)
INKBLADE_EQUIP_NAME_SETTER(5)
#undef INKBLADE_EQUIP_NAME_SETTER

bool TextItem_Equip::SetEffectProb_GrowValue_Per_Level_1(const std::string& s) {
    CheckInput(s);
    // A blank chance also passes and becomes 0, unlike the later positions, which EffectLines
    // treats as a chance of 1.
    return ParseFloat(s, effectProb_growValue_per_level_1, 0.f);
}
void TextItem_Equip::SetIconFileName(const std::string& s) {
    CheckInput(s);
    iconName = s;
    // A name without a registered picture leaves iconImage empty while iconName keeps the text,
    // and InitData_From warns on that difference. The pictures must therefore be registered before
    // the table is read.
    iconImage = !s.empty() && engine::SpriteRegistry::Has(s) ? s : std::string();
}

std::array<const std::string*, 5> TextItem_Equip::EffectNames() const {
    // The pointers lead into this item and are valid only while it lives. Index k here and in
    // EffectValues means the same effect.
    return {&effectName_1, &effectName_2, &effectName_3, &effectName_4, &effectName_5};
}
std::array<float, 5> TextItem_Equip::EffectValues() const {
    return {effectValue_growValue_per_level_1, effectValue_growValue_per_level_2,
            effectValue_growValue_per_level_3, effectValue_growValue_per_level_4,
            effectValue_growValue_per_level_5};
}

std::string TextItem_Equip::GetName_With_Color() const {
    return "<color=" + ColorStyle::GetSkillNameHexColor_By_Rare(rare) + ">" + name + "</color>";
}

std::string TextItem_Equip::EffectLines(int32_t amount) const {
    auto names = EffectNames();
    auto values = EffectValues();
    std::string out;
    for (int k = 0; k < 5; ++k) {
        // Only the first effect has a probability column; the others always apply, and their
        // lines say so.
        float prob = k == 0 ? effectProb_growValue_per_level_1 : 1.f;
        // The number of pieces is passed as the level, so three pieces of an effect worth 0.05 are
        // described as 0.15. An amount of 0 is below level 1 and gives no lines.
        std::string d = StringDefinition::GetEffectDescription_By_Name_Level_Value_Prob(
            *names[k], amount, values[k], prob);
        out += d;
        // An empty line adds no break, so unused positions leave no gaps. The break follows each
        // of the first four lines that has text, so a text with two effects ends in a break.
        if (k < 4 && !d.empty()) out += "\r\n";
    }
    return out;
}

std::string TextItem_Equip::GetDescription_For_Role(int32_t amount) const {
    using SD = StringDefinition;
    std::string out = "<size=120%><color=" + ColorStyle::GetSkillNameHexColor_By_Rare(rare) + ">" +
                      name + "</color></size> ";
    // With a limit of 5, an owner of 4 sees the limit and an owner of 5 sees that no more can be
    // held.
    std::string limit = amount < maxStackAmount ? "【" + SD::else_string_max_owned_amount +
                                                      std::to_string(maxStackAmount) + "】"
                                                : SD::else_string_can_not_get_more;
    out += SD::else_string_own + std::to_string(amount) + limit;
    out += "\r\n<size=90%><color=#666666>" + description + "</color></size>\r\n\r\n";
    return out + EffectLines(amount);
}

std::string TextItem_Equip::GetDescription_For_Shop() const {
    // The shop describes a single piece, whatever the player owns already.
    return "<size=90%><color=#666666>" + description + "</color></size>\r\n\r\n" + EffectLines(1);
}

void TextAsset_Equip::Init() {
    instance = this;
}

void TextAsset_Equip::InitData() {
    CSVReader reader(filePath);
    InitData_From(reader, TableFileLabel(reader, filePath));
}

namespace {
// A chance above 1 is kept: the descriptions clamp it and a draw against it always wins. A
// negative effect value is a real design (armour that slows).
void CheckRanges(TableSheet& sheet, size_t i, const TextItem_Equip& e) {
    using cell_ranges::Check;
    using cell_ranges::kMost;
    Check(sheet, i, "价格", e.price, 0, cell_ranges::kNoTop);
    // At least 1, because with a limit of 0 an owned entry would count as full at any amount.
    Check(sheet, i, "最大叠加数", e.maxStackAmount, 1, 1000);
    Check(sheet, i, "效果概率每级增加-1", e.effectProb_growValue_per_level_1, 0, kMost);
    const float values[] = {
        e.effectValue_growValue_per_level_1, e.effectValue_growValue_per_level_2,
        e.effectValue_growValue_per_level_3, e.effectValue_growValue_per_level_4,
        e.effectValue_growValue_per_level_5};
    for (int k = 0; k < 5; ++k)
        Check(sheet, i, "效果数值每级增加-" + std::to_string(k + 1), values[k], -kMost, kMost);
}
}  // namespace

void TextAsset_Equip::InitData_From(const CSVReader& reader, const std::string& file) {
    // Cleared before the first check, so a failed reload leaves no rows of the earlier table. The
    // faults must be cleared before the sheet is made, since it notes the length of the list.
    loadFaults_.clear();
    itemList.clear();
    list_equipData_with_randomWeight.clear();
    TableSheet sheet(reader, file, loadFaults_);
    if (!sheet.Check(columns)) return;
    std::vector<std::string> rowNames;
    for (size_t i = 0; i < sheet.rowCount(); ++i) {
        auto item = std::make_shared<TextItem_Equip>();
        auto cell = [&](const std::string& c) -> const std::string& { return sheet.Cell(i, c); };
        // Records the fault and lets the row go on, so one load reports the bad cells of the whole
        // table and not just the first.
        auto number = [&](const std::string& c, bool ok, bool whole) {
            if (!ok) sheet.Fault(i, c, TableSheet::NotANumber(cell(c), whole));
        };
        item->SetName(cell("名称"));
        item_row_checks::ReadQuality(sheet, i, *item);
        number("最大叠加数", item->SetMaxStackAmount(cell("最大叠加数")), true);
        item->SetDescription(cell("描述"));
        item->SetEffectDescription(cell("效果描述"));
        item->SetEffectName_1(cell("效果-1"));
        number("效果概率每级增加-1",
               item->SetEffectProb_GrowValue_Per_Level_1(cell("效果概率每级增加-1")), false);
        number("效果数值每级增加-1",
               item->SetEffectValue_GrowValue_Per_Level_1(cell("效果数值每级增加-1")), false);
        item->SetEffectName_2(cell("效果-2"));
        number("效果数值每级增加-2",
               item->SetEffectValue_GrowValue_Per_Level_2(cell("效果数值每级增加-2")), false);
        item->SetEffectName_3(cell("效果-3"));
        number("效果数值每级增加-3",
               item->SetEffectValue_GrowValue_Per_Level_3(cell("效果数值每级增加-3")), false);
        item->SetEffectName_4(cell("效果-4"));
        number("效果数值每级增加-4",
               item->SetEffectValue_GrowValue_Per_Level_4(cell("效果数值每级增加-4")), false);
        item->SetEffectName_5(cell("效果-5"));
        number("效果数值每级增加-5",
               item->SetEffectValue_GrowValue_Per_Level_5(cell("效果数值每级增加-5")), false);
        item->SetIconFileName(cell("图标名称"));
        // Passed as not whole, since a price with a fraction is accepted.
        number("价格", item->SetPrice(cell("价格")), false);

        rowNames.push_back(item->name);
        CheckRanges(sheet, i, *item);
        // Every effect name is checked, the later three too.
        auto names = item->EffectNames();
        for (int32_t k = 0; k < 5; ++k)
            item_row_checks::WarnUnknownEffectName(item->name, k + 1, *names[k]);
        // A missing picture is only a warning: the item stays in the table, without an image.
        if (!item->iconName.empty() && item->iconImage.empty())
            sheet.Warn(i, "图标名称", "no picture is named \"" + item->iconName + "\"");

        itemList.push_back(item);
        // The weight is ready by now because the quality was read earlier in the row.
        list_equipData_with_randomWeight.push_back({item, item->randomWeight});
    }
    cell_ranges::CheckNames(sheet, "名称", rowNames);
    // Names are checked across all rows first, so their faults count here too. Warnings do not.
    if (sheet.faultCount() > 0) {
        itemList.clear();
        list_equipData_with_randomWeight.clear();
    }
}

std::vector<std::shared_ptr<TextItem_Equip>> TextAsset_Equip::RandomGetSomeEquip_CanOwnedMore(
    const std::vector<EquipData_With_Amount>& ownList, int32_t amount) const {
    std::vector<const TextItem_Equip*> full;
    // An entry of 5 pieces with a limit of 5 is full. Entries without an item are skipped.
    for (const auto& own : ownList)
        if (own.equip && own.amount >= own.equip->maxStackAmount) full.push_back(own.equip.get());
    std::vector<std::shared_ptr<TextItem_Equip>> candidates;
    // Items are compared by address, not by name, so the owned entries must point to the objects
    // of this itemList. After a reload the rows are new objects, and entries from before it
    // exclude nothing.
    for (const auto& row : itemList)
        if (std::find(full.begin(), full.end(), row.get()) == full.end()) candidates.push_back(row);
    return RandomTools::RandomSelectElement_NoRepeated(candidates, amount);
}
