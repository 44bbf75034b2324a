/*
 * Declares the widgets that show one role: a panel per page, and cells for the pages that list
 * things. A panel's Init takes the role; the skill and equipment panels keep the cells they made,
 * and each such cell keeps a Ref back to its panel. Through that Ref a clicked cell reports
 * itself, so the panel can hold one choice at a time.
 */
#pragma once
// The four pages of the role window and the cells they are filled with. Every page is rebuilt
// from the role's current state each time it is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/text_asset_equip.h"
#include "data/text_asset_skill.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"

namespace engine {
class Image;
}
class PlayerCard;
class RoleController;
class RoleWindow;

// One row of the attribute list: a name, tinted according to which attribute it is, and a value
// that arrives as finished text.
class AttributeItem : public BaseNode {
    INKBLADE_COMPONENT(AttributeItem)
  public:
    engine::Ref<MText> nameLabel, valueLabel;
    void Init(const std::string& name, const std::string& value);

  protected:
    bool WantsUpdate() const override { return false; }
};

// One row of the hero's point list. Init writes the name and the number together into nameLabel
// and the formatted description into descLabel.
class AttributePointItem : public BaseNode {
    INKBLADE_COMPONENT(AttributePointItem)
  public:
    engine::Ref<MText> nameLabel, valueLabel, descLabel;
    void Init(const std::string& name, int32_t value, const std::string& desc);

  protected:
    bool WantsUpdate() const override { return false; }
};

// Has two layouts, picked by bPlayer in Init: level, missing experience and points for the hero,
// or name and description for another role.
class AttributePanel : public BaseNode {
    INKBLADE_COMPONENT(AttributePanel)
  public:
    engine::Ref<PlayerCard> card;
    engine::Ref<MText> levelLabel, levelupNeedExpTitleLabel, levelupNeedExpLabel;
    engine::Ref<Node> attributeList, attPointList;
    engine::Ref<MText> descriptionLabel;
    void Init(RoleWindow* window, bool bPlayer, RoleController* role);

  protected:
    bool WantsUpdate() const override { return false; }
};

class SkillPanel;

// Keeps what its latest Init was given, description text included, so a click needs no further
// look at the role.
class SkillBookItem : public BaseNode {
    INKBLADE_COMPONENT(SkillBookItem)
  public:
    engine::Ref<Node> inner;
    engine::Ref<engine::Image> icon;
    engine::Ref<MButton> bookButton;
    engine::Ref<MText> nameAndLevelLabel, descriptionLabel;
    engine::Ref<Node> descriptionContainer;
    engine::Ref<SkillPanel> skillPanel;
    std::shared_ptr<TextItem_Skill> data;
    // SortBooks treats 0 as not learned and compares such books by rarity only with each other.
    int32_t level = 0;
    std::string descText;

    void Init(SkillPanel* sPanel, const SkillData_With_Level& skillAndLevelData);
    void ClickBook();
    void select();
    void Disselect();

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

class SkillPanel : public BaseNode {
    INKBLADE_COMPONENT(SkillPanel)
  public:
    engine::Ref<Node> skillBookItemTemplate, skillBookItemContainer;
    std::vector<engine::Ref<SkillBookItem>> skillBooks;
    engine::Ref<RoleWindow> playerWindow;
    // Null after Init until a book is clicked; Init resets it because it also replaces the cells.
    engine::Ref<SkillBookItem> selectedBookItem;
    // The shared description area the books write into.
    engine::Ref<MText> descriptionLabel;
    engine::Ref<Node> descriptionContainer;

    void Init(RoleWindow* window, RoleController* role);
    void GenerateBooks(int32_t count);
    void SelectBook(SkillBookItem* book);
    // The page's order: learned books first by quality, then level, both high to low; then the
    // unlearned ones by quality. The list is sorted in place, as the page shows it.
    static void SortBooks(std::vector<SkillData_With_Level>& list);

  protected:
    bool WantsUpdate() const override { return false; }
};

class EquipPanel;

// The equipment counterpart of SkillBookItem, with an owned amount in place of a level.
class EquipItem_Role : public BaseNode {
    INKBLADE_COMPONENT(EquipItem_Role)
  public:
    engine::Ref<Node> inner;
    engine::Ref<engine::Image> icon, frame;
    engine::Ref<MButton> equipButton;
    engine::Ref<MText> nameAndAmountLabel, descriptionLabel;
    engine::Ref<Node> descriptionContainer;
    engine::Ref<EquipPanel> equipPanel;
    std::shared_ptr<TextItem_Equip> data;
    int32_t amount = 0;
    std::string descText;

    void Init(EquipPanel* panel, const EquipData_With_Amount& equipDataAndAmount);
    void ClickEquip();
    void select();
    void Disselect();

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

class EquipPanel : public BaseNode {
    INKBLADE_COMPONENT(EquipPanel)
  public:
    engine::Ref<Node> equipItemTemplate, equipItemContainer;
    // Filled in child order by GenerateEquips; Init relies on that order to match cell i with
    // entry i of the role's list.
    std::vector<engine::Ref<EquipItem_Role>> equips;
    engine::Ref<RoleWindow> playerWindow;
    engine::Ref<EquipItem_Role> selectEquipItem;
    engine::Ref<MText> descriptionLabel;
    engine::Ref<Node> descriptionContainer;

    void Init(RoleWindow* window, RoleController* role);
    void GenerateEquips(int32_t count);
    void SelectEquip(EquipItem_Role* equip);

  protected:
    bool WantsUpdate() const override { return false; }
};

// Shows the battle record as one text, without cells or a selection; the container's height
// follows the label.
class RecordPanel : public BaseNode {
    INKBLADE_COMPONENT(RecordPanel)
  public:
    engine::Ref<Node> recordLabelContainer;
    engine::Ref<MText> recordLabel;
    engine::Ref<RoleWindow> playerWindow;
    void Init(RoleWindow* window, RoleController* role);

  protected:
    bool WantsUpdate() const override { return false; }
};

// The space a description takes below its text.
inline constexpr float kDescriptionPadding = 200;
