// Items: cells, the shop's choice of goods, and the role window's and the shop's texts.
#include <gtest/gtest.h>

#include <set>

#include "data/text_asset_equip.h"
#include "data_test_support.h"
#include "engine/core/random.h"

using data_test::Cells;
using data_test::ReaderOf;
using data_test::TableText;

namespace {

// Tests items from three sides: parsing cells, picking goods for a shop, and building the texts a
// player reads. The parsing test feeds table text through a reader, while the shop tests fill
// itemList by hand with TableOf, so names, stack limits and order are known. Names reduces an
// offer to its names in the same order, so a comparison also checks the sequence. Draws come from
// the shared engine::Random, which the shop tests seed first.
TextAsset_Equip TableOf(int n, int32_t maxStack = 3) {
    TextAsset_Equip t;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<TextItem_Equip>();
        e->name = "物" + std::to_string(i);
        e->maxStackAmount = maxStack;
        t.itemList.push_back(e);
    }
    return t;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<TextItem_Equip>>& v) {
    std::vector<std::string> out;
    for (const auto& e : v)
        out.push_back(e->name);
    return out;
}

}  // namespace

TEST(EquipTable, CellsAndWeights) {
    TextAsset_Equip t;
    t.InitData_From(ReaderOf(TableText(TextAsset_Equip::columns, {{{"名称", "剑"},
                                                                   {"品质", "2"},
                                                                   {"价格", "99.9"},
                                                                   {"最大叠加数", "3"},
                                                                   {"效果-1", "致盲"},
                                                                   {"效果概率每级增加-1", "1.5"},
                                                                   {"效果数值每级增加-1", "0.2"},
                                                                   {"图标名称", "icon/sword"}}})),
                    "e");
    ASSERT_TRUE(t.loadFaults().empty()) << data_test::Joined(t.loadFaults());
    const auto& e = *t.itemList[0];
    // The fraction is dropped, not rounded: 99.9 becomes 99.
    EXPECT_EQ(e.price, 99);
    EXPECT_FLOAT_EQ(e.randomWeight, 0.25f);
    EXPECT_FLOAT_EQ(e.effectProb_growValue_per_level_1, 1.5f);  // stored as written
    EXPECT_EQ(e.iconImage, "icon/sword");
    // The cap belongs to the text alone: the stored 1.5 would read 150%, but is shown as 100.0%.
    // The value 0.2 becomes 20.0%.
    EXPECT_NE(e.GetDescription_For_Shop().find("100.0%概率使对手盲目，降低20.0%的命中率"),
              std::string::npos);
}

TEST(EquipShop, OffersOnlyWhatCanBeOwnedMore) {
    engine::Random::InitState(2);
    auto t = TableOf(3);
    using Own = std::vector<EquipData_With_Amount>;
    // Each case asks for four goods from a table of three, so all candidates are offered, in file
    // order. An item owned beyond its limit, 4 of 3, is left out like a full one.
    struct Case {
        const char* what;
        Own own;
        std::vector<std::string> offer;
    } cases[] = {
        {"nothing owned: all, file order", {}, {"物0", "物1", "物2"}},
        {"2 of 3 is still for sale", {{t.itemList[1], 2}}, {"物0", "物1", "物2"}},
        {"3 of 3 is not", {{t.itemList[1], 3}}, {"物0", "物2"}},
        {"everything full", {{t.itemList[0], 3}, {t.itemList[1], 4}, {t.itemList[2], 3}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(t.RandomGetSomeEquip_CanOwnedMore(c.own, 4)), c.offer) << c.what;
}

TEST(EquipShop, DrawsFourDifferentGoodsFromMore) {
    auto t = TableOf(9);
    std::set<std::string> everSeen;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        // 物0 is at its limit of 3, which leaves eight candidates for four places.
        auto offer = Names(t.RandomGetSomeEquip_CanOwnedMore({{t.itemList[0], 3}}, 4));
        ASSERT_EQ(offer.size(), 4u);
        std::set<std::string> distinct(offer.begin(), offer.end());
        EXPECT_EQ(distinct.size(), 4u);
        EXPECT_EQ(distinct.count("物0"), 0u);
        everSeen.insert(offer.begin(), offer.end());
    }
    // Over the 50 seeds each of the eight must turn up, so no candidate may be out of reach of the
    // draw.
    EXPECT_EQ(everSeen.size(), 8u);
}

TEST(EquipText, RoleWindowAndShop) {
    TextItem_Equip e;
    e.name = "银簪";
    e.rare = 3;
    e.description = "暗器";
    e.maxStackAmount = 1;
    e.effectName_1 = "施毒";
    // effectName_2 stays empty and must leave no blank line between the first and third effects.
    e.effectProb_growValue_per_level_1 = 0.25f;
    e.effectValue_growValue_per_level_1 = 3;
    e.effectName_3 = "闪避";
    e.effectValue_growValue_per_level_3 = 0.02f;
    const std::string body =
        "\r\n<size=90%><color=#666666>暗器</color></size>\r\n\r\n"
        "25.0%概率使对手中毒，每秒损失3点生命\r\n<color=#958600>闪避</color> + 2.0%\r\n";  // d1..d4
                                                                                           // end in
                                                                                           // a
                                                                                           // break
    EXPECT_EQ(e.GetDescription_For_Role(1),
              "<size=120%><color=#00379B>银簪</color></size> 拥有：1【无法持有更多】" + body);
    e.maxStackAmount = 3;
    const std::string head =
        "<size=120%><color=#00379B>银簪</color></size> 拥有：2【最多可拥有数量：3】\r\n";
    EXPECT_EQ(e.GetDescription_For_Role(2).substr(0, head.size()), head);
    // Amounts grow with the number owned: two pieces give 3 * 2 = 6 life per second and 0.02 * 2 =
    // 4.0%.
    EXPECT_NE(e.GetDescription_For_Role(2).find("每秒损失6点生命"), std::string::npos);
    EXPECT_NE(e.GetDescription_For_Role(2).find("+ 4.0%"), std::string::npos);
    // The shop shows the values of one piece and no name line; substr(2) cuts the CRLF that ends
    // that line in the role text.
    EXPECT_EQ(e.GetDescription_For_Shop(), body.substr(2));
    EXPECT_EQ(e.GetName_With_Color(), "<color=#00379B>银簪</color>");
}
