/*
 * Reads the role sheet into row objects, sorts them into one hero and a list of enemies, and
 * answers enemy lookups from that list. Loading runs in a fixed order: clear the old state, check
 * the headers, parse and range-check each row, then check what the table as a whole must contain.
 * Problems the game can live with become warnings with a fallback, while faults are counted and
 * discard the whole table at the end. The lookups by tier and by name read the enemy list, so they
 * find nothing before a successful load.
 */
#include "data/text_asset_role.h"

#include <algorithm>
#include <climits>

#include "data/cell_ranges.h"
#include "data/csv_reader.h"
#include "data/string_definition.h"
#include "data/table_cells.h"
#include "data/table_sheet.h"
#include "engine/core/random.h"
#include "engine/render/sprite_registry.h"
#include "kit/tools/random_tools.h"

using table_cells::ParseFloat;
using table_cells::ParseInt;

void TextItem_Role::SetName(const std::string& s) {
    CheckInput(s);
    name = s;
}
void TextItem_Role::SetAvatarFileName(const std::string& s) {
    CheckInput(s);
    avatarFileName = s;
    // The registry is asked once, here, so a picture registered after the table was read is not
    // picked up. The cell text stays in avatarFileName, which lets the loader tell a missing
    // picture from an empty cell.
    avatarImage = !s.empty() && engine::SpriteRegistry::Has(s) ? s : std::string();
}
void TextItem_Role::SetCardFileName(const std::string& s) {
    CheckInput(s);
    cardFileName = s;
    cardImage = !s.empty() && engine::SpriteRegistry::Has(s) ? s : std::string();
}
bool TextItem_Role::SetOutterFrameColor(const std::string& s) {
    CheckInput(s);
    // The text is kept even when it cannot be read as a colour.
    outterFrameColorStr = s;
    // Parsing goes into a local, so whatever a failed parse leaves in it never reaches the row.
    engine::Color c;
    bool ok = table_cells::ParseHtmlColor(s, c);
    // An unreadable colour leaves the frame white, which still reads on the ink portrait.
    outterFrameColor = ok ? c : engine::Color::white();
    return ok;
}
bool TextItem_Role::SetRare(const std::string& s) {
    CheckInput(s);
    // With nullopt the column has no default to fall back on, unlike health below, where an empty
    // cell means 100.
    return ParseInt(s, rare, std::nullopt);
}
void TextItem_Role::SetDescription(const std::string& s) {
    CheckInput(s);
    description = s;
}
bool TextItem_Role::SetHealth(const std::string& s) {
    CheckInput(s);
    return ParseInt(s, health, 100);
}
bool TextItem_Role::SetAttack(const std::string& s) {
    CheckInput(s);
    return ParseInt(s, attack, 0);
}
bool TextItem_Role::SetHitRate(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, hitRate, 0.f);
}
bool TextItem_Role::SetCritical(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, critical, 0.f);
}
bool TextItem_Role::SetAttackSpeed(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, attackSpeed, 0.f);
}
bool TextItem_Role::SetAttackArea(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, attackArea, 0.f);
}
bool TextItem_Role::SetDodge(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, dodge, 0.f);
}
bool TextItem_Role::SetDamageReduce(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, damageReduce, 0.f);
}
bool TextItem_Role::SetMoveSpeed(const std::string& s) {
    CheckInput(s);
    return ParseFloat(s, moveSpeed, 0.f);
}
bool TextItem_Role::SetAttackEnemyAmount_Per_Cycle(const std::string& s) {
    CheckInput(s);
    return ParseInt(s, attackEnemyAmount_per_cycle, std::nullopt);
}
bool TextItem_Role::SetSpoilMoneyMinAmount(const std::string& s) {
    CheckInput(s);
    return ParseInt(s, spoilMoneyAmount_min, 1);
}
bool TextItem_Role::SetSpoilMoneyMaxAmount(const std::string& s) {
    CheckInput(s);
    return ParseInt(s, spoilMoneyAmount_max, 1);
}
bool TextItem_Role::SetExpReward(const std::string& s) {
    CheckInput(s);
    return ParseInt(s, expReward, 1);
}
void TextItem_Role::SetSkillName_1(const std::string& s) {
    CheckInput(s);
    skillName_1 = s;
}
void TextItem_Role::SetSkillName_2(const std::string& s) {
    CheckInput(s);
    skillName_2 = s;
}

// Draws from a half-open range, hence the added one: with a minimum of 3 and a maximum of 5, top
// is 6 and the draw gives 3, 4 or 5. Without it the maximum would never drop.
int32_t TextItem_Role::ObtainMoney() const {
    // The upper bound is excluded by the draw; at INT32_MAX it cannot be raised by one.
    int32_t top = spoilMoneyAmount_max == INT32_MAX ? INT32_MAX : spoilMoneyAmount_max + 1;
    return engine::Random::Range(spoilMoneyAmount_min, top);
}

