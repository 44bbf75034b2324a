/*
 * Sets out five small working samples, each in its own area of the page with a caption under it.
 * BuildGalleryKitSlots gives BuildSlot a rectangle and a builder function, and the builder places
 * its widgets relative to that area. Several widgets report through callbacks, which write into
 * labels held by Ref and tested before use, so a label that is gone is skipped. Two components run
 * by themselves: GalleryPressDemo works a button by sending it pointer events, and GalleryPopUps
 * sends up texts on a timer.
 */
#include "scene/gallery_kit_slots.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/input/pointer_event.h"
#include "kit/anim/pop_out_then_move_up_fade_out.h"
#include "kit/anim/scale_larger_and_smaller.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/base_button.h"
#include "kit/widgets/changer_button.h"
#include "kit/widgets/drag_panel.h"
#include "kit/widgets/joystick_controller.h"
#include "kit/widgets/joystick_panel.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/range_bar.h"
#include "scene/gallery_kit_style.h"

using engine::Ref;
using engine::Vec2;
using namespace gallery_kit;

namespace {

// ---------------------------------------------------------------- the joystick

// The compass word of a direction (y up is north), or "静止" for none.
std::string DirectionText(Vec2 d) {
    if (d.x == 0 && d.y == 0) return "方向：静止";
    // Listed from east anticlockwise in eighths of a turn, the order the sector number needs.
    static const char* const kWinds[] = {"东", "东北", "北", "西北", "西", "西南", "南", "东南"};
    float turns = std::atan2(d.y, d.x) / (2 * 3.14159265f);
    // Rounding centres each word on its direction, and & 7 wraps negative eighths round. For (0.6,
    // -0.8) the angle is about -0.15 turns or -1.18 eighths, which rounds to -1 and wraps to 7,
    // southeast; -4 and 4 both give west.
    int sector = static_cast<int>(std::lround(turns * 8)) & 7;
    return fmt::format("方向：{} ({:.2f}, {:.2f})", kWinds[sector], d.x, d.y);
}

void BuildJoystickSlot(Node* slot) {
    // The whole slot is the drag area; the joystick shows where a drag begins.
    Node* panel = Stretch(slot, "Panel");
    AddShape(panel, Image::Shape::Rectangle, WithAlpha(kInkWash, 0.08f), true);
    Node* ghost = Centred(panel, "Hint", {0, 20}, 200, 200);
    AddImage(ghost, "ui/joystick_base", WithAlpha(Color::white(), 0.3f));
    AddText(Centred(ghost, "Text", {0, 0}, 200, 40), "拖动", 30, WithAlpha(kInkWash, 0.8f));
    Text* label = AddText(Place(slot, "Direction", 0, 6, 460, 40), DirectionText({}), 26, kInk);

    auto* drag = panel->AddComponent<MDragPanel>();
    auto* joystickPanel = panel->AddComponent<JoystickPanel>();
    // Anchored at the panel's pivot: the panel's local points are the joystick's positions.
    Node* stick = Centred(panel, "Joystick", {0, 0}, 200, 200);
    AddImage(stick, "ui/joystick_base");
    Node* knob = Centred(stick, "Knob", {0, 0}, 100, 100);
    AddImage(knob, "ui/joystick_knob");
    auto* joystick = stick->AddComponentWith<JoystickController>([&](JoystickController& j) {
        j.joystickSize = {200, 200};
        j.centerIcon = knob;
    });
    stick->SetActive(false);
    joystickPanel->joystick = joystick;

    Ref<Text> shown(label);
    joystick->SetCenterMovedCallack([shown](Vec2 d) {
        if (shown) shown->text = DirectionText(d);
    });
    Ref<Node> hint(ghost);
    drag->RegisterBeginDragEvent([hint](Vec2) {
        if (hint) hint->SetActive(false);
    });
    drag->RegisterEndDragEvent([hint](Vec2) {
        if (hint) hint->SetActive(true);
    });
}

// ---------------------------------------------------------------- the buttons

// Holds its button down for part of every cycle, so the pressed tint can be seen at rest.
class GalleryPressDemo : public engine::Component {
    INKBLADE_COMPONENT(GalleryPressDemo)
  public:
    float period = 2.2f;
    float held = 1.6f;

