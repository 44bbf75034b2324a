/*
 * Runs the merchant's shop, from the offer on display to the purchase. Opening resets the restock
 * fee and draws goods, each cloned from a template and tied back to the window. A purchase checks
 * stock and purse in the item, changes the hero's attributes, then has the window refresh every
 * item, because money and discount are shared by all of them. Nothing about the hero is cached:
 * each step asks Buyer() again and copes with nullptr.
 */
#include "windows/shop_window.h"

#include <fmt/format.h>

#include <cstdint>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "engine/render/image.h"
#include "kit/widgets/node_arranger.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

using SD = StringDefinition;

// ---------------------------------------------------------------- one offered item

int32_t EquipItem_Shop::DiscountedPrice(int32_t listPrice, float discount) {
    // At a list price of 199, a discount of 0.5 gives 99.5, which the cast cuts to 99. A negative
    // discount raises the price.
    const float price = (1.f - discount) * static_cast<float>(listPrice);
    // A total discount of 1 or more would give the goods away or pay the buyer to take them.
    if (!(price > 0)) return 0;
    return static_cast<int32_t>(price);
}

void EquipItem_Shop::Awake() {
    engine::Ref<EquipItem_Shop> self(this);
    if (buyButton)
        buyButton->SetClickEvent([self] {
            if (self) self->ClickBuyButton();
        });
}

void EquipItem_Shop::Init(ShopWindow* window, MapController* map,
                          std::shared_ptr<TextItem_Equip> equipData) {
    shopWindow = window;
    mapController = map;
    data = std::move(equipData);
    // One piece per offer: ClickBuyButton takes this to 0, and only another Init makes the item
    // available again.
    amount = 1;
    // An item without data keeps its window and map, but the same check in the refresh and in the
    // click makes it inert.
    if (!data) return;
    if (icon && !data->iconImage.empty()) icon->sprite = data->iconImage;
    const engine::Color frameColour = ColorStyle::GetEquipFrameColor_By_Rare(data->rare).ToColor();
    if (frame) frame->color = frameColour;
    if (outterFrame) outterFrame->color = frameColour;
    if (nameLabel)
        nameLabel->text = "<color=" + ColorStyle::GetSkillNameHexColor_By_Rare(data->rare) + ">" +
                          data->name + "</color>";
    if (descriptionLabel) descriptionLabel->text = data->GetDescription_For_Shop();
    Refresh_Price_And_UI();
}

// Recomputes the price that ClickBuyButton will charge, so it has to run whenever the hero's
// discount or money may have changed. Without a buyer the discount and the purse both count as 0.
void EquipItem_Shop::Refresh_Price_And_UI() {
    if (!data) return;
    RoleAttribute* buyer = shopWindow ? shopWindow->Buyer() : nullptr;
    const float d = buyer ? buyer->FinalShopDiscount() : 0.f;
    price = DiscountedPrice(data->price, d);
    const int32_t money = buyer ? buyer->Money() : 0;
    if (priceLabel) {
        // With a discount, a second, smaller line shows the list price struck through; otherwise
        // the price stands alone.
        priceLabel->text =
            d > 0 ? fmt::format("{0}\r\n<size=80%><color=#666666><i>{1}<s>{2}</s></i></size>",
                                price, SD::shop_goods_tips_original_price, data->price)
                  : fmt::format("{0}", price);
        priceLabel->color =
            money < price ? ColorStyle::red_normal : ColorStyle::shop_goods_price_gold.ToColor();
    }
    if (ownedAmountLabel)
        ownedAmountLabel->text = fmt::format(
            "{0}{1}/{2}", SD::else_string_own_amount,
            buyer ? buyer->GetOwnedEquipAmount_By_Name(data->name) : 0, data->maxStackAmount);
    // The two marks exclude each other: the tips show while a piece is left, the sold-out mask
    // once amount reaches 0.
    if (tipsLabel) tipsLabel->SetActive(amount > 0);
    if (selloutMask) selloutMask->SetActive(amount <= 0);
}

// Stock is checked before money, so a sold-out item answers as sold out even to a hero who could
// not pay for it.
void EquipItem_Shop::ClickBuyButton() {
    if (!shopWindow || !data) return;
    if (amount <= 0) {
        shopWindow->ShowTalk_SellOut();
        return;
    }
    RoleAttribute* buyer = shopWindow->Buyer();
    if (!buyer) return;
    if (buyer->Money() < price) {
        shopWindow->ShowTalk_NeedMoreMoney();
        return;
    }
    // Comes before the refresh below, which may change `price`; the merchant thus names the sum
    // that is taken on the next line.
    shopWindow->ShowTalk_BuySuccess(price, *data);
    buyer->Money(buyer->Money() - price);
    buyer->AddEquip(data);
    amount -= 1;
    // Refreshes the whole offer, not just this item: the smaller purse can turn other prices red,
    // and the owned count has changed.
    shopWindow->Refresh_All_Price_And_UI();
}

// ---------------------------------------------------------------- the window

