/*
 * Fills the role window's pages from a RoleController. The skill and equipment pages make one cell
 * per list entry with MakeCells and fill the cells by position, while the attribute page fills
 * cells that already stand under its lists. A click on a book or equipment cell writes its
 * prepared text into the panel's description label, shows the cell's inner node and tells the
 * panel, which hides the inner node of the cell chosen before.
 */
#include "windows/role_pages.h"

#include <fmt/format.h>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "engine/render/image.h"
#include "kit/tools/list_tools.h"
#include "kit/widgets/node_arranger.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "windows/attribute_numbers_of.h"
#include "windows/player_card.h"
#include "windows/role_window.h"

using engine::Node;
using SD = StringDefinition;

namespace {
void Show(engine::Node* n, bool show) {
    if (n) n->SetActive(show);
}

// Looks at direct children only and skips those without a T, so the result can be shorter than the
// child count: five children of which three carry a T give three items.
template <class T>
std::vector<T*> ItemsUnder(Node* list) {
    std::vector<T*> out;
    if (!list) return out;
    for (int i = 0; i < list->childCount(); ++i)
        if (T* item = list->GetChild(i)->GetComponent<T>()) out.push_back(item);
    return out;
}

// The description area grows with its text, so a long one scrolls rather than spills.
void ShowDescription(MText* label, Node* container, const std::string& text) {
    if (!label) return;
    // The text must be set before preferredHeight() is asked, or the container would be sized for
    // the previous text. A preferred height of 340 gives 340 + 200 = 540.
    label->text = text;
    if (container)
        container->SetSizeWithCurrentAnchors(Node::Axis::Vertical,
                                             label->preferredHeight() + kDescriptionPadding);
}

// Clears the container and makes `count` cells from its arranger's template; the cells, in
// node order.
template <class T>
std::vector<engine::Ref<T>> MakeCells(Node* container, int32_t count) {
    std::vector<engine::Ref<T>> out;
    if (!container) return out;
    // The old cells must be gone at once: ItemsUnder walks all the children below, and cells left
    // from an earlier role would be collected along with the new ones.
    BaseNode::ClearChildrenImmediate(container);
    auto* arranger = container->GetComponent<NodeArranger>();
    if (!arranger) {
        BaseNode::Log("RoleWindow: the list '" + container->name() + "' has no arranger");
        return out;
    }
    const engine::Vec2 size = arranger->GenerateCells(count);
    container->SetSizeWithCurrentAnchors(Node::Axis::Vertical, size.y);
    for (T* item : ItemsUnder<T>(container))
        out.emplace_back(item);
    return out;
}

// Compares the whole name. A name outside the list returns `keep`; AttributeItem passes the
// label's present colour there, so such a label stays as it is.
engine::Color NameTint(const std::string& name, engine::Color keep) {
    using CS = ColorStyle;
    if (name == SD::att_string_health) return CS::wx_health_green;
    if (name == SD::att_string_attack) return CS::wx_attack_red;
    if (name == SD::att_string_hitRate) return CS::wx_hitRate_gray;
    if (name == SD::att_string_critical) return CS::wx_critical_roseRed;
    if (name == SD::att_string_attackSpeed) return CS::wx_attackSpeed_skyBlue;
    if (name == SD::att_string_attackArea) return CS::wx_attackArea_blue;
    if (name == SD::att_string_dodge) return CS::wx_dodge_yellow;
    if (name == SD::att_string_damageReduce) return CS::wx_damageReduce_orange;
    if (name == SD::att_string_moveSpeed) return CS::wx_moveSpeed_black;
    return keep;
}

std::string PointName(const std::string& name) {
    static const std::pair<const std::string*, const char*> colours[] = {
        {&SD::att_string_jinGu, "<color=#0F7300>"},    {&SD::att_string_qiLi, "<color=#870000>"},
        {&SD::att_string_jingZhun, "<color=#666666>"}, {&SD::att_string_lingMin, "<color=#958600>"},
        {&SD::att_string_xieTiao, "<color=#E71B64>"},  {&SD::att_string_rouRen, "<color=#0028C8>"},
    };
    // The colour travels as markup inside the text, because the caller puts the name and the value
    // into one label. A name outside the table comes back without a tag.
    for (auto [point, tag] : colours)
        if (*point == name) return tag + name + "</color>";
    return name;
}
}  // namespace

// ---------------------------------------------------------------- attributes

void AttributeItem::Init(const std::string& name, const std::string& value) {
    if (nameLabel) {
        nameLabel->text = name;
        nameLabel->color = NameTint(name, nameLabel->color);
    }
    if (valueLabel) valueLabel->text = value;
}