  protected:
    void Update(float dt) override {
        auto* button = node()->GetComponent<BaseButton>();
        if (!button) return;
        // The clock wraps at the period and keeps the remainder: with a period of 2.2, a time of
        // 2.1 and a frame of 0.2 give 0.1, which is below 1.6 and starts the next press. A cycle
        // is 1.6 s down and 0.6 s up.
        time_ = std::fmod(time_ + dt, period);
        bool want = time_ < held;
        // Events go out just when the wanted state changes, so the button gets one down and one up
        // per cycle, not a down in every frame.
        if (want == down_) return;
        down_ = want;
        engine::PointerEventData e;
        // The press position and the current position are the same point, the node's own, so the
        // events describe a pointer that has not moved.
        e.position = e.pressPosition = Vec2(node()->position());
        if (down_)
            button->OnPointerDown(e);
        else
            button->OnPointerUp(e);
    }

  private:
    float time_ = 0;
    bool down_ = false;
};

// A seal with a pale character carved out, the character tinted with the seal.
template <class Button>
Button* Seal(Node* slot, const char* name, float x, const char* character, const char* caption) {
    Node* n = Place(slot, name, x, 44, 100, 100);
    Image* seal = AddImage(n, "ui/button_seal");
    seal->raycastTarget = true;
    Node* face = Centred(n, "Face", {0, 2}, 100, 100);
    AddSerif(face, character, 52, kPaper);
    AddText(Place(slot, std::string(name) + "Label", x, 4, 100, 34), caption, 24, kInkWash);
    auto* button = n->AddComponent<Button>();
    // The type given as Button has to offer combinedNodes, as BaseButton and MButton do here. The
    // face is listed in it so that it takes the seal's tint.
    button->combinedNodes.emplace_back(face);
    return button;
}

void BuildButtonsSlot(Node* slot) {
    // Left of the long-press tip, which shows above its button.
    Text* status = AddText(Place(slot, "Status", 0, 152, 340, 36), "", 24, kInk);
    Ref<Text> shown(status);
    struct Counts {
        int32_t clicks = 0, longPresses = 0;
    };
    // The counts outlive this function because the lambdas hold shares in them. All of them add to
    // the same two numbers, so the status line gives totals for the slot, not for one button.
    auto counts = std::make_shared<Counts>();
    auto show = [shown, counts] {
        if (shown)
            shown->text =
                fmt::format("点击 {} 次 · 长按 {} 次", counts->clicks, counts->longPresses);
    };
    show();

    auto* normal = Seal<BaseButton>(slot, "Normal", 0, "常", "常态");
    normal->bUseScaleAnim = true;
    normal->SetClickEvent([counts, show] {
        ++counts->clicks;
        show();
    });

    auto* pressed = Seal<BaseButton>(slot, "Pressed", 120, "按", "按下");
    pressed->bUseScaleAnim = true;
    pressed->pressScaleRatio = 0.92f;
    pressed->node()->AddComponent<GalleryPressDemo>();

    auto* disabled = Seal<BaseButton>(slot, "Disabled", 240, "禁", "禁用");
    disabled->SetClickEvent([counts, show] {
        ++counts->clicks;  // never: it is switched off
        show();
    });
    disabled->interactable(false);

    // Held for a second it fires its long press, shows its tip and swallows the click.
    auto* held = Seal<MButton>(slot, "LongPress", 360, "长", "长按");
    held->bEnableLongPress = true;
    held->longPressThreshold = 1;
    held->bLongPressCancelClick = true;
    held->bPressTipsShowedByLongPress = true;
    // The tip's centre is 84 above the button's centre, and it spans 350 to 470 across the slot.
    // The status line ends at 340, so the two do not touch.
    Node* tip = Centred(held->node(), "Tip", {0, 84}, 120, 44);
    AddImage(tip, "ui/button_ink")->preserveAspect = false;
    AddSerif(Centred(tip, "Text", {0, 2}, 120, 40), "长按!", 26, kVermilion);
    tip->SetActive(false);
    held->pressTips = tip;
    held->SetClickEvent([counts, show] {
        ++counts->clicks;
        show();
    });
    held->SetLongPressEvent([counts, show] {
        ++counts->longPresses;
        show();
    });
}

// ---------------------------------------------------------------- the switch

void BuildSwitchSlot(Node* slot) {
    Node* root = Centred(slot, "Changer", {0, 0}, 160, 64);
    AddShape(root, Image::Shape::Rectangle, Color::clear(), true);  // takes the taps
    auto* button = root->AddComponent<BaseButton>();
    Node* bar = Centred(root, "Bar", {0, 0}, 150, 56);
    AddImage(bar, "ui/health_bar")->preserveAspect = false;
    Node* knob = Centred(bar, "Knob", {0, 0}, 60, 60);
    AddImage(knob, "ui/joystick_knob");
    Text* label = AddSerif(Centred(knob, "Label", {0, 2}, 60, 50), "", 28, kPaper);
    button->targetGraphic = knob;

    // After its button, which it hears the clicks of.
    auto* changer = root->AddComponentWith<ChangerButton>([&](ChangerButton& c) {
        c.knob = knob;
        c.bar = bar;
        c.knobLabel = label;
        c.offColor = WithAlpha(kInkWash, 0.45f);
        c.onColor = kJade;
    });
    changer->Init(true, nullptr, "开", "关", false);
}

// ---------------------------------------------------------------- the range bar

void BuildRangeBarSlot(Node* slot) {
    Text* value = AddText(Place(slot, "Value", 0, 66, 260, 34), "", 26, kInk);
    Node* root = Centred(slot, "Range", {0, -12}, 220, 48);
    AddShape(root, Image::Shape::Rectangle, Color::clear(), true);  // takes the drags
    auto* button = root->AddComponent<MDragButton>();
    button->whenToPlayEffet = MDragButton::WhenToPlayEffet::None;
    Node* bar = Centred(root, "Bar", {0, 0}, 220, 22);
    AddImage(bar, "ui/health_track")->preserveAspect = false;
    Node* filled = Centred(root, "Filled", {0, 0}, 220, 22);
    Image* fill = AddImage(filled, "ui/health_bar", kIndigo);
    fill->preserveAspect = false;
    fill->type = Image::Type::Filled;
    Node* knob = Centred(root, "Knob", {0, 0}, 44, 44);
    AddImage(knob, "ui/joystick_knob");

    auto* range = root->AddComponentWith<RangeBar>([&](RangeBar& r) {
        r.bar = bar;
        r.filled = filled;
        r.knob = knob;
    });
    Ref<Text> shown(value);
    auto show = [shown](float percent) {
        // The value is a fraction, shown as a rounded percentage: 0.4 reads as 40%.
        if (shown) shown->text = fmt::format("墨色 {}%", std::lround(percent * 100));
    };
    range->SetOnChangeEvent(show);
    range->Percent(0.4f);
    // Writes the first label straight from the bar's value, so it is right without counting on the
    // setter to raise the change event.
    show(range->Percent());
}

// ---------------------------------------------------------------- the effects

// Sends up a pop-up text from its template every `period` seconds, cycling through the kinds
// the battle shows (a critical hit, money, a dodge, a heal); money pops add to the purse.
class GalleryPopUps : public engine::Component {
    INKBLADE_COMPONENT(GalleryPopUps)
  public:
    Ref<Node> popUpTemplate;
    Ref<Text> purse;
    float period = 1.2f;

