/*
 * Keeps each item row as one shared object, filled through setters that take cell text, beside two
 * small structs that pair a row with an owned amount or with a draw weight. The asset holds a
 * plain list of rows and a weighted list whose entries point at rows through shared_ptr. A row
 * does not know how many pieces anyone owns, so callers pass in an amount or a list of owned
 * items. Some setters derive a second value, such as the weight or an effect kind, so writing
 * those fields directly would let the pair drift apart.
 */
#pragma once
#include "kit/tools/i_get_probability.h"
// The equipment table: the items the merchant sells, with up to five effects that grow with the
// pieces owned, and the shop's random choice of goods.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/base_table_item.h"
#include "data/base_text_asset.h"
#include "data/string_definition.h"

class TextItem_Equip : public BaseTableItem {
  public:
    const char* ItemClassName() const override { return "TextItem_Equip"; }

    std::string name;
    int32_t rare = 0;
    // Stays 0 until a quality is set. Quality 2 gives 1 / (2 * 2) = 0.25 and quality 3 about 0.11,
    // so the weight falls faster than the quality rises.
    float randomWeight = 0;
    // Whole units only: a cell of 12.9 is stored as 12.
    int32_t price = 0;
    int32_t maxStackAmount = 0;
    std::string description;
    std::string effectDescription;
    std::string effectName_1;
    // Effect 1 alone has a probability column; effects 2 to 5 carry just a name and a value.
    float effectProb_growValue_per_level_1 = 0;
    float effectValue_growValue_per_level_1 = 0;
    std::string effectName_2;
    float effectValue_growValue_per_level_2 = 0;
    std::string effectName_3;
    float effectValue_growValue_per_level_3 = 0;
    std::string effectName_4;
    float effectValue_growValue_per_level_4 = 0;
    std::string effectName_5;
    float effectValue_growValue_per_level_5 = 0;
    // The effect names as numbers, set with the names by their setters.
    StringDefinition::EffectKind effectKind_1 = StringDefinition::EffectKind::None,
                                 effectKind_2 = StringDefinition::EffectKind::None,
                                 effectKind_3 = StringDefinition::EffectKind::None,
                                 effectKind_4 = StringDefinition::EffectKind::None,
                                 effectKind_5 = StringDefinition::EffectKind::None;
    std::string iconName;
    std::string iconImage;  // a picture of the sprite registry; empty when none

    // The string getters return references into the row, so a caller must keep the row alive for
    // as long as it uses one.
    const std::string& Name() const { return name; }
    int32_t Rare() const { return rare; }
    float RandomWeight() const { return randomWeight; }
    int32_t Price() const { return price; }
    int32_t MaxStackAmount() const { return maxStackAmount; }
    const std::string& Description() const { return description; }
    const std::string& EffectDescription() const { return effectDescription; }
    const std::string& EffectName_1() const { return effectName_1; }
    // Gives the growth in probability of effect 1; the getter after it gives the growth in value
    // of the same effect.
    float EffectProp_GrowValue_Per_Level_1() const { return effectProb_growValue_per_level_1; }
    float EffectValue_GrowValue_Per_Level_1() const { return effectValue_growValue_per_level_1; }
    const std::string& EffectName_2() const { return effectName_2; }
    float EffectValue_GrowValue_Per_Level_2() const { return effectValue_growValue_per_level_2; }
    const std::string& EffectName_3() const { return effectName_3; }
    float EffectValue_GrowValue_Per_Level_3() const { return effectValue_growValue_per_level_3; }
    const std::string& EffectName_4() const { return effectName_4; }
    float EffectValue_GrowValue_Per_Level_4() const { return effectValue_growValue_per_level_4; }
    const std::string& EffectName_5() const { return effectName_5; }
    float EffectValue_GrowValue_Per_Level_5() const { return effectValue_growValue_per_level_5; }
    const std::string& IconImage() const { return iconImage; }

