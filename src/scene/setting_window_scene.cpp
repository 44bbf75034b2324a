// The setting window: rows stacked by an arranger, three switches and the four zoom buttons,
// then the player's own rows (steppers, switches and a three-way text size).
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
// The row's edges lie at x -390 and 390 from its centre, 60 inside the 900 wide frame. The offsets
// in the helpers below are worked out for this width.
constexpr float kRowWidth = 780;
constexpr float kRowHeight = 92;
// Sized to hold all the rows, so adding a row means raising it; the sum stands where the rows'
// container is made.
constexpr float kFrameHeight = 1660;
// The backlog row has no text among the game's strings; this one says what it keeps.
const char* const kBacklogText = "敌潮延续至下一局";

// Each row is made at the top of the container; the arranger moves the rows apart, and without it
// they would lie on one another. The dividing line keeps just inside the bottom edge: in a row 92
// high it is centred at -44, with the edge at -46.
Node* Row(Node* arranger, const char* name, float height) {
    Node* row = TopAnchored(arranger, name, 0, {kRowWidth, height});
    Flat(Centred(row, "Rule", {0, -height / 2 + 2}, {kRowWidth, 2}), WithAlpha(kInkWash, 0.35f));
    return row;
}

// Takes the centre, not the left edge, so position and width must change together. The callers'
// pairs -110 and 560, -165 and 450, -250 and 280 all put the left edge at -390, the row's own.
void RowLabel(Node* row, const std::string& text, float centreX, float width) {
    Text(row, "Label", {centreX, 0}, {width, kRowHeight}, 40, Align::Left, text)->font =
        engine::Text::Font::Serif;
}

// Makes the label and an on/off switch, and returns the component that drives it. The switch gets
// its colours and words but no state, so its owner has to set it on or off.
ChangerButton* Switch(Node* row, const std::string& text) {
    RowLabel(row, text, -110, 560);
    Node* s = Centred(row, "Switch", {290, 0}, {170, 76});
    // The bar and knob pictures take no pointers, so this clear image is what makes the whole 170
    // by 76 area tappable.
    Flat(s, engine::Color::clear(), true);
    s->AddComponent<MButton>();
    Node* bar = Stretch(s, "Bar");
    Picture(bar, "ui/panel", true);
    // Built in the middle of the bar: 76 wide in 170, it has 47 free on either side.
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
// The label, then a step down, the value and a step up at the right end.
SettingStepper Stepper(Node* row, const std::string& text) {
    // The label ends at 60 and the down button starts at 95; the up button ends at 390, flush with
    // the row's edge. The value label starts empty, and the three widgets go back together for the
    // window to fill and watch.
    RowLabel(row, text, -165, 450);
    SettingStepper s;
    s.down = InkButton(row, "Down", {140, 0}, {90, 76}, "－", 44);
    s.value = Label(Centred(row, "Value", {245, 0}, {120, 76}), "", 38, kInk, false, true);
    s.up = InkButton(row, "Up", {345, 0}, {90, 76}, "＋", 44);
    return s;
}

Node* PlayerRow(Node* rows, const char* name) {
    return Row(rows, name, kRowHeight);
}
}  // namespace

