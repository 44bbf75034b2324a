// The merchant's shop: the merchant and his line, the four goods in a scrolling list, the
// restock button with its fee.
#include "data/string_definition.h"
#include "engine/render/image.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"
#include "kit/widgets/node_arranger.h"
#include "scene/shell_parts.h"
#include "scene/window_parts.h"
#include "scene/window_scenes.h"
#include "windows/shop_window.h"

using engine::Node;
using engine::Vec2;
using Align = engine::Text::Alignment;
using SD = StringDefinition;
using namespace shell_parts;
using namespace window_parts;

namespace {
// Ten units narrower than the list on each side: 860 against the 880 given to ScrollList below.
constexpr Vec2 kItemSize{860, 250};

// Builds the cell that ShopWindow keeps as its equipTemplate. The whole cell is the buy button:
// its flat background takes pointers, while the pictures on top let them through.
Node* ItemTemplate(Node* templates) {
    Node* cell = TopAnchored(templates, "ShopItem", 0, kItemSize);
    Flat(cell, WithAlpha(kPaper, 0.9f), true);
    auto* item = cell->AddComponent<EquipItem_Shop>();
    item->buyButton = cell->AddComponent<MButton>();
    item->buyButton->bUseScaleAnim = true;
    item->buyButton->pressScaleRatio = 0.97f;
    item->outterFrame = Picture(Stretch(cell, "OutterFrame"), "ui/item_frame", true);
    Node* frame = Centred(cell, "Frame", {-360, 68}, {100, 100});
    item->frame = Picture(frame, "ui/item_frame", true);
    item->icon = Picture(Centred(cell, "Icon", {-360, 68}, {78, 78}), "icon/sword");
    item->nameLabel = Text(cell, "Name", {-60, 82}, {360, 56}, 40, Align::Left);
    item->nameLabel->font = engine::Text::Font::Serif;
    item->nameLabel->fontStyle = engine::Text::Bold;
    item->ownedAmountLabel = Text(cell, "Owned", {-60, 36}, {360, 40}, 28, Align::Left);
    item->ownedAmountLabel->color = kInkWash;
    // The description and its effect lines under the icon, across the cell.
    item->descriptionLabel = Text(cell, "Description", {-112, -56}, {590, 136}, 22, Align::TopLeft);
    item->descriptionLabel->lineSpacing = 1.05f;
    item->priceLabel = Text(cell, "Price", {310, 40}, {220, 110}, 44, Align::Center);
    item->priceLabel->font = engine::Text::Font::Serif;
    item->priceLabel->fontStyle = engine::Text::Bold;
    Picture(Centred(cell, "Coin", {220, 56}, {44, 44}), "ui/money");
    Node* tips = Centred(cell, "Tips", {310, -70}, {220, 44});
    Label(tips, SD::shop_goods_tips_string, 26, kVermilion, false, false);
    item->tipsLabel = tips;
    // Added last, to dim everything else in the cell. It takes no pointers, so it does not block
    // taps on buyButton by itself.
    Node* sold = Stretch(cell, "SoldOut");
    Flat(sold, WithAlpha(kInk, 0.45f));
    Label(Centred(sold, "Word", {300, 0}, {220, 90}), "售罄", 56, kPaper, true, true);
    sold->SetActive(false);
    item->selloutMask = sold;
    return cell;
}
}  // namespace

// The mask is built before the frame so that the frame lies over it. WindowNode hands the node
// back inactive, and nothing here activates it.
ShopWindow* BuildShopWindow(Node* parent, Node* templates) {
    Node* n = WindowNode(parent, "ShopWindow");
    auto* w = n->AddComponent<ShopWindow>();
    w->maskButton = Mask(n, 0.42f);
    Node* frame = Frame(n, {0, 0}, {980, 1640});
    w->closeButton = InkButton(frame, "CloseButton", {360, 720}, {180, 84}, "关闭", 38);
    Picture(Centred(frame, "Merchant", {-310, 510}, {220, 264}), "npc/merchant");
    Node* bubble = Centred(frame, "Talk", {120, 510}, {620, 250});
    Picture(bubble, "ui/panel", true);
    w->talkLabel = Text(bubble, "Line", {0, 0}, {560, 220}, 34, Align::Left);
    Rule(frame, {0, 360}, 860);

    // Tall enough for the four goods of an offer; a longer list would scroll.
    Node* content = ScrollList(frame, "Goods", {0, -170}, {880, 1040});
    // Four cells of 250, three gaps of 8 and the starting offset of 10 come to 1034, just under
    // the list's height of 1040.
    content->AddComponentWith<NodeArranger>([](NodeArranger& a) {
        a.arrangeAxis = NodeArranger::Arrange_Axis::Vertical;
        a.bUseHeadElement = false;
        a.startPosition = {0, -10};
        a.nodeGapSize = {0, 8};
    });
    w->equipContainer = content;
    // The template goes under `templates`, not into the container, so the list holds no cell yet.
    w->equipTemplate = ItemTemplate(templates);

    // The list ends at y -690 and this button's top is at -696. Along the row the button ends at x
    // 20, the coin spans 60 to 120 and the fee's box starts at 120.
    w->refreshGoodsButton = SealButton(frame, "RefreshButton", {-150, -748}, {340, 104},
                                       SD::shop_goods_tips_refresh_goods, 44);
    Picture(Centred(frame, "FeeCoin", {90, -748}, {60, 60}), "ui/money");
    w->refreshCostLabel = Text(frame, "Fee", {240, -748}, {240, 80}, 46, Align::Left);
    w->refreshCostLabel->font = engine::Text::Font::Serif;
    w->refreshCostLabel->fontStyle = engine::Text::Bold;
    return w;
}