    void SetName(const std::string& s);
    // Also sets the weight 1 / (rare * rare); false when the cell is not a whole number.
    bool SetRare(const std::string& s);
    // A decimal number, truncated toward zero.
    bool SetPrice(const std::string& s);
    bool SetMaxStackAmount(const std::string& s);
    void SetDescription(const std::string& s);
    void SetEffectDescription(const std::string& s);
    // Sets the name together with effectKind_1; assigning the name field directly would leave the
    // old kind in place. The same holds for effects 2 to 5.
    void SetEffectName_1(const std::string& s);
    void SetEffectName_2(const std::string& s);
    void SetEffectName_3(const std::string& s);
    void SetEffectName_4(const std::string& s);
    void SetEffectName_5(const std::string& s);
    bool SetEffectProb_GrowValue_Per_Level_1(const std::string& s);
    bool SetEffectValue_GrowValue_Per_Level_1(const std::string& s);
    bool SetEffectValue_GrowValue_Per_Level_2(const std::string& s);
    bool SetEffectValue_GrowValue_Per_Level_3(const std::string& s);
    bool SetEffectValue_GrowValue_Per_Level_4(const std::string& s);
    bool SetEffectValue_GrowValue_Per_Level_5(const std::string& s);
    void SetIconFileName(const std::string& s);

    // The effect names and values per piece, effect 1 first.
    std::array<const std::string*, 5> EffectNames() const;
    // Index i here belongs to index i of EffectNames. The values are copies, while the names come
    // as pointers, which must not be used once the strings they point at are gone.
    std::array<float, 5> EffectValues() const;

    std::string GetName_With_Color() const;
    // The amount is passed in because the row stores growth per piece and no count.
    std::string GetDescription_For_Role(int32_t amount) const;
    std::string GetDescription_For_Shop() const;

  private:
    std::string EffectLines(int32_t amount) const;
};

// One kind of item with the pieces owned of it, the form in which the random choice of goods takes
// an owner's stock. A default entry has a null equip and amount 0.
struct EquipData_With_Amount {
    std::shared_ptr<TextItem_Equip> equip;
    int32_t amount = 0;
};

// Lets a row take part in draws that work through IGetProbability. The weight is a copy, so a
// later change to the row's randomWeight does not reach an entry already made.
struct EquipData_With_RandomWeight : IGetProbability {
    std::shared_ptr<TextItem_Equip> equip;
    float weight = 0;
    float GetProbability() const override { return weight; }
    // Has to be spelled out, because declaring the two-argument constructor suppresses the
    // implicit default one.
    EquipData_With_RandomWeight() = default;
    EquipData_With_RandomWeight(std::shared_ptr<TextItem_Equip> row, float w)
        : equip(std::move(row)), weight(w) {}
    // Compares the rows by pointer, so two separate rows with the same content are unequal; the
    // weights must match exactly as well.
    bool operator==(const EquipData_With_RandomWeight& o) const {
        return equip == o.equip && weight == o.weight;
    }
};

class TextAsset_Equip : public BaseTextAsset {
    INKBLADE_COMPONENT(TextAsset_Equip)
  public:
    static inline engine::Ref<TextAsset_Equip> instance;
    // Not const, so another path can be put here at run time.
    static inline std::string filePath = "Assets\\Text\\Editor\\道具.csv";

    std::vector<std::shared_ptr<TextItem_Equip>> itemList;
    std::vector<EquipData_With_RandomWeight> list_equipData_with_randomWeight;

    void Init() override;
    void InitData() override;
    // The caller supplies the reader, so the rows need not come from filePath.
    void InitData_From(const CSVReader& reader, const std::string& file);

    // Up to `amount` different items the owner of `ownList` can still own more of: all of them in
    // file order when there are that few, else drawn uniformly.
    std::vector<std::shared_ptr<TextItem_Equip>> RandomGetSomeEquip_CanOwnedMore(
        const std::vector<EquipData_With_Amount>& ownList, int32_t amount) const;

    // Eighteen header names: five general ones, three for effect 1, two each for effects 2 to 5,
    // then the icon name and the price. The vector is built during static initialisation, so
    // static initialisers in other files must not rely on it.
    static inline const std::vector<std::string> columns = {"名称",
                                                            "品质",
                                                            "最大叠加数",
                                                            "描述",
                                                            "效果描述",
                                                            "效果-1",
                                                            "效果概率每级增加-1",
                                                            "效果数值每级增加-1",
                                                            "效果-2",
                                                            "效果数值每级增加-2",
                                                            "效果-3",
                                                            "效果数值每级增加-3",
                                                            "效果-4",
                                                            "效果数值每级增加-4",
                                                            "效果-5",
                                                            "效果数值每级增加-5",
                                                            "图标名称",
                                                            "价格"};
};