void AttributePointItem::Init(const std::string& name, int32_t value, const std::string& desc) {
    if (nameLabel) nameLabel->text = fmt::format("【{0}】-【{1}】", PointName(name), value);
    if (descLabel) descLabel->text = StringFormatter::Format_AttributeString(desc);
}

void AttributePanel::Init(RoleWindow*, bool bPlayer, RoleController* role) {
    RoleAttribute* attribute = role ? role->attribute() : nullptr;
    if (!attribute) {
        Log("AttributePanel: the role has no attributes");
        return;
    }
    // The row may be null: the hero's card does not need it, and for another role the card logs
    // and keeps its picture.
    if (card) card->RefreshIcon_By_TextItemRole(bPlayer, role->textItemRole.get());
    // Both branches set the visibility of the same three labels, because one panel serves the hero
    // and other roles in turn and would otherwise keep the previous layout.
    if (bPlayer) {
        if (levelLabel)
            levelLabel->text = fmt::format("{0}{1}", SD::role_level_title, attribute->Level());
        // Shows the experience still missing, not the total: a need of 100 with 30 gained gives
        // 70.
        if (levelupNeedExpLabel)
            levelupNeedExpLabel->text =
                fmt::format("{0}", attribute->Exp_Levelup_Need() - attribute->Exp());
        if (levelupNeedExpTitleLabel) Show(levelupNeedExpTitleLabel->node(), true);
        if (levelupNeedExpLabel) Show(levelupNeedExpLabel->node(), true);
        if (descriptionLabel) Show(descriptionLabel->node(), false);
    } else {
        const TextItem_Role* row = role->textItemRole.get();
        if (levelLabel) levelLabel->text = row ? row->name : std::string();
        if (levelupNeedExpTitleLabel) Show(levelupNeedExpTitleLabel->node(), false);
        if (levelupNeedExpLabel) Show(levelupNeedExpLabel->node(), false);
        if (descriptionLabel) {
            Show(descriptionLabel->node(), true);
            descriptionLabel->text = row ? row->description : std::string();
        }
    }
    const RoleAttributeNumbers numbers = AttributeNumbersOf(*attribute);
    const auto pairs = SD::Get_AttName_And_ValueString_Array(numbers, true);
    const auto items = ItemsUnder<AttributeItem>(attributeList.get());
    // Pairs go into the cells by position and the shorter side ends the loop: with 9 cells and 8
    // pairs, the ninth cell keeps its old text.
    for (size_t i = 0; i < items.size() && i < pairs.size(); ++i)
        items[i]->Init(pairs[i].string_1, pairs[i].string_2);
    Show(attPointList.get(), bPlayer);
    if (!bPlayer) return;
    const auto triples = SD::Get_AttPointName_And_Value_And_Desc_Array(numbers);
    const auto points = ItemsUnder<AttributePointItem>(attPointList.get());
    for (size_t i = 0; i < points.size() && i < triples.size(); ++i)
        points[i]->Init(triples[i].string_1, triples[i].intValue, triples[i].string_2);
}

// ---------------------------------------------------------------- books

void SkillBookItem::Awake() {
    // The handler tests its Ref at the click, so a click that finds the cell gone does nothing.
    // Binding once is enough, as ClickBook reads whatever the latest Init stored.
    engine::Ref<SkillBookItem> self(this);
    if (bookButton)
        bookButton->SetClickEvent([self] {
            if (self) self->ClickBook();
        });
}

void SkillBookItem::Init(SkillPanel* sPanel, const SkillData_With_Level& entry) {
    skillPanel = sPanel;
    data = entry.skill;
    level = entry.level;
    if (sPanel) {
        // The cell borrows the panel's label and container, so the books of one panel share a
        // single area and a new click replaces the previous text.
        descriptionLabel = sPanel->descriptionLabel;
        descriptionContainer = sPanel->descriptionContainer;
    }
    // Without a skill the cell keeps its former icon colour, label and descText, although the
    // level and the panel are already set.
    if (!data) return;
    if (icon) icon->color = ColorStyle::GetSkillBookColor_By_Rare(data->rare).ToColor();
    if (nameAndLevelLabel)
        nameAndLevelLabel->text = fmt::format("{0}\r\nLV.{1}", data->name, level);
    descText = data->GetDescription(level);
}

void SkillBookItem::ClickBook() {
    ShowDescription(descriptionLabel.get(), descriptionContainer.get(), descText);
    select();
}

void SkillBookItem::select() {
    Show(inner.get(), true);
    if (skillPanel) skillPanel->SelectBook(this);
}

void SkillBookItem::Disselect() {
    Show(inner.get(), false);
}

void SkillPanel::SelectBook(SkillBookItem* book) {
    // The comparison keeps a book chosen when it is clicked twice: without it, select() would show
    // the inner node and this line would hide it again.
    if (selectedBookItem && selectedBookItem.get() != book) selectedBookItem->Disselect();
    selectedBookItem = book;
}

