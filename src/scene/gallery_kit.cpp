/*
 * Builds a page around two scrolling displays with more entries than fit on the screen. In the
 * list, BuildList makes one hidden template row and gives ScrollAdaption a function that writes an
 * item into a row by its index. The carousel works the other way round: a GalleryCard asks in
 * every update which slot it stands on and changes its own face to match. Both templates are
 * complete before Init or GenerateNodes is called.
 */
#include "scene/gallery_kit.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/input/pointer_event.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "kit/widgets/scroll_adaption.h"
#include "kit/widgets/scroll_adaption_3d.h"
#include "scene/gallery_kit_slots.h"
#include "scene/gallery_kit_style.h"

using engine::Node;
using engine::Vec2;
using namespace gallery_kit;

namespace {

// ---------------------------------------------------------------- the recycling list

struct ItemKind {
    const char* icon;
    const char* name;
};
// Twenty kinds serve all hundred items: FillRow takes the index modulo 20, so items 0, 20 and 40
// share a picture and a name.
const ItemKind kItems[] = {
    {"sword", "青锋剑"}, {"saber", "雁翎刀"},  {"spear", "梨花枪"}, {"armor", "锁子甲"},
    {"boots", "踏云靴"}, {"ring", "玄铁戒"},   {"jade", "蟠龙佩"},  {"scroll", "残卷"},
    {"pill", "九转丹"},  {"gourd", "酒葫芦"},  {"fan", "铁骨扇"},   {"hairpin", "玉簪"},
    {"belt", "束腰带"},  {"bracer", "护腕"},   {"hat", "斗笠"},     {"talisman", "护身符"},
    {"bell", "铜铃"},    {"mirror", "照妖镜"}, {"tea", "雨前茶"},   {"book", "拳经"},
};
constexpr int32_t kItemCount = 100;
constexpr float kRowHeight = 104;

// Writes everything that differs between items, since a row may have shown another item before; a
// value set only for some indexes would stay behind on a reused row. The children are found by the
// names BuildList gives them, and the index must not be negative.
void FillRow(Node* row, int32_t index) {
    const ItemKind& kind = kItems[index % std::size(kItems)];
    if (auto* bg = row->Find("Ground")->GetComponent<Image>())
        bg->color = index % 2 ? WithAlpha(kPaperShade, 0.9f) : WithAlpha(kPaper, 0.9f);
    row->Find("Icon")->GetComponent<Image>()->sprite = std::string("icon/") + kind.icon;
    row->Find("Name")->GetComponent<Text>()->text = kind.name;
    row->Find("Number")->GetComponent<Text>()->text = fmt::format("第{}项", index + 1);
    // Every seventh item is rare: a gold price; the rest plain ink.
    Text* price = row->Find("Price")->GetComponent<Text>();
    // The product and the remainder come before the sum, so prices stay within 20 to 199. Index 30
    // gives 210 % 180 = 30, and so a price of 50.
    price->text = fmt::format("{} 两", 20 + index * 7 % 180);
    // Index 6, shown as number 7, is the first in gold.
    price->color = index % 7 == 6 ? kGold : kInkWash;
}

void BuildList(Node* page) {
    const float x = 40, y = 760, w = 500, h = 940;
    Node* frame = Place(page, "ListFrame", x - 12, y - 12, w + 24, h + 24);
    AddShape(frame, Image::Shape::Rectangle, WithAlpha(kInkWash, 0.35f));

    Node* view = Place(page, "List", x, y, w, h);
    AddShape(view, Image::Shape::Rectangle, kPaper, true);  // takes the drags and the wheel
    Node* content = view->CreateChild("Content");
    // Pinned by its top edge to the top of the view, so the content extends downwards from there.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};

    // The scroll bar along the right edge: a wash track and an ink handle.
    Node* track = view->CreateChild("Bar");
    track->anchorMin = {1, 0};
    track->anchorMax = {1, 1};
    track->pivot = {1, 0.5f};
    track->sizeDelta = {18, -16};
    AddShape(track, Image::Shape::Rectangle, WithAlpha(kInkWash, 0.2f));
    Node* handle = Stretch(track, "Handle");
    AddShape(handle, Image::Shape::Rectangle, WithAlpha(kInk, 0.7f));

    // The row every element is copied from.
    Node* row = view->CreateChild("Row");
    // The row gives up 18 of the view's width, which is the width of the scroll bar's track.
    row->sizeDelta = {w - 18, kRowHeight};
    AddShape(Place(row, "Ground", 6, 4, w - 30, kRowHeight - 8), Image::Shape::Rectangle, kPaper);
    AddShape(Place(row, "Rule", 20, 2, w - 58, 2), Image::Shape::Rectangle,
             WithAlpha(kInkWash, 0.4f));
    AddImage(Place(row, "Icon", 18, 10, 84, 84), "icon/sword");
    Text* name = AddText(Place(row, "Name", 118, 46, 220, 50), "", 36, kInk, Text::Alignment::Left);
    name->font = Text::Font::Serif;
    name->fontStyle = Text::Bold;
    AddText(Place(row, "Number", 118, 10, 220, 36), "", 24, kInkWash, Text::Alignment::Left);
    AddText(Place(row, "Price", 320, 26, 140, 50), "", 30, kInkWash, Text::Alignment::Right);
    row->SetActive(false);

    auto* sv = view->AddComponent<engine::ScrollView>();
    sv->content = content;
    sv->horizontal = false;
    sv->scrollSensitivity = kRowHeight;
    auto* bar = track->AddComponent<engine::Scrollbar>();
    bar->handleRect = handle;
    sv->verticalScrollbar = bar;

    auto* list = view->AddComponent<ScrollAdaption>();
    list->nodeTemplate = row;
    list->scrollDirection = ScrollAdaption::Scroll_Direction::Vertical;
    // The direction is set before the parameters are refreshed from it, and Init comes last, when
    // the template, the direction and the refresh function are all in place.
    list->RefreshParams_By_ScrollDirection();
    list->SetElementRefreshFunction([](Node* n, int32_t i, bool) { FillRow(n, i); });
    list->Init(kItemCount);
    Caption(page, x, y - 52, w, "循环列表 · 一百项 · 滚轮或拖动");
}

// ---------------------------------------------------------------- the carousel

// One character per card slot: the role portrait it shows.
const char* const kCardFaces[] = {"侠", "剑", "刀", "风", "云", "山", "水", "月", "花",
                                  "雪", "龙", "虎", "鹤", "燕", "松", "竹", "梅", "兰",
                                  "菊", "石", "火", "雷", "霜", "影", "星", "尘", "江",
                                  "湖", "墨", "白", "青", "玄", "金", "木", "土", "光"};

// A card of the carousel: shows the face of the slot it stands on, and is brought to the centre
// when tapped.
class GalleryCard : public engine::Component, public engine::IPointerClickHandler {
    INKBLADE_COMPONENT(GalleryCard)
  public:
    engine::Ref<ScrollAdaption3D> carousel;