RoleAttribute* ShopWindow::Buyer() const {
    if (!isComponentValid(mapController)) return nullptr;
    RoleController* hero = mapController->PlayerRole();
    return hero ? hero->attribute() : nullptr;
}

void ShopWindow::Awake() {
    engine::Ref<ShopWindow> self(this);
    if (closeButton)
        closeButton->SetClickEvent([self] {
            if (self) self->Close();
        });
    if (refreshGoodsButton)
        refreshGoodsButton->SetClickEvent([self] {
            if (self) self->ClickRefreshGoodsButton();
        });
}

void ShopWindow::Talk(const std::string& line) {
    if (talkLabel) talkLabel->text = line;
}

void ShopWindow::Open(MapController* map, std::function<void()> callback) {
    node()->SetActive(true);
    // Set before the calls below, since Buyer() reaches the hero through this map.
    mapController = map;
    closeCallback = std::move(callback);
    Talk(SD::shop_tips_string_default);
    currentRefreshCost = original_refresh_cost;
    Refresh_All_Price_And_UI();
    DisplayGoods(4);
}

void ShopWindow::Close() {
    if (closeCallback) {
        // The callback is moved out and the member emptied before the call, so it runs once per
        // opening even if it calls Close again.
        std::function<void()> callback = std::move(closeCallback);
        closeCallback = nullptr;
        callback();
    }
    node()->SetActive(false);
    // The pause is lifted last, after the callback has run and the window is hidden, and only if
    // the map still exists.
    if (isComponentValid(mapController)) mapController->isPause(false);
}

// Replaces the whole offer. The old cells, the arranger's list and `goods` are emptied together,
// so that none of them keeps an entry for a removed cell. With no buyer, table or template the
// shop then stays empty.
void ShopWindow::DisplayGoods(int32_t amount) {
    Node* container = equipContainer.get();
    if (!container) return;
    ClearChildrenSafely(container);
    auto* arranger = container->GetComponent<NodeArranger>();
    if (arranger) arranger->nodes.clear();
    goods.clear();
    RoleAttribute* buyer = Buyer();
    TextAsset_Equip* table = TextAsset_Equip::instance.get();
    if (!buyer || !table || !equipTemplate) return;
    for (const auto& row :
         table->RandomGetSomeEquip_CanOwnedMore(buyer->list_equipData_with_amount, amount)) {
        Node* cell = CloneNode(equipTemplate.get(), container);
        auto* item = cell ? cell->GetComponent<EquipItem_Shop>() : nullptr;
        if (!item) continue;
        item->Init(this, mapController.get(), row);
        if (arranger) arranger->nodes.emplace_back(cell);
        goods.emplace_back(item);
    }
    if (arranger) {
        const engine::Vec2 size = arranger->Refresh();
        // The container follows its content's height plus 200: a layout 600 high makes it 800.
        container->SetSizeWithCurrentAnchors(Node::Axis::Vertical, size.y + 200);
    }
}

// Items are refreshed before the label check, so a missing fee label does not hold back their
// prices.
void ShopWindow::Refresh_All_Price_And_UI() {
    for (auto& item : goods)
        if (item) item->Refresh_Price_And_UI();
    if (!refreshCostLabel) return;
    refreshCostLabel->text = fmt::format("{0}", currentRefreshCost);
    RoleAttribute* buyer = Buyer();
    const int32_t money = buyer ? buyer->Money() : 0;
    refreshCostLabel->color =
        money >= currentRefreshCost ? ColorStyle::black : ColorStyle::red_normal;
}

void ShopWindow::ClickRefreshGoodsButton() {
    RoleAttribute* buyer = Buyer();
    if (!buyer) return;
    if (currentRefreshCost > buyer->Money()) {
        ShowTalk_NeedMoreMoney();
        return;
    }
    // The current fee is paid first and only then doubled: from 360, three restocks cost 360, 720
    // and 1440. Open sets it back to the start.
    buyer->Money(buyer->Money() - currentRefreshCost);
    // The fee stops doubling where a 32-bit number ends; no purse reaches it anyway.
    currentRefreshCost = currentRefreshCost > INT32_MAX / 2 ? INT32_MAX : currentRefreshCost * 2;
    DisplayGoods(4);
    // Needed after the new goods are drawn, because the fee label still shows the old fee and a
    // colour judged by the old purse.
    Refresh_All_Price_And_UI();
}

void ShopWindow::ShowTalk_NeedMoreMoney() {
    Talk(SD::shop_tips_string_need_more_money);
}
void ShopWindow::ShowTalk_SellOut() {
    Talk(SD::shop_tips_string_sell_out);
}
void ShopWindow::ShowTalk_BuySuccess(int32_t price, const TextItem_Equip& equip) {
    Talk(SD::shop_goods_tips_buy_success(price, equip.GetName_With_Color()));
}
void ShopWindow::ShowTalk_NewGoodsReady() {
    Talk(SD::shop_tips_string_new_goods_ready);
}