// The latest object to run this becomes the shared instance.
void TextAsset_Role::Init() {
    instance = this;
}

// Opens the file named by filePath at the time of the call and leaves all the building to
// InitData_From; the label serves to name the source in messages.
void TextAsset_Role::InitData() {
    CSVReader reader(filePath);
    InitData_From(reader, TableFileLabel(reader, filePath));
}

namespace {

// Exact comparison with the six known names. An empty cell means no skill, and the caller sorts it
// out before asking.
bool IsSkillName(const std::string& s) {
    using SD = StringDefinition;
    // Holds pointers, so no string is copied for each call.
    for (const std::string* n : {&SD::skill_string_fei_long_jian, &SD::skill_string_hu_jian_xing,
                                 &SD::skill_string_zhui_ying, &SD::skill_string_san_hun_biao,
                                 &SD::skill_string_heng_shan_yue, &SD::skill_string_zong_tian_lei})
        if (s == *n) return true;
    return false;
}

// Health below 1 gives a battle with no hero and no end; speeds and ranges past 100 times the
// base (3e38 passed once) overflow the physics; chances are fractions of 1.
void CheckRanges(TableSheet& sheet, size_t i, const TextItem_Role& r) {
    using cell_ranges::Check;
    using cell_ranges::kNoTop;
    // Each call names the column by its header text and gives the lowest and highest accepted
    // value; kNoTop leaves the upper end open.
    Check(sheet, i, "生命", r.health, 1, kNoTop);
    Check(sheet, i, "伤害", r.attack, 0, kNoTop);
    Check(sheet, i, "命中率", r.hitRate, 0, 1);
    Check(sheet, i, "暴击率", r.critical, 0, 1);
    Check(sheet, i, "闪避", r.dodge, 0, 1);
    Check(sheet, i, "减伤", r.damageReduce, 0, 1);
    Check(sheet, i, "攻速", r.attackSpeed, 0, 100);
    Check(sheet, i, "攻击范围", r.attackArea, 0, 100);
    Check(sheet, i, "移速", r.moveSpeed, 0, 100);
    // Here 0 is out of range too: a role must be able to strike at least one enemy per cycle.
    Check(sheet, i, "单周期攻击敌人数量", r.attackEnemyAmount_per_cycle, 1, 1000);
    // The two money bounds are checked separately here. Their order relative to each other is a
    // warning in the loader, since a reversed pair still gives a usable drop.
    Check(sheet, i, "掉落金钱下限", r.spoilMoneyAmount_min, 0, kNoTop);
    Check(sheet, i, "掉落金钱上限", r.spoilMoneyAmount_max, 0, kNoTop);
    Check(sheet, i, "击杀经验", r.expReward, 0, kNoTop);
}

}  // namespace

