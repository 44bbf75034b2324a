// The window controller with the battle's windows, the templates of the transient dialogs and
// of the pop-up texts, and their containers.
#include "kit/anim/anim_scale.h"
#include "kit/anim/fade_in_and_out.h"
#include "kit/anim/pop_out_scale_and_fade.h"
#include "kit/anim/pop_out_then_move_up_fade_out.h"
#include "kit/anim/timers.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/m_text.h"
#include "kit/widgets/tap_guard.h"
#include "scene/shell_builders.h"
#include "scene/shell_parts.h"
#include "scene/window_scenes.h"
#include "shell/game_animation_controller.h"
#include "windows/confirm_window.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/message_window.h"
#include "windows/role_window.h"
#include "windows/setting_window.h"
#include "windows/shop_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

using engine::Node;
using engine::Vec2;
using namespace shell_parts;

namespace {
constexpr auto kUI = BaseAnimation::Anim_Speed_Group::UI;
constexpr engine::Color kGold = engine::Color::FromBytes(0xA8, 0x79, 0x2A);

MText* ButtonLabel(MButton* button) {
    return button->node()->GetComponentInChildren<MText>(true);
}

Node* ConfirmTemplate(Node* templates) {
    Node* t = Stretch(templates, "ConfirmWindow");
    // A wash over the screen that also keeps taps off the battle beneath.
    Flat(t, WithAlpha(kInk, 0.42f), true);
    t->AddComponent<TapGuard>();
    Node* frame = Centred(t, "WindowFrame", {0, 60}, {880, 620});
    Picture(frame, "ui/window_frame", true)->raycastTarget = true;
    frame->AddComponentWith<ScaleElastic>([](ScaleElastic& s) {
        s.start = {0, 0, 1};
        s.end = {1, 1, 1};
        s.duration = 0.32f;
        s.elasticMode = AnimParams::Elastic_Mode::End;
        s.ratio = 0.08f;
        s.animSpeedGroup = kUI;
    });
    MText* content =
        Label(Centred(frame, "Content", {0, 80}, {720, 280}), "", 40, kInk, false, false);
    content->lineSpacing = 1.25f;
    MButton* cancel = InkButton(frame, "CancelButton", {-180, -175}, {250, 104}, "", 46);
    MButton* confirm = SealButton(frame, "ConfirmButton", {180, -175}, {250, 104}, "", 46);
    t->AddComponentWith<ConfirmWindow>([&](ConfirmWindow& w) {
        w.windowFrame = frame;
        w.contentLabel = content;
        w.confirmButton = confirm;
        w.cancelButton = cancel;
        w.confirmLabel = ButtonLabel(confirm);
        w.cancelLabel = ButtonLabel(cancel);
    });
    return t;
}

MessageWindow* MessageTemplate(Node* templates) {
    Node* t = Centred(templates, "MessageWindow", {0, 0}, {900, 120});
    Picture(t, "ui/panel", true);
    Node* text = Stretch(t, "Text");
    text->sizeDelta = {-80, 0};
    MText* label = Label(text, "", 38, kInk, true, false);
    t->AddComponentWith<FadeInAndOut>([](FadeInAndOut& f) {
        f.SetFadeDuration(0, 0.25f, 1.6f, 0.5f, 0);
        f.bRunAwake = true;
        f.bJustPlayOnce = true;
        f.bFadeInFirst = true;
        f.bDestoryWhenFinished = true;
        f.animSpeedGroup = kUI;
    });
    return t->AddComponentWith<MessageWindow>([&](MessageWindow& m) {
        m.minWindowHeight = 120;
        m.contentLabel = label;
    });
}

MText* PopLabel(Node* n, float size, engine::Color color) {
    MText* label = Label(n, "", size, color, true, true);
    label->outline = true;
    label->wrap = false;
    // The pop-up's own node pops it out and in.
    label->pictureScaleLevels = 1;
    return label;
}
}  // namespace

WindowController* BuildWindows(Node* parent) {
    Node* n = Stretch(parent, "WindowController");
    auto* windows = n->AddComponent<WindowController>();
    Node* templates = Stretch(n, "Templates");
    templates->SetActive(false);
    // The modal windows first: dialogs and messages stand over them.
    windows->roleWindow = BuildRoleWindow(n, templates);
    windows->shopWindow = BuildShopWindow(n, templates);
    windows->settingWindow = BuildSettingWindow(n);
    windows->specialEventWindow = BuildSpecialEventWindow(n);
    windows->levelReduceTeachingWindow = BuildLevelReduceTeachingWindow(n);
    windows->tempWindowContainer = Stretch(n, "TempWindowContainer");
    windows->tempMessageContainer = Stretch(n, "TempMessageContainer");
    windows->confirmWindowTemplate = ConfirmTemplate(templates);
    windows->messageWindowTemplate = MessageTemplate(templates);
    return windows;
}

GameAnimationController* BuildPopUps(Node* parent) {
    Node* n = parent->CreateChild("GameAnimationController");
    auto* pops = n->AddComponent<GameAnimationController>();
    Node* templates = n->CreateChild("Templates");
    templates->SetActive(false);

    // Wide and tall enough for the two-line place banner; numbers use the same.
    Node* pop = Centred(templates, "PopText", {0, 0}, {1000, 320});
    PopLabel(pop, 56, kInk);
    pops->popTextAnim = pop->AddComponent<PopOutThenMoveUpFadeOut>();

    // The coin clear of the figures, which grow to the right.
    Node* money = Centred(templates, "PopText_Money", {0, 0}, {300, 80});
    Picture(Centred(money, "Icon", {-92, 0}, {58, 58}), "ui/money");
    Node* amount = Centred(money, "Text", {40, 0}, {200, 80});
    MText* amountLabel = PopLabel(amount, 52, kGold);
    amountLabel->alignment = engine::Text::Alignment::Left;
    amountLabel->pictureScaleLevels = 2;  // the pop-up around it pops out
    pops->popTextAnim_withMoneyIcon = money->AddComponent<PopOutThenMoveUpFadeOut>();

    // A small paper badge with the buff's word on it; the service picks the badge by the word.
    // The badge is the node's own picture, so the row's fades read and set its alpha.
    Node* buff = Centred(templates, "BuffText", {0, 0}, {52, 52});
    engine::Image* badge = Flat(buff, kPaper);
    badge->shape = engine::Image::Shape::Ellipse;
    badge->preserveAspect = true;
    Node* word = Stretch(buff, "Text");
    word->anchoredPosition = {0, 2};  // the face sits a little low in its box
    Label(word, "", 32, kInk, true, true)->wrap = false;
    buff->AddComponent<DestroyTimer>();
    // The role's buff row fades its badges in one after another; they then stay until removed.
    buff->AddComponentWith<FadeInAndOut>([](FadeInAndOut& f) {
        f.SetFadeDuration(0, 0.25f, 1e6f, 0.2f, 0);
        f.bRunAwake = false;
        f.bJustPlayOnce = true;
        f.bFadeInFirst = true;
    });
    pops->buffTextAnim = buff;

    Node* result = Centred(templates, "ResultText", {0, 0}, {900, 500});
    PopLabel(result, 160, kInk);
    result->AddComponentWith<PopOutScaleAndFade>([](PopOutScaleAndFade& p) {
        p.startScale = {0.6f, 0.6f, 1};
        p.bUseFixedStartScale = true;
        p.targetScale = {1, 1, 1};
        p.scaleDuration = 0.6f;
        p.delayTime_FadeOut = 1.2f;
        p.fadeDuration = 0.4f;
    });
    pops->resultTextAnim = result;
    return pops;
}