// Each row is stored in the window beside its control, so the window can handle a whole row, label
// included. The rows are created in the order they are meant to be stacked, so moving a block here
// moves its row.
SettingWindow* BuildSettingWindow(Node* parent) {
    Node* n = WindowNode(parent, "SettingWindow");
    auto* w = n->AddComponent<SettingWindow>();
    w->maskButton = Mask(n, 0.42f);
    Node* frame = Frame(n, {0, 0}, {900, kFrameHeight});
    Title(frame, "设置", {0, kFrameHeight / 2 - 110}, 500);
    w->closeButton =
        InkButton(frame, "CloseButton", {320, kFrameHeight / 2 - 80}, {170, 80}, "关闭", 36);

    // Leaves 180 above for the title and 80 below, which makes 1400. Twelve rows of 92, the zoom
    // row of 180 and twelve gaps of 8 come to 1380, so another row would not fit without a taller
    // frame.
    Node* rows = TopAnchored(frame, "Rows", -180, {kRowWidth, kFrameHeight - 260});
    w->settingItemArranger = rows->AddComponentWith<NodeArranger>([](NodeArranger& a) {
        a.arrangeAxis = NodeArranger::Arrange_Axis::Vertical;
        a.bUseHeadElement = false;
        a.startPosition = {0, 0};
        a.nodeGapSize = {0, 8};
    });

    Node* adaptive = Row(rows, "AdaptiveRow", kRowHeight);
    w->mapViewAdaptiveToggleContainer = adaptive;
    w->mapViewAdaptiveChangerButton = Switch(adaptive, SD::setting_window_string_view_adaptive);

    // Nearly twice the usual height, because the label stands above the buttons: its box ends at
    // 15 and the buttons reach up to 4.
    Node* zoom = Row(rows, "ZoomRow", 180);
    w->mapViewButtonContainer = zoom;
    Text(zoom, "Label", {0, 50}, {kRowWidth, 70}, 40, Align::Left,
         SD::setting_window_string_view_choice)
        ->font = engine::Text::Font::Serif;
    const char* words[] = {"极远", "远", "中", "近"};
    MButton* buttons[4];
    engine::Image* inners[4];
    // Buttons at x -291, -97, 97 and 291, each 176 wide with gaps of 18, end at 379, inside the
    // row's edge at 390.
    for (int i = 0; i < 4; ++i) {
        Node* b = Centred(zoom, std::string("Zoom") + std::to_string(i),
                          {-291.f + 194.f * float(i), -40}, {176, 88});
        Flat(b, engine::Color::clear(), true);
        buttons[i] = b->AddComponent<MButton>();
        buttons[i]->bUseScaleAnim = true;
        buttons[i]->pressScaleRatio = 0.94f;
        // The seal is a picture of its own apart from the tap area, so it can be hidden to show
        // which zoom is chosen while the button still takes taps.
        inners[i] = Picture(Stretch(b, "Inner"), "ui/button_seal", true);
        Label(Stretch(b, "Word"), words[i], 40, kPaper, true, true);
    }
    // Index order runs from the farthest view to the nearest, the same as the words above; buttons
    // and seals must keep to it together.
    w->mapViewButton_superSmall = buttons[0];
    w->mapViewButton_small = buttons[1];
    w->mapViewButton_middle = buttons[2];
    w->mapViewButton_large = buttons[3];
    w->mapViewButtonInner_superSmall = inners[0];
    w->mapViewButtonInner_small = inners[1];
    w->mapViewButtonInner_middle = inners[2];
    w->mapViewButtonInner_large = inners[3];

    Node* click = Row(rows, "ClickAvatarRow", kRowHeight);
    w->clickAvatarCheckDetailContainer = click;
    w->clickAvatarCheckDetailChangerButton =
        Switch(click, SD::setting_window_string_click_avatar_check_detail);

    Node* backlog = Row(rows, "BacklogRow", kRowHeight);
    w->enterGame_Meet_TooManyEnemy_Probabily_Container = backlog;
    w->enterGame_Meet_TooManyEnemy_Probabily_ChangerButton = Switch(backlog, kBacklogText);

    Node* music = PlayerRow(rows, "MusicVolumeRow");
    w->musicVolumeContainer = music;
    w->musicVolumeStepper = Stepper(music, "音乐音量");
    Node* effects = PlayerRow(rows, "EffectsVolumeRow");
    w->effectsVolumeContainer = effects;
    w->effectsVolumeStepper = Stepper(effects, "音效音量");
    Node* mute = PlayerRow(rows, "MuteRow");
    w->muteContainer = mute;
    w->muteChangerButton = Switch(mute, "静音");
    Node* motion = PlayerRow(rows, "ReduceMotionRow");
    w->reduceMotionContainer = motion;
    w->reduceMotionChangerButton = Switch(motion, "减少动态效果");

    Node* textSize = PlayerRow(rows, "TextSizeRow");
    w->textSizeContainer = textSize;
    // Narrower than the other labels, ending at -110, to leave room for three buttons, the first
    // of which starts at -23.
    RowLabel(textSize, "文字大小", -250, 280);
    const char* sizes[] = {"标准", "大", "特大"};
    // Buttons at x 40, 175 and 310, 126 wide with gaps of 9. The index is all that ties a button
    // to its size, so the words, the buttons and their seals must stay in one order.
    for (int i = 0; i < 3; ++i) {
        Node* b = Centred(textSize, std::string("TextSize") + std::to_string(i),
                          {40.f + 135.f * float(i), 0}, {126, 76});
        Flat(b, engine::Color::clear(), true);
        w->textSizeButtons[i] = b->AddComponent<MButton>();
        w->textSizeButtons[i]->bUseScaleAnim = true;
        w->textSizeButtons[i]->pressScaleRatio = 0.94f;
        w->textSizeButtonInners[i] = Picture(Stretch(b, "Inner"), "ui/button_seal", true);
        Label(Stretch(b, "Word"), sizes[i], 36, kPaper, true, true);
    }

    Node* colourSafe = PlayerRow(rows, "ColourSafeRow");
    w->colourSafeContainer = colourSafe;
    w->colourSafeChangerButton = Switch(colourSafe, "色弱友好提示");
    Node* fps = PlayerRow(rows, "ShowFpsRow");
    w->showFpsContainer = fps;
    w->showFpsChangerButton = Switch(fps, "显示帧率");
    Node* deadZone = PlayerRow(rows, "JoystickDeadZoneRow");
    w->joystickDeadZoneContainer = deadZone;
    w->joystickDeadZoneStepper = Stepper(deadZone, "摇杆死区");
    Node* floating = PlayerRow(rows, "JoystickFloatingRow");
    w->joystickFloatingContainer = floating;
    w->joystickFloatingChangerButton = Switch(floating, "摇杆跟随手指");
    return w;
}
