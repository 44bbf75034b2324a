#pragma once
// The merchant's shop: up to four pieces of equipment the hero can still own more of, each at
// the hero's discount and sold once per offer; the merchant answers every action in one line;
// a restock draws a new offer for a fee that doubles with each use within one opening.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/text_asset_equip.h"
#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"

namespace engine {
class Image;
}
class MapController;
class RoleAttribute;
class ShopWindow;

class EquipItem_Shop : public BaseNode {
    INKBLADE_COMPONENT(EquipItem_Shop)
  public:
    engine::Ref<engine::Image> outterFrame, icon, frame;
    engine::Ref<MText> nameLabel, ownedAmountLabel, priceLabel, descriptionLabel;
    engine::Ref<Node> tipsLabel, selloutMask;
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<MapController> mapController;
    std::shared_ptr<TextItem_Equip> data;
    int32_t amount = 0;
    int32_t price = 0;
    engine::Ref<MButton> buyButton;

    void Init(ShopWindow* window, MapController* map, std::shared_ptr<TextItem_Equip> equipData);
    void Refresh_Price_And_UI();
    void ClickBuyButton();

    // (1 - discount) times the list price in 32-bit floats, truncated toward zero, never below 0.
    static int32_t DiscountedPrice(int32_t listPrice, float discount);

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

class ShopWindow : public BaseNode {
    INKBLADE_COMPONENT(ShopWindow)
  public:
    static inline int32_t original_refresh_cost = 360;

    engine::Ref<MButton> maskButton, closeButton;
    engine::Ref<Node> equipContainer;  // carries a NodeArranger
    engine::Ref<Node> equipTemplate;
    engine::Ref<MText> talkLabel;
    engine::Ref<MButton> refreshGoodsButton;
    engine::Ref<MText> refreshCostLabel;
    engine::Ref<MapController> mapController;
    std::function<void()> closeCallback;
    std::vector<engine::Ref<EquipItem_Shop>> goods;
    int32_t currentRefreshCost = 99999;

    void Open(MapController* map, std::function<void()> callback);
    void Close();
    void DisplayGoods(int32_t amount);
    void Refresh_All_Price_And_UI();
    void ClickRefreshGoodsButton();
    void ShowTalk_NeedMoreMoney();
    void ShowTalk_SellOut();
    void ShowTalk_BuySuccess(int32_t price, const TextItem_Equip& equip);
    void ShowTalk_NewGoodsReady();

    bool isOpen() const { return node() && node()->activeSelf(); }
    // The buyer's attributes, or nullptr when the map has no hero.
    RoleAttribute* Buyer() const;

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

  private:
    void Talk(const std::string& line);
};