  protected:
    // The first text goes up at the start instead of after one period.
    void Start() override { Spawn(); }
    void Update(float dt) override {
        time_ += dt;
        if (time_ < period) return;
        // Taking off the period rather than going back to zero keeps the overrun, so the pace
        // holds on average. At most one text goes up per update: after a 3 s stall 1.8 s remain,
        // and the next update spawns again.
        time_ -= period;
        Spawn();
    }

  private:
    struct Kind {
        const char* text;
        Color color;
        int32_t money;
    };
    void Spawn() {
        static const Kind kKinds[] = {{"暴击 456", Color::FromBytes(0xE0, 0x3C, 0x5A), 0},
                                      {"+28 两", kGold, 28},
                                      {"闪避", kIndigo, 0},
                                      {"+120", kJade, 0}};
        if (!popUpTemplate) return;
        const Kind& kind = kKinds[next_++ % std::size(kKinds)];
        // The clone goes under this component's node, which is also the template's parent, so the
        // template's position holds for it too.
        Node* pop = BaseNode::CloneNode(popUpTemplate.get(), node());
        // The counter has already moved on here: the first text takes kind 0 but sees next_ as 1
        // and is shifted by 30, while the second sees 2 and stays at the template's place.
        // Neighbouring texts so alternate between two columns.
        pop->anchoredPosition = popUpTemplate->anchoredPosition + Vec2{(next_ % 2) * 30.f, 0};
        Text* t = pop->GetComponent<Text>();
        t->text = kind.text;
        t->color = kind.color;
        auto* anim = pop->GetComponent<PopOutThenMoveUpFadeOut>();
        if (kind.money > 0) {
            // The purse grows when the animation calls back, not at the spawn. This component may
            // be gone by then, hence the Ref and its test. The callback is set before Play, so it
            // is in place when the animation starts.
            Ref<GalleryPopUps> self(this);
            int32_t money = kind.money;
            anim->callbackWhenPopOut = [self, money] {
                if (self) self->AddMoney(money);
            };
        }
        anim->Play();
    }
    void AddMoney(int32_t money) {
        money_ += money;
        if (purse) purse->text = fmt::format("{} 两", money_);
    }