void SkillPanel::SortBooks(std::vector<SkillData_With_Level>& list) {
    ListTools::SortList<SkillData_With_Level>(
        list, [](const SkillData_With_Level& a, const SkillData_With_Level& b) {
            return a.level < b.level;
        });
    ListTools::SortList<SkillData_With_Level>(
        list, [](const SkillData_With_Level& a, const SkillData_With_Level& b) {
            if (!a.skill || !b.skill) return false;
            // Rarity counts only between two learned or two unlearned books: levels 3 and 0 give
            // false whatever the rarities, while levels 3 and 1 with rarities 1 and 2 give true.
            const bool bothLearned = a.level > 0 && b.level > 0;
            const bool bothUnlearned = a.level == 0 && b.level == 0;
            return (bothLearned || bothUnlearned) && a.skill->rare < b.skill->rare;
        });
}

void SkillPanel::GenerateBooks(int32_t count) {
    skillBooks = MakeCells<SkillBookItem>(skillBookItemContainer.get(), count);
}

void SkillPanel::Init(RoleWindow* window, RoleController* role) {
    playerWindow = window;
    // The earlier choice refers to a cell that is about to be cleared, so it is dropped before new
    // books are made.
    selectedBookItem = nullptr;
    RoleAttribute* attribute = role ? role->attribute() : nullptr;
    if (!attribute) return;
    // A reference, so sorting reorders the role's own list. The sort must come before the fill,
    // which pairs cell i with entry i; the cells can be made earlier, as only their number
    // matters.
    std::vector<SkillData_With_Level>& list = attribute->list_skillData_with_level;
    GenerateBooks(static_cast<int32_t>(list.size()));
    SortBooks(list);
    for (size_t i = 0; i < skillBooks.size() && i < list.size(); ++i)
        if (skillBooks[i]) skillBooks[i]->Init(this, list[i]);
}

// ---------------------------------------------------------------- equipment

void EquipItem_Role::Awake() {
    engine::Ref<EquipItem_Role> self(this);
    if (equipButton)
        equipButton->SetClickEvent([self] {
            if (self) self->ClickEquip();
        });
}

void EquipItem_Role::Init(EquipPanel* panel, const EquipData_With_Amount& entry) {
    equipPanel = panel;
    data = entry.equip;
    amount = entry.amount;
    if (panel) {
        descriptionLabel = panel->descriptionLabel;
        descriptionContainer = panel->descriptionContainer;
    }
    if (!data) return;
    // An empty image name leaves the sprite the cell already has.
    if (icon && !data->iconImage.empty()) icon->sprite = data->iconImage;
    if (frame) frame->color = ColorStyle::GetEquipFrameColor_By_Rare(data->rare).ToColor();
    if (nameAndAmountLabel)
        nameAndAmountLabel->text =
            fmt::format("{0}\r\n{1}{2}", data->name, SD::else_string_own, amount);
    descText = data->GetDescription_For_Role(amount);
}

void EquipItem_Role::ClickEquip() {
    ShowDescription(descriptionLabel.get(), descriptionContainer.get(), descText);
    select();
}

void EquipItem_Role::select() {
    Show(inner.get(), true);
    if (equipPanel) equipPanel->SelectEquip(this);
}

void EquipItem_Role::Disselect() {
    Show(inner.get(), false);
}

void EquipPanel::SelectEquip(EquipItem_Role* equip) {
    // As with books, clicking the chosen piece again leaves it chosen.
    if (selectEquipItem && selectEquipItem.get() != equip) selectEquipItem->Disselect();
    selectEquipItem = equip;
}

void EquipPanel::GenerateEquips(int32_t count) {
    equips = MakeCells<EquipItem_Role>(equipItemContainer.get(), count);
}

void EquipPanel::Init(RoleWindow* window, RoleController* role) {
    playerWindow = window;
    selectEquipItem = nullptr;
    RoleAttribute* attribute = role ? role->attribute() : nullptr;
    if (!attribute) return;
    // Unlike the books, this list is not sorted: the cells follow the order in which the role
    // stores its equipment.
    const auto& list = attribute->list_equipData_with_amount;
    GenerateEquips(static_cast<int32_t>(list.size()));
    for (size_t i = 0; i < equips.size() && i < list.size(); ++i)
        if (equips[i]) equips[i]->Init(this, list[i]);
}

// ---------------------------------------------------------------- record

void RecordPanel::Init(RoleWindow* window, RoleController* role) {
    playerWindow = window;
    // Without a role or a label, the former text and container height stay.
    if (!role || !recordLabel) return;
    ShowDescription(recordLabel.get(), recordLabelContainer.get(), role->GetBattleRecord());
}
