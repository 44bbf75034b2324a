// The role window: the frame with its four pages and tabs, the result seals and the two
// end-of-battle buttons below it.
#include "data/string_definition.h"
#include "engine/render/image.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"
#include "kit/widgets/node_arranger.h"
#include "scene/shell_parts.h"
#include "scene/window_parts.h"
#include "scene/window_scenes.h"
#include "shell/layer_controller.h"
#include "windows/player_card.h"
#include "windows/role_pages.h"
#include "windows/role_window.h"

using engine::Node;
using engine::Vec2;
using Align = engine::Text::Alignment;
using SD = StringDefinition;
using namespace shell_parts;
using namespace window_parts;

namespace {
// Centred at y 40 in the 1600 high frame, a page spans -610 to 690. The tabs reach up to -650,
// which leaves 40 between them.
constexpr Vec2 kPanelSize{900, 1300};
// Grid takes its row and column steps partly from this size, so changing the width also means
// checking the fixed 290 column step there.
constexpr Vec2 kCellSize{270, 230};

// The four pages get the same place and size and so lie on top of one another. None is hidden
// here, so showing one page at a time is left to the window.
Node* Panel(Node* frame, const char* name, const std::string& title) {
    Node* p = Centred(frame, name, {0, 40}, kPanelSize);
    Title(p, title, {0, 600}, 600);
    return p;
}

// Fills the panel's references while building its nodes. Apart from the page title, only the
// heading of the experience line gets its words here; the other labels are made without text.
AttributePanel* Attributes(Node* frame) {
    Node* p = Panel(frame, "AttributePanel", SD::role_window_title_string_role);
    auto* panel = p->AddComponent<AttributePanel>();
    Node* card = Centred(p, "Card", {-250, 300}, {300, 450});
    Picture(card, "card/hero_male");
    panel->card = card->AddComponent<PlayerCard>();
    panel->card->bPlayerCard = false;  // the window says whose card it shows
    panel->levelLabel = Text(p, "Level", {180, 470}, {500, 80}, 50, Align::Left);
    panel->levelLabel->font = engine::Text::Font::Serif;
    panel->levelLabel->fontStyle = engine::Text::Bold;
    panel->levelupNeedExpTitleLabel = Text(p, "ExpTitle", {180, 380}, {500, 56}, 34, Align::Left,
                                           SD::role_levelup_need_exp_title);
    panel->levelupNeedExpLabel = Text(p, "Exp", {180, 320}, {500, 64}, 44, Align::Left);
    panel->descriptionLabel = Text(p, "Description", {180, 240}, {500, 380}, 32, Align::TopLeft);
    panel->descriptionLabel->color = kInkWash;

    Rule(p, {0, 50}, 820);
    Node* list = Centred(p, "AttributeList", {0, -70}, {880, 240});
    panel->attributeList = list;
    // Nine cells in three columns, row by row: i % 3 picks the column and i / 3 the row, so i = 5
    // lands in column 2, row 1, at x 290, y 0. The panel is given only the list node, so it has to
    // reach the items through that node's children.
    for (int i = 0; i < 9; ++i) {
        Node* cell =
            Centred(list, "Att" + std::to_string(i),
                    {-290.f + 290.f * float(i % 3), 80.f - 80.f * float(i / 3)}, {280, 76});
        auto* item = cell->AddComponent<AttributeItem>();
        // The right-aligned name ends at -4 and the left-aligned value starts at -1, so the pair
        // meets near the middle of the cell whatever their lengths.
        item->nameLabel = Text(cell, "Name", {-72, 0}, {136, 70}, 30, Align::Right);
        item->nameLabel->font = engine::Text::Font::Serif;
        item->nameLabel->fontStyle = engine::Text::Bold;
        item->valueLabel = Text(cell, "Value", {74, 0}, {150, 70}, 30, Align::Left);
        // The value box ends at 149, just short of the next cell's name at 150. Without wrapping,
        // a long value stays on one line instead of breaking into the rows below.
        item->valueLabel->wrap = false;
    }
    Rule(p, {0, -190}, 820);
    Node* points = Centred(p, "AttPointList", {0, -410}, {880, 400});
    panel->attPointList = points;
    // Six cells in two columns: i = 3 gives column 1, row 1, at x 220, y 0. Cells of 430 by 124 on
    // steps of 440 and 130 leave gaps of 10 and 6.
    for (int i = 0; i < 6; ++i) {
        Node* cell =
            Centred(points, "Point" + std::to_string(i),
                    {-220.f + 440.f * float(i % 2), 130.f - 130.f * float(i / 2)}, {430, 124});
        auto* item = cell->AddComponent<AttributePointItem>();
        item->nameLabel = Text(cell, "Name", {0, 26}, {420, 56}, 36, Align::Left);
        item->nameLabel->font = engine::Text::Font::Serif;
        item->descLabel = Text(cell, "Desc", {0, -30}, {420, 50}, 24, Align::Left);
        item->descLabel->color = kInkWash;
    }
    return panel;
}

// A cell of the books' or the equipment's grid, with its button and highlight.
Node* Cell(Node* templates, const char* name, MButton*& button, Node*& inner) {
    // The cell is made under the templates node, not in a list, and serves as the pattern for the
    // grid's entries. The button and the highlight go back through the reference parameters
    // because each caller stores them in an item component of its own type.
    Node* cell = templates->CreateChild(name);
    // Anchored to the middle of the parent's top edge, so the grid's positions count down from the
    // top with negative y, however tall the content grows.
    cell->anchorMin = cell->anchorMax = {0.5f, 1};
    cell->sizeDelta = kCellSize;
    // An invisible image that takes pointers over the whole cell. The pictures in the cell are
    // made with pointers off, so without it a tap on the icon would have no image to land on.
    Flat(cell, engine::Color::clear(), true);
    button = cell->AddComponent<MButton>();
    button->bUseScaleAnim = true;
    button->pressScaleRatio = 0.95f;
    // The first child, ahead of the icon and name the callers add, so the highlight stays behind
    // them. It starts hidden, which leaves a fresh cell unselected.
    inner = Stretch(cell, "Selected");
    Picture(inner, "ui/panel", true)->color = WithAlpha(kVermilion, 0.35f);
    inner->SetActive(false);
    return cell;
}

// Three columns centred on x -290, 0 and 290; cells 270 wide leave gaps of 20. The first row's
// centre is at -125, half a cell plus a margin of 10, and rows are 242 apart, which leaves 12
// between them.
NodeArranger* Grid(Node* content, Node* cellTemplate) {
    return content->AddComponentWith<NodeArranger>([&](NodeArranger& a) {
        a.arrangeAxis = NodeArranger::Arrange_Axis::Horizontal;
        a.nodeAmountPerLineOrColumn = 3;
        a.bFixedNodeSize = true;
        a.bUseHeadElement = false;
        a.bUseGapSizeToFixNodeSize = false;
        a.startPosition = {-290, -kCellSize.y / 2 - 10};
        a.nodePositionDelta = {290, -(kCellSize.y + 12)};
        a.scrollViewSizeOffset = {0, 20};
        a.cellTemplate = cellTemplate;
    });
}

// The shared description area under a grid: a scrolling text that grows with what it shows.
void DescriptionArea(Node* p, engine::Ref<MText>& label, engine::Ref<Node>& container) {
    // The backing reaches from -620 to -180, just under the grid's view, which ends at -170. The
    // scrolling view is 40 smaller each way, a margin of 20 on every side.
    Picture(Centred(p, "DescriptionBack", {0, -400}, {880, 440}), "ui/panel", true);
    Node* content = ScrollList(p, "Description", {0, -400}, {840, 400});
    // The caller gets the scrolled content as well as the label. The text is stretched over the
    // content less a fixed inset, so resizing the content resizes the text with it.
    container = content;
    Node* text = Stretch(content, "Text");
    text->sizeDelta = {-40, -40};
    label = Label(text, "", 32, kInk, false, false);
    label->alignment = Align::TopLeft;
    label->lineSpacing = 1.2f;
}

// Builds the cell pattern first, then the empty scrolling grid that uses it, then the description
// area. No books are made here.
SkillPanel* Skills(Node* frame, Node* templates) {
    Node* p = Panel(frame, "SkillPanel", SD::role_window_title_string_skill);
    auto* panel = p->AddComponent<SkillPanel>();
    MButton* button = nullptr;
    Node* inner = nullptr;
    Node* cell = Cell(templates, "SkillBook", button, inner);
    Node* iconNode = Centred(cell, "Icon", {0, 34}, {130, 130});
    engine::Image* icon = Picture(iconNode, "icon/book");
    MText* name = Text(cell, "NameAndLevel", {0, -72}, {260, 84}, 30, Align::Center);
    name->font = engine::Text::Font::Serif;
    name->fontStyle = engine::Text::Bold;
    // The item gets its references here, including the button and highlight that Cell handed back;
    // a new visual part of the cell has to be passed on in the same place.
    cell->AddComponentWith<SkillBookItem>([&](SkillBookItem& b) {
        b.inner = inner;
        b.icon = icon;
        b.bookButton = button;
        b.nameAndLevelLabel = name;
    });
    // The panel and the grid's arranger must be given the same cell, since the arranger's spacing
    // is worked out for its size.
    panel->skillBookItemTemplate = cell;
    Node* content = ScrollList(p, "Books", {0, 190}, {900, 720});
    Grid(content, cell);
    panel->skillBookItemContainer = content;
    DescriptionArea(p, panel->descriptionLabel, panel->descriptionContainer);
    return panel;
}

// Follows the same order as Skills, with an item frame added: the frame is 140 square and the icon
// 110 at the same centre, so 15 of the frame shows on each side. The frame is made before the icon
// so that it lies behind it.
EquipPanel* Equips(Node* frame, Node* templates) {
    Node* p = Panel(frame, "EquipPanel", SD::role_window_title_string_equip);
    auto* panel = p->AddComponent<EquipPanel>();
    MButton* button = nullptr;
    Node* inner = nullptr;
    Node* cell = Cell(templates, "Equip", button, inner);
    Node* frameNode = Centred(cell, "Frame", {0, 34}, {140, 140});
    engine::Image* itemFrame = Picture(frameNode, "ui/item_frame", true);
    engine::Image* icon = Picture(Centred(cell, "Icon", {0, 34}, {110, 110}), "icon/sword");
    MText* name = Text(cell, "NameAndAmount", {0, -72}, {260, 84}, 28, Align::Center);
    name->font = engine::Text::Font::Serif;
    name->fontStyle = engine::Text::Bold;
    cell->AddComponentWith<EquipItem_Role>([&](EquipItem_Role& e) {
        e.inner = inner;
        e.icon = icon;
        e.frame = itemFrame;
        e.equipButton = button;
        e.nameAndAmountLabel = name;
    });
    panel->equipItemTemplate = cell;
    Node* content = ScrollList(p, "Equips", {0, 190}, {900, 720});
    Grid(content, cell);
    panel->equipItemContainer = content;
    DescriptionArea(p, panel->descriptionLabel, panel->descriptionContainer);
    return panel;
}

// A single text in a scrolling view instead of a grid. The panel gets both the label and the
// content around it, because the stretched text can only become taller when the content does.
RecordPanel* Record(Node* frame) {
    Node* p = Panel(frame, "RecordPanel", SD::role_window_title_string_record);
    auto* panel = p->AddComponent<RecordPanel>();
    Node* content = ScrollList(p, "Record", {0, -50}, {860, 1160});
    panel->recordLabelContainer = content;
    Node* text = Stretch(content, "Text");
    text->sizeDelta = {-60, -60};
    panel->recordLabel = Label(text, "", 38, kInk, false, false);
    panel->recordLabel->alignment = Align::TopLeft;
    panel->recordLabel->lineSpacing = 1.35f;
    return panel;
}
}  // namespace

