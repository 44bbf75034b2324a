// The merchant's shop in a running battle: prices after the discount, buying with the money and
// the stack limits, the restock with its doubling fee, and what the shop says when money is short.
#include <set>
#include <string>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "data/text_asset_equip.h"
#include "map/npc_controller.h"
#include "window_fixture.h"
#include "windows/shop_window.h"

using SD = StringDefinition;

namespace {

// Each case multiplies the list price by what the discount leaves and drops the fraction: 99 at
// 0.25 gives 74.25, so 74. At 0.999 the price of 80 shrinks to 0.08 and the item costs nothing. A
// discount of 1.5 would give -50 without a floor, hence the cases that expect 0.
TEST(ShopPrice, TheDiscountIsTakenOffAndTruncated) {
    struct Case {
        int32_t list;
        float discount;
        int32_t price;
    };
    for (const Case& c : {Case{99, 0.25f, 74}, Case{100, 0, 100}, Case{360, 0.1f, 324},
                          Case{1400, 0.13f, 1218}, Case{80, 0.999f, 0},
                          // A discount of 1 or more gives the goods away, never pays the buyer.
                          Case{100, 1.f, 0}, Case{100, 1.5f, 0}})
        EXPECT_EQ(EquipItem_Shop::DiscountedPrice(c.list, c.discount), c.price)
            << c.list << " at " << c.discount;
}

// Adds a merchant to the fixture's battle, since the shop can be opened by its button only while
// one waits. The helpers set up the purse and the hero's belongings, and both have to be in place
// before the offer is drawn.
class ShopWindowTest : public WindowFixture {
  protected:
    // Sets the purse before the click, so the first painting of the window already sees that
    // balance. The window belongs to the window controller and is the same object at each opening
    // within a test, so an earlier pointer to it stays usable.
    ShopWindow* Open(int32_t money) {
        HeroAttr()->Money(money);
        Click(game->shopButton.get());
        return windows->shopWindow.get();
    }
    void SetUp() override {
        WindowFixture::SetUp();
        // The shop button stands while a merchant waits: one on the map.
        map->course.merchant =
            map->tempNodeContainer->CreateChild("Merchant")->AddComponent<NPCController>();
        // One frame lets the button appear; Click asserts that its button is active, so opening
        // the shop right after placing the merchant would fail.
        scene->Tick(kDt);
    }
    // Owns every piece of every row but `keep`, so only those can be offered.
    void OwnAllBut(const std::set<std::string>& keep) {
        // The pieces are handed over without payment, up to each row's stack limit. Call this
        // before Open: the offer is drawn from what the hero can still take at that moment. An
        // empty `keep` gives him everything.
        for (const auto& row : TextAsset_Equip::instance->itemList)
            if (!keep.count(row->name))
                for (int32_t i = 0; i < row->maxStackAmount; ++i)
                    HeroAttr()->AddEquip(row);
    }
    // Names in shelf order, which lets a test compare a whole offer, order included.
    static std::vector<std::string> Names(const ShopWindow* shop) {
        std::vector<std::string> out;
        for (const auto& item : shop->goods)
            out.push_back(item->data->name);
        return out;
    }
};

TEST_F(ShopWindowTest, TheTableKeepsTheTotalDiscountBelowOne) {
    // Sums the largest discount the table can grant: value per piece times stack limit. A row
    // giving 0.05 with a limit of 3 would count as 0.15.
    float total = 0;
    for (const auto& row : TextAsset_Equip::instance->itemList) {
        auto names = row->EffectNames();
        auto values = row->EffectValues();
        // Names and values run in parallel, so index k pairs an effect with its strength.
        for (size_t k = 0; k < names.size(); ++k)
            if (*names[k] == SD::effect_string_discount)
                total += values[k] * static_cast<float>(row->maxStackAmount);
    }
    // Guards the next check: if no row matched the effect's name, the sum would be 0 and pass as
    // below one without proving anything.
    EXPECT_GT(total, 0);
    EXPECT_LT(total, 1);
    // And the hero's own sum, everything bought, agrees.
    OwnAllBut({});
    EXPECT_LT(HeroAttr()->FinalShopDiscount(), 1);
}

TEST_F(ShopWindowTest, TheShopButtonStandsOnlyWhileAMerchantWaits) {
    EXPECT_TRUE(game->shopButton->node()->activeSelf());
    // The merchant is destroyed while the course still refers to it, and the button has to notice
    // that by the next frame.
    engine::Node::DestroyImmediate(map->course.merchant->node());
    scene->Tick(kDt);
    EXPECT_FALSE(game->shopButton->node()->activeSelf());
}

TEST_F(ShopWindowTest, OpeningPausesOffersFourAndClosingResumesOnce) {
    int closed = 0;
    // The shop is opened directly, not by its button, so that the test can pass its own closing
    // callback; it therefore pauses the map itself first.
    map->isPause(true);
    windows->OpenShopWindow(map, [&closed] { ++closed; });
    ShopWindow* shop = windows->shopWindow.get();
    EXPECT_TRUE(map->isPause());
    EXPECT_EQ(shop->goods.size(), 4u);
    EXPECT_EQ(shop->talkLabel->text, SD::shop_tips_string_default);
    EXPECT_EQ(shop->refreshCostLabel->text, "360");
    Click(shop->closeButton.get());
    EXPECT_FALSE(shop->isOpen());
    EXPECT_FALSE(map->isPause());
    EXPECT_EQ(closed, 1);
    // Closing a window that is already closed must not run the callback again, so the count stays
    // at 1.
    shop->Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(ShopWindowTest, ExactMoneyBuysAndTheSoldItemAnswersSoldOut) {
    ShopWindow* shop = Open(0);
    EquipItem_Shop* item = shop->goods[0].get();
    const std::string name = item->data->name;
    // The goods are known only once the shop is open, so the exact sum is set afterwards and the
    // refresh repaints the labels for the new balance. No discount is owned here, so the label
    // shows the plain list price.
    HeroAttr()->Money(item->price);
    shop->Refresh_All_Price_And_UI();
    EXPECT_EQ(item->priceLabel->text, std::to_string(item->data->price));
    EXPECT_EQ(item->priceLabel->color, ColorStyle::shop_goods_price_gold.ToColor());
    EXPECT_EQ(item->ownedAmountLabel->text,
              "拥有数量：0/" + std::to_string(item->data->maxStackAmount));
    Click(item->buyButton.get());
    EXPECT_EQ(HeroAttr()->Money(), 0);
    EXPECT_EQ(HeroAttr()->GetOwnedEquipAmount_By_Name(name), 1);
    EXPECT_EQ(shop->talkLabel->text,
              SD::shop_goods_tips_buy_success(item->data->price, item->data->GetName_With_Color()));
    EXPECT_EQ(item->ownedAmountLabel->text,
              "拥有数量：1/" + std::to_string(item->data->maxStackAmount));
    EXPECT_TRUE(item->selloutMask->activeSelf());
    EXPECT_FALSE(item->tipsLabel->activeSelf());
    // The purse is empty by now, yet the answer is that the item is sold out: that check has to
    // come before the one for money.
    Click(item->buyButton.get());
    EXPECT_EQ(shop->talkLabel->text, SD::shop_tips_string_sell_out);
    EXPECT_EQ(HeroAttr()->GetOwnedEquipAmount_By_Name(name), 1);
}

TEST_F(ShopWindowTest, TheEffectOfAPurchaseReachesTheHeroAtOnce) {
    // With a single kind left to offer, the shelf holds just the sword and the purchase is certain
    // to be one that raises attack.
    OwnAllBut({"精铁剑"});
    ShopWindow* shop = Open(100000);
    ASSERT_EQ(Names(shop), (std::vector<std::string>{"精铁剑"}));
    const int32_t attack = HeroAttr()->FinalAttack();
    Click(shop->goods[0]->buyButton.get());
    EXPECT_GT(HeroAttr()->FinalAttack(), attack);
}

TEST_F(ShopWindowTest, TooLittleMoneyChangesNothingButTheLine) {
    ShopWindow* shop = Open(0);
    EquipItem_Shop* item = shop->goods[0].get();
    // One coin short is the closest failing balance, the counterpart of the exact sum that buys.
    HeroAttr()->Money(item->price - 1);
    shop->Refresh_All_Price_And_UI();
    EXPECT_EQ(item->priceLabel->color, ColorStyle::red_normal);
    Click(item->buyButton.get());
    EXPECT_EQ(shop->talkLabel->text, SD::shop_tips_string_need_more_money);
    EXPECT_EQ(HeroAttr()->Money(), item->price - 1);
    EXPECT_EQ(HeroAttr()->GetOwnedEquipAmount_By_Name(item->data->name), 0);
    // The item still has its one piece to sell, so the refused click did not use it up.
    EXPECT_EQ(item->amount, 1);
}

TEST_F(ShopWindowTest, AnItemOwnedToItsLimitIsNoLongerOffered) {
    // Two pieces of three: the last one is bought, and the next offer leaves it out.
    OwnAllBut({"精铁剑", "牛皮护腕"});
    // The expected order below relies on the sword being the first row of the table, so that is
    // asserted before going on.
    auto sword = TextAsset_Equip::instance->itemList[0];
    ASSERT_EQ(sword->name, "精铁剑");
    HeroAttr()->AddEquip(sword);
    HeroAttr()->AddEquip(sword);
    ShopWindow* shop = Open(100000);
    // Two left to offer: both, in table order, no draw.
    ASSERT_EQ(Names(shop), (std::vector<std::string>{"精铁剑", "牛皮护腕"}));
    Click(shop->goods[0]->buyButton.get());
    // Two pieces given above plus the one bought make three, the sword's stack limit.
    EXPECT_EQ(HeroAttr()->GetOwnedEquipAmount_By_Name("精铁剑"), 3);
    EXPECT_TRUE(shop->goods[0]->selloutMask->activeSelf());  // stays on show, sold
    Click(shop->refreshGoodsButton.get());
    EXPECT_EQ(Names(shop), (std::vector<std::string>{"牛皮护腕"}));
}

TEST_F(ShopWindowTest, TheRestockFeeDoublesWithinAnOpeningAndResetsOnTheNext) {
    // The purse of 2520 pays for exactly three restocks, so the last one is bought with 1440
    // against a fee of 1440.
    ShopWindow* shop = Open(360 + 720 + 1440);
    for (int32_t fee : {360, 720, 1440}) {
        EXPECT_EQ(shop->refreshCostLabel->text, std::to_string(fee));
        // Black means affordable, and a balance equal to the fee still counts.
        EXPECT_EQ(shop->refreshCostLabel->color, ColorStyle::black);
        Click(shop->refreshGoodsButton.get());
        EXPECT_EQ(shop->goods.size(), 4u);
    }
    EXPECT_EQ(HeroAttr()->Money(), 0);
    EXPECT_EQ(shop->refreshCostLabel->text, "2880");
    EXPECT_EQ(shop->refreshCostLabel->color, ColorStyle::red_normal);
    // The names are copied before the refused restock, to show that it leaves the shelf as it was.
    const std::vector<std::string> offer = Names(shop);
    Click(shop->refreshGoodsButton.get());
    EXPECT_EQ(shop->talkLabel->text, SD::shop_tips_string_need_more_money);
    EXPECT_EQ(Names(shop), offer);
    Click(shop->closeButton.get());
    // Opening again starts the fee over at 360, even though the last opening had reached 2880.
    Open(0);
    EXPECT_EQ(shop->refreshCostLabel->text, "360");
}

TEST_F(ShopWindowTest, ADiscountBoughtLowersTheOtherPricesAtOnce) {
    OwnAllBut({"商会腰牌", "精铁剑"});
    ShopWindow* shop = Open(100000);
    ASSERT_EQ(Names(shop), (std::vector<std::string>{"精铁剑", "商会腰牌"}));
    EquipItem_Shop* sword = shop->goods[0].get();
    EquipItem_Shop* token = shop->goods[1].get();
    const float before = HeroAttr()->FinalShopDiscount();
    Click(token->buyButton.get());
    const float d = HeroAttr()->FinalShopDiscount();
    EXPECT_GT(d, before);
    // The expected price comes from the function whose rounding the first test pins with fixed
    // numbers; 80 is the sword's list price.
    const int32_t price = EquipItem_Shop::DiscountedPrice(80, d);
    // The test calls no refresh after the purchase, so buying the token must itself reprice and
    // repaint the other goods. Once a discount applies, the label carries the struck-out list
    // price behind the new one.
    EXPECT_EQ(sword->price, price);
    EXPECT_EQ(sword->priceLabel->text,
              std::to_string(price) + "\r\n<size=80%><color=#666666><i>原价<s>80</s></i></size>");
}

}  // namespace
