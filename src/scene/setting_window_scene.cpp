// The setting window: rows stacked by an arranger, three switches and the four zoom buttons.
#include "data/color_style.h"
#include "data/string_definition.h"
#include "engine/render/image.h"
#include "kit/widgets/changer_button.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"
#include "kit/widgets/node_arranger.h"
#include "scene/shell_parts.h"
#include "scene/window_parts.h"
#include "scene/window_scenes.h"
#include "windows/setting_window.h"

using engine::Node;
using engine::Vec2;
using Align = engine::Text::Alignment;
using SD = StringDefinition;
using namespace shell_parts;
using namespace window_parts;

namespace {
constexpr float kRowWidth = 780;
// The backlog row has no text among the game's strings; this one says what it keeps.
const char* const kBacklogText = "敌潮延续至下一局";

Node* Row(Node* arranger, const char* name, float height) {
    Node* row = TopAnchored(arranger, name, 0, {kRowWidth, height});
    Flat(Centred(row, "Rule", {0, -height / 2 + 2}, {kRowWidth, 2}), WithAlpha(kInkWash, 0.35f));
    return row;
}

ChangerButton* Switch(Node* row, const std::string& text) {
    Text(row, "Label", {-110, 0}, {560, 100}, 40, Align::Left, text)->font =
        engine::Text::Font::Serif;
    Node* s = Centred(row, "Switch", {290, 0}, {170, 76});
    Flat(s, engine::Color::clear(), true);
    s->AddComponent<MButton>();
    Node* bar = Stretch(s, "Bar");
    Picture(bar, "ui/panel", true);
    Node* knob = Centred(s, "Knob", {0, 0}, {76, 76});
    engine::Image* k = Picture(knob, "ui/button_seal", true);
    k->color = kInk;
    MText* word = Label(Stretch(knob, "Word"), "", 36, kPaper, true, true);
    return s->AddComponentWith<ChangerButton>([&](ChangerButton& c) {
        c.knob = knob;
        c.bar = bar;
        c.knobLabel = word;
        c.onColor = ColorStyle::green_normal;
        c.offColor = kPaperShade;
        c.onText = "开";
        c.offText = "关";
    });
}
}  // namespace

SettingWindow* BuildSettingWindow(Node* parent) {
    Node* n = WindowNode(parent, "SettingWindow");
    auto* w = n->AddComponent<SettingWindow>();
    w->maskButton = Mask(n, 0.42f);
    Node* frame = Frame(n, {0, 40}, {900, 960});
    Title(frame, "设置", {0, 370}, 500);
    w->closeButton = InkButton(frame, "CloseButton", {320, 400}, {170, 80}, "关闭", 36);

    Node* rows = TopAnchored(frame, "Rows", -180, {kRowWidth, 700});
    w->settingItemArranger = rows->AddComponentWith<NodeArranger>([](NodeArranger& a) {
        a.arrangeAxis = NodeArranger::Arrange_Axis::Vertical;
        a.bUseHeadElement = false;
        a.startPosition = {0, 0};
        a.nodeGapSize = {0, 20};
    });

    Node* adaptive = Row(rows, "AdaptiveRow", 120);
    w->mapViewAdaptiveToggleContainer = adaptive;
    w->mapViewAdaptiveChangerButton = Switch(adaptive, SD::setting_window_string_view_adaptive);

    Node* zoom = Row(rows, "ZoomRow", 200);
    w->mapViewButtonContainer = zoom;
    Text(zoom, "Label", {0, 50}, {kRowWidth, 70}, 40, Align::Left,
         SD::setting_window_string_view_choice)
        ->font = engine::Text::Font::Serif;
    const char* words[] = {"极远", "远", "中", "近"};
    MButton* buttons[4];
    engine::Image* inners[4];
    for (int i = 0; i < 4; ++i) {
        Node* b = Centred(zoom, std::string("Zoom") + std::to_string(i),
                          {-291.f + 194.f * float(i), -40}, {176, 88});
        Flat(b, engine::Color::clear(), true);
        buttons[i] = b->AddComponent<MButton>();
        buttons[i]->bUseScaleAnim = true;
        buttons[i]->pressScaleRatio = 0.94f;
        inners[i] = Picture(Stretch(b, "Inner"), "ui/button_seal", true);
        Label(Stretch(b, "Word"), words[i], 40, kPaper, true, true);
    }
    w->mapViewButton_superSmall = buttons[0];
    w->mapViewButton_small = buttons[1];
    w->mapViewButton_middle = buttons[2];
    w->mapViewButton_large = buttons[3];
    w->mapViewButtonInner_superSmall = inners[0];
    w->mapViewButtonInner_small = inners[1];
    w->mapViewButtonInner_middle = inners[2];
    w->mapViewButtonInner_large = inners[3];

    Node* click = Row(rows, "ClickAvatarRow", 120);
    w->clickAvatarCheckDetailContainer = click;
    w->clickAvatarCheckDetailChangerButton =
        Switch(click, SD::setting_window_string_click_avatar_check_detail);

    Node* backlog = Row(rows, "BacklogRow", 120);
    w->enterGame_Meet_TooManyEnemy_Probabily_Container = backlog;
    w->enterGame_Meet_TooManyEnemy_Probabily_ChangerButton = Switch(backlog, kBacklogText);
    return w;
}