void TextAsset_Role::InitData_From(const CSVReader& reader, const std::string& file) {
    // Must come before the sheet is built on the same list, or messages from an earlier load would
    // mix with the new ones.
    loadFaults_.clear();
    itemList.clear();
    TableSheet sheet(reader, file, loadFaults_);
    if (!sheet.Check(columns)) {
        // The item list is already empty at this point, but playerSelf may still hold the hero of
        // an earlier load.
        playerSelf.reset();
        return;
    }
    // The hero is held in a local until all rows are read, so playerSelf does not change halfway
    // through the loop.
    std::shared_ptr<TextItem_Role> hero;
    std::vector<std::string> names;
    for (size_t i = 0; i < sheet.rowCount(); ++i) {
        auto item = std::make_shared<TextItem_Role>();
        // The explicit return type matters: without it the lambda would return a copy of the
        // string for each lookup.
        auto cell = [&](const char* c) -> const std::string& { return sheet.Cell(i, c); };
        // The setter runs as an argument, before the lambda body, so the value is already stored
        // when ok is examined. The flag whole chooses between the wording for whole and for
        // decimal numbers.
        auto number = [&](const char* c, bool ok, bool whole) {
            if (!ok) sheet.Fault(i, c, TableSheet::NotANumber(cell(c), whole));
        };
        item->SetName(cell("名字"));
        item->SetAvatarFileName(cell("头像"));
        item->SetCardFileName(cell("卡片"));
        if (!item->SetOutterFrameColor(cell("外圈颜色")))
            sheet.Warn(
                i, "外圈颜色",
                "\"" + cell("外圈颜色") + "\" is not a colour like #RRGGBB; the frame is white");
        number("强度", item->SetRare(cell("强度")), true);
        item->SetDescription(cell("描述"));
        number("生命", item->SetHealth(cell("生命")), true);
        number("伤害", item->SetAttack(cell("伤害")), true);
        number("命中率", item->SetHitRate(cell("命中率")), false);
        number("暴击率", item->SetCritical(cell("暴击率")), false);
        number("攻速", item->SetAttackSpeed(cell("攻速")), false);
        number("攻击范围", item->SetAttackArea(cell("攻击范围")), false);
        number("闪避", item->SetDodge(cell("闪避")), false);
        number("减伤", item->SetDamageReduce(cell("减伤")), false);
        number("移速", item->SetMoveSpeed(cell("移速")), false);
        number("单周期攻击敌人数量",
               item->SetAttackEnemyAmount_Per_Cycle(cell("单周期攻击敌人数量")), true);
        number("掉落金钱下限", item->SetSpoilMoneyMinAmount(cell("掉落金钱下限")), true);
        number("掉落金钱上限", item->SetSpoilMoneyMaxAmount(cell("掉落金钱上限")), true);
        number("击杀经验", item->SetExpReward(cell("击杀经验")), true);
        item->SetSkillName_1(cell("技能1"));
        item->SetSkillName_2(cell("技能2"));

        // Names are gathered from every row, including those that end up in neither the hero slot
        // nor the list, so that the name check after the loop covers them too.
        names.push_back(item->name);
        CheckRanges(sheet, i, *item);

        // A file name without an image means the registry did not know it. An empty cell leaves
        // both empty and gives no warning.
        if (!item->avatarFileName.empty() && item->avatarImage.empty())
            sheet.Warn(i, "头像", "no picture is named \"" + item->avatarFileName + "\"");
        if (!item->cardFileName.empty() && item->cardImage.empty())
            sheet.Warn(i, "卡片", "no picture is named \"" + item->cardFileName + "\"");
        for (const char* c : {"技能1", "技能2"})
            if (!cell(c).empty() && !IsSkillName(cell(c)))
                sheet.Warn(i, c,
                           "\"" + cell(c) + "\" is none of the six skills; the role has none");
        // Equal bounds are fine and give a fixed amount.
        if (item->spoilMoneyAmount_max < item->spoilMoneyAmount_min)
            sheet.Warn(i, "掉落金钱上限", "below 掉落金钱下限; the role always drops the minimum");

        // The name is tested before the tier, so the hero never enters itemList and cannot be
        // drawn as an enemy. Any other row with a tier of 0 or less is parsed and checked but
        // stored nowhere.
        if (item->name == "少侠")
            hero = item;
        else if (item->rare > 0)
            itemList.push_back(item);
    }
    // A second hero or boss row would silently replace or hide the first.
    cell_ranges::CheckNames(sheet, "名字", names);
    if (hero) playerSelf = hero;
    if (!hero) sheet.TableFault("名字", "no row is named \"少侠\" (the hero)");
    // Only the two ordinary tiers are drawn by the spawner and need a row each; bosses are checked
    // by name in the next loop.
    for (auto tier : {Enemy_Rare::Difficulty_1, Enemy_Rare::Difficulty_2}) {
        bool any = std::any_of(itemList.begin(), itemList.end(), [&](const auto& r) {
            return r->rare == static_cast<int32_t>(tier);
        });
        if (!any)
            sheet.TableFault("强度", "no row has tier " +
                                         std::to_string(static_cast<int32_t>(tier)) +
                                         " (the spawner needs one)");
    }
    // Searches itemList, so it has to run after the row loop and before the list may be cleared.
    // Any tier above 0 satisfies it.
    for (const auto& boss : bossNames)
        if (!GetEnemy_By_Name(boss))
            sheet.TableFault("名字",
                             "no row is named \"" + boss + "\" with a tier above 0 (a boss)");
    // The table is kept whole or not at all: a single fault in the last row also drops the hero
    // and all the good rows before it.
    if (sheet.faultCount() > 0) {
        itemList.clear();
        playerSelf.reset();
    }
}

// Gathers the rows whose tier equals the enum's number and picks one at random. The result is the
// shared row and not a copy, so changing it changes that role for everyone.
std::shared_ptr<TextItem_Role> TextAsset_Role::GetEnemy_By_EnemyRare(Enemy_Rare rare) const {
    std::vector<std::shared_ptr<TextItem_Role>> rows;
    for (const auto& r : itemList)
        if (r->rare == static_cast<int32_t>(rare)) rows.push_back(r);
    return RandomTools::RandomGetElement(rows);
}

// Exact match, first hit in file order. Asking for the hero gives null, because that row is kept
// in playerSelf only.
std::shared_ptr<TextItem_Role> TextAsset_Role::GetEnemy_By_Name(const std::string& en) const {
    for (const auto& r : itemList)
        if (r->name == en) return r;
    return nullptr;
}