// Puts the window under the parent and the two cell patterns under the templates node, so the
// patterns are not part of the window's own tree. The returned component holds references to the
// parts made here.
RoleWindow* BuildRoleWindow(Node* parent, Node* templates) {
    Node* n = WindowNode(parent, "RoleWindow");
    auto* w = n->AddComponent<RoleWindow>();
    w->maskButton = Mask(n, 0.42f);
    Node* frame = Frame(n, {0, 60}, {980, 1600});
    w->closeButton = InkButton(frame, "CloseButton", {360, 700}, {180, 84}, "关闭", 38);
    w->attributePanel = Attributes(frame);
    w->skillPanel = Skills(frame, templates);
    w->equipPanel = Equips(frame, templates);
    w->recordPanel = Record(frame);

    Node* tabs = Centred(frame, "PageButtons", {0, -700}, {900, 100});
    w->pageButtonContainer = tabs;
    const char* words[] = {"角色", "武学", "道具", "战绩"};
    MButton* buttons[4];
    // The tabs sit at x -330, -110, 110 and 330; 200 wide, they leave gaps of 20. The order of the
    // words must match the index assignments below, or a tab would open another page than it
    // names.
    for (int i = 0; i < 4; ++i)
        buttons[i] = InkButton(tabs, std::string("Tab") + std::to_string(i),
                               {-330.f + 220.f * float(i), 0}, {200, 92}, words[i], 40);
    w->attributeButton = buttons[0];
    w->skillButton = buttons[1];
    w->equipButton = buttons[2];
    w->checkRecordButton = buttons[3];

    // The seal and the end buttons hang on the window node, not the frame, so they can stand
    // outside it: the frame ends at y -740 and the buttons start at -795.
    Node* tag = Centred(n, "ResultTag", {-380, 790}, {240, 240});
    w->endGameResultTagPanel = tag;
    // Both seals fill the same tag and stay active under it, so whoever shows the tag must also
    // switch one of them off.
    Node* win = Stretch(tag, "Win");
    Picture(win, "ui/seal_win");
    Node* fail = Stretch(tag, "Fail");
    Picture(fail, "ui/seal_fail");
    w->endGame_winTag = win;
    w->endGame_FailTag = fail;

    Node* end = Centred(n, "EndGamePanel", {0, -860}, {1000, 130});
    w->endGamePanel = end;
    w->toHomePageButton = InkButton(end, "HomeButton", {-230, 0}, {380, 112}, "返回首页", 46);
    w->restartGameButton = SealButton(end, "RestartButton", {230, 0}, {380, 112}, "再战一局", 46);
    // Hidden from the start, so the window opens without result or end buttons unless something
    // shows them.
    tag->SetActive(false);
    end->SetActive(false);
    // The layer controller is looked up when the callback runs, not when it is made, so the window
    // can be built before the controller exists. With no controller the call does nothing.
    w->toOriginalLayer = [] {
        if (LayerController::instance) LayerController::instance->ToOriginalLayer();
    };
    w->toGameLayer = [] {
        if (LayerController::instance) LayerController::instance->ToGameLayer();
    };
    return w;
}