    void OnPointerClick(const engine::PointerEventData&) override {
        if (carousel) carousel->MoveNodeToCenter(node());
    }

  protected:
    void Update(float) override {
        if (!carousel) return;
        // The face follows from the position alone, so a card that lands on another slot repaints
        // itself with no call from outside.
        int32_t slot = carousel->GetNodeIndex_By_Position(node()->anchoredPosition);
        // Nothing is done while the slot stays the same, and a slot outside the 36 faces keeps the
        // old picture rather than reading past the array.
        if (slot == slot_ || slot < 0 || slot >= static_cast<int32_t>(std::size(kCardFaces)))
            return;
        slot_ = slot;
        std::string face = kCardFaces[slot];
        node()->GetComponent<Image>()->sprite = "card/" + face;
        node()->Find("Name")->GetComponent<Text>()->text = face;
    }

  private:
    // No real slot is -1, so the first valid slot always paints the card.
    int32_t slot_ = -1;
};

void BuildCarousel(Node* page) {
    const float y = 250, h = 420;
    Node* band = Place(page, "CarouselBand", 0, y, 1080, h);
    AddShape(band, Image::Shape::Rectangle, WithAlpha(kInkWash, 0.12f));

    Node* view = Place(page, "Carousel", 0, y, 1080, h);
    // Invisible but open to the pointer, so a drag can also begin between the cards.
    AddShape(view, Image::Shape::Rectangle, Color::clear(), true);
    Node* container = view->CreateChild("Cards");
    container->anchorMin = container->anchorMax = container->pivot = {0, 0.5f};

    Node* card = view->CreateChild("Card");
    card->anchorMin = card->anchorMax = {0, 0.5f};
    card->sizeDelta = {210, 320};
    Image* picture = AddImage(card, "card/侠");
    picture->raycastTarget = true;  // taps centre the card
    Node* name = Place(card, "Name", 0, -48, 210, 44);
    Text* t = AddText(name, "侠", 34, kInk);
    t->font = Text::Font::Serif;
    t->fontStyle = Text::Bold;
    card->SetActive(false);

    auto* sv = view->AddComponent<engine::ScrollView>();
    sv->content = container;
    sv->vertical = false;
    auto* carousel = view->AddComponent<ScrollAdaption3D>();
    carousel->nodeTemplate = card;
    carousel->nodeContainer = container;
    // The step of 230 across is 20 more than the card's width of 210, and the centre at 540 is
    // half of the 1080 wide view.
    carousel->spaceOfNode = {230, -40};
    carousel->screenCenterPosition = {540, 20};
    carousel->scaleToZeroDistance = 1100;
    carousel->generateAmount = static_cast<int32_t>(std::size(kCardFaces));
    // The reference goes on the template before GenerateNodes, so that it is there when the cards
    // are made from it. A card without it neither changes its face nor answers a tap.
    card->AddComponent<GalleryCard>()->carousel = carousel;
    carousel->GenerateNodes();
    carousel->DisplayNode_By_Index(3);
    Caption(page, 0, y - 50, 1080, "轮播 · 拖动或点击居中");
}

}  // namespace

// The paper goes first, to lie under everything else. The list, the slots and the carousel share
// only the page, not any state.
void BuildGalleryKit(Node* page) {
    AddShape(Stretch(page, "Paper"), Image::Shape::Rectangle, kPaper);
    Text* title = AddText(Place(page, "Title", 0, 1790, 1080, 90), "墨刃 · 组件", 56, kInk);
    title->font = Text::Font::Serif;
    title->fontStyle = Text::Bold;
    AddShape(Place(page, "TitleRule", 340, 1770, 400, 4), Image::Shape::Rectangle, kVermilion);
    BuildList(page);
    BuildGalleryKitSlots(page);
    BuildCarousel(page);
}