    float time_ = 0;
    size_t next_ = 0;
    // Has to match the "1000 两" the purse label is built with; the first money text then brings it
    // to 1028.
    int32_t money_ = 1000;
};

void BuildEffectsSlot(Node* slot) {
    Node* popUp = Place(slot, "PopUp", 0, 20, 300, 80);
    Text* text = AddSerif(popUp, "", 60);
    text->outline = true;
    popUp->AddComponentWith<PopOutThenMoveUpFadeOut>([](PopOutThenMoveUpFadeOut& p) {
        p.originalScale = {0.3f, 0.3f, 1};
        p.stayDuration = 0.8f;
        p.moveOffset = {0, 50};
    });
    popUp->SetActive(false);

    // The money display pulses, as the battle's does.
    Node* coin = Place(slot, "Coin", 330, 40, 96, 96);
    AddImage(coin, "ui/money");
    coin->AddComponent<ScaleLargerAndSmaller>()->largestScale = 1.15f;
    Text* purse = AddText(Place(slot, "Purse", 300, 0, 160, 40), "1000 两", 26, kGold);

    auto* loop = slot->AddComponent<GalleryPopUps>();
    loop->popUpTemplate = popUp;
    loop->purse = purse;
}

void BuildSlot(Node* page, const char* name, const char* caption, engine::Rect r,
               void (*build)(Node*)) {
    // The builder works from the corner of its own area, so moving the rectangle moves the whole
    // sample. The caption starts 40 below the bottom edge, and that strip has to be left free.
    build(Place(page, name, r.x, r.y, r.width, r.height));
    Caption(page, r.x, r.y - 40, r.width, caption);
}

}  // namespace

void BuildGalleryKitSlots(Node* page) {
    // The slots fill the column from 580 to 1040, to the right of the list on the same page, whose
    // frame ends at 552. The switch and the range bar share a row: 580 + 190 = 770 leaves a gap of
    // 10 before 780.
    BuildSlot(page, "Joystick", "摇杆", {580, 1340, 460, 340}, BuildJoystickSlot);
    BuildSlot(page, "Buttons", "按钮 · 常态 按下 禁用 长按", {580, 1100, 460, 190},
              BuildButtonsSlot);
    BuildSlot(page, "Switch", "开关", {580, 920, 190, 100}, BuildSwitchSlot);
    BuildSlot(page, "RangeBar", "滑条", {780, 920, 260, 100}, BuildRangeBarSlot);
    BuildSlot(page, "Effects", "飘字与脉动", {580, 720, 460, 140}, BuildEffectsSlot);
}
