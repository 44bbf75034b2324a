/*
 * Spawns the battle's floating texts: damage and name pop-ups, money gains, buff labels and the
 * final result. Each call goes through Place, which clones a template into the container,
 * positions it and fits it to the player's settings; SetLabel then fills in the words, and last an
 * animation or timer is started. The templates themselves are not altered. A missing template or
 * container yields a log line and a null result, so callers must be ready for null.
 */
#include "shell/game_animation_controller.h"

#include <cmath>

#include "data/color_style.h"
#include "data/player_settings.h"
#include "data/string_definition.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "kit/anim/pop_out_scale_and_fade.h"
#include "kit/anim/timers.h"

namespace {
constexpr engine::Color kInkRim = engine::Color::FromBytes(0x1F, 0x1B, 0x16, 0xD0);
constexpr engine::Color kPaperRim = engine::Color::FromBytes(0xEF, 0xE8, 0xD8);

void SetLabel(engine::Node* n, const std::string& text, const engine::Color* color) {
    auto* label = n->GetComponentInChildren<engine::Text>(true);
    if (!label) {
        BaseNode::Log("GameAnimationController: the pop-up '" + n->name() + "' has no text");
        return;
    }
    label->text = text;
    // A null colour keeps the template's own text colour and rim; the money pop-up relies on this.
    if (!color) return;
    label->color = *color;
    // Pale words (the white of a dodge) take an ink rim, so they read on the paper ground too.
    if (label->outline) {
        // Weighted brightness from 0 to 1, with green counting most. White gives 1.0 and takes the
        // ink rim; a grey of 0.4 gives 0.4 and takes the paper rim.
        float luma = 0.2126f * color->r + 0.7152f * color->g + 0.0722f * color->b;
        label->outlineColor = luma > 0.6f ? kInkRim : kPaperRim;
    }
}
// The player's text size and motion on a fresh pop-up: the text grows by the one text scale
// (a few fixed sizes), and with reduced motion it pops quicker, rises less and goes sooner.
void FitToPlayer(engine::Node* copy) {
    // A copy outside any scene falls back to the current settings.
    engine::Scene* scene = copy->scene();
    const PlayerSettings& s = scene ? PlayerSettings::Of(*scene) : PlayerSettings::Current();
    // Sizes are rounded to whole numbers: 26 at a scale of 1.2 is 31.2 and becomes 31. At a scale
    // of exactly 1 the template's size is left unrounded.
    if (const float k = s.TextScale(); k != 1.f)
        for (auto* label : copy->GetComponentsInChildren<engine::Text>(true))
            label->fontSize = std::round(label->fontSize * k);
    if (!s.bReduceMotion) return;
    // Only this animation on the copy's own root is shortened; copies without it, such as those
    // driven by PopOutScaleAndFade, keep their timing.
    if (auto* anim = copy->GetComponent<PopOutThenMoveUpFadeOut>()) {
        anim->popOutDuration *= 0.5f;
        anim->stayDuration *= 0.5f;
        anim->moveAndFadeDuration *= 0.5f;
        anim->moveOffset = anim->moveOffset * 0.5f;
    }
}
}  // namespace

// The one place where templates are cloned, so the checks and the player's settings apply to every
// kind of pop-up. `what` serves only to name the kind in the log.
engine::Node* GameAnimationController::Place(const Node* templateNode, engine::Vec2 position,
                                             Node* container, const char* what) {
    if (!templateNode || !container) {
        Log(std::string("GameAnimationController: no template or container for ") + what);
        return nullptr;
    }
    Node* copy = CloneNode(templateNode, container);
    copy->anchoredPosition = position;
    // Runs on the copy before any caller starts its animation, so the changed durations are in
    // place when Play is called.
    FitToPlayer(copy);
    return copy;
}

// Returns the animation without starting it, so that callers can still change its timing or font
// size and then call Play themselves. Null means no copy was made or the template lacks this
// animation.
PopOutThenMoveUpFadeOut* GameAnimationController::GeneratePopText(const std::string& text,
                                                                  const engine::Color& color,
                                                                  engine::Vec2 position,
                                                                  Node* container) {
    Node* copy =
        Place(popTextAnim ? popTextAnim->node() : nullptr, position, container, "the pop-up text");
    if (!copy) return nullptr;
    SetLabel(copy, text, &color);
    return copy->GetComponent<PopOutThenMoveUpFadeOut>();
}

// Scales a size but never returns an unusable product: 40 at a rate of 1.5 is 60, while a rate of
// 0, a negative one or NaN gives back the placed 40.
float GameAnimationController::PopFontSize(float placedSize, float rate) const {
    const float size = placedSize * rate;
    return std::isfinite(size) && size > 0 ? size : placedSize;
}

MText* GameAnimationController::PlayAnim_PopText(const std::string& text,
                                                 const engine::Color& color, engine::Vec2 position,
                                                 Node* container) {
    return PlayAnim_PopText(text, color, position, container, 1);
}

MText* GameAnimationController::PlayAnim_PopText(const std::string& text,
                                                 const engine::Color& color, engine::Vec2 position,
                                                 Node* container, float sizeRate) {
    PopOutThenMoveUpFadeOut* anim = GeneratePopText(text, color, position, container);
    if (!anim) return nullptr;
    MText* label = anim->node()->GetComponentInChildren<MText>(true);
    // Applied on top of the player's text scale: a template size of 40 at a text scale of 1.2 is
    // already 48 here, and a rate of 1.5 makes it 72.
    if (label) label->fontSize = PopFontSize(label->fontSize, sizeRate);
    anim->Play();
    return label;
}

// Puts both names in one label, the main name large and underlined, the sub name smaller on the
// next line. The sizes are fixed in the markup, and an empty sub name still leaves its line.
std::string GameAnimationController::PlaceNameText(const std::string& mainName,
                                                   const std::string& subName) {
    return "<size=120><u>" + mainName + "</u></size>\r\n<size=80>" + subName + "</size>";
}

// Compares the label's words with the shared buff strings, so a caller must pass those very
// strings to get a badge. Other text gives null, and the label keeps the template's image. The
// result points to a literal and needs no freeing.
const char* GameAnimationController::BuffIconSprite(const std::string& text) {
    if (text == StringDefinition::buff_string_slowDown) return "icon/buff_slow";
    if (text == StringDefinition::buff_string_poison) return "icon/buff_poison";
    if (text == StringDefinition::buff_string_bleed) return "icon/buff_bleed";
    if (text == StringDefinition::buff_string_blind) return "icon/buff_blind";
    return nullptr;
}

void GameAnimationController::Banner(const std::string& mainName, const std::string& subName,
                                     const engine::Color& color, Node* container) {
    PopOutThenMoveUpFadeOut* anim =
        GeneratePopText(PlaceNameText(mainName, subName), color, placeName_position, container);
    if (!anim) return;
    // Replaces the delay and stay the template came with, and has to happen before Play. Place
    // names and boss names share these timings and differ only in colour.
    anim->delayDuration = placeName_delay;
    anim->stayDuration = placeName_stay;
    anim->Play();
}

void GameAnimationController::PopText_PlaceName(const std::string& mainName,
                                                const std::string& subName, Node* container) {
    Banner(mainName, subName, ColorStyle::gray_51, container);
}

void GameAnimationController::PopText_BossName(const std::string& mainName,
                                               const std::string& subName, Node* container) {
    Banner(mainName, subName, ColorStyle::red_dark, container);
}

engine::Node* GameAnimationController::PlayAnim_PopText_With_MoneyIcon(const std::string& text,
                                                                       engine::Vec2 position,
                                                                       Node* container) {
    Node* copy = Place(popTextAnim_withMoneyIcon ? popTextAnim_withMoneyIcon->node() : nullptr,
                       position, container, "the money pop-up");
    if (!copy) return nullptr;
    SetLabel(copy, text, nullptr);
    if (auto* label = copy->GetComponentInChildren<engine::Text>(true))
        label->fontSize = PopFontSize(label->fontSize, 1);
    if (auto* anim = copy->GetComponent<PopOutThenMoveUpFadeOut>()) anim->Play();
    return copy;
}

engine::Node* GameAnimationController::PlayAnim_BuffTextAnim(const std::string& text,
                                                             const engine::Color& color,
                                                             engine::Vec2 position, Node* container,
                                                             float destroyAfterTime) {
    Node* copy = Place(buffTextAnim.get(), position, container, "the buff label");
    if (!copy) return nullptr;
    SetLabel(copy, text, &color);
    if (const char* sprite = BuffIconSprite(text)) {
        if (auto* image = copy->GetComponent<engine::Image>()) {
            // The badges are painted in their own colours.
            image->sprite = sprite;
            // White leaves the sprite's colours untinted, while the template's alpha is kept, so a
            // half-transparent badge stays half transparent.
            image->color = engine::Color(1, 1, 1, image->color.a);
        }
    }
    // A timer already on the template is reused; otherwise one is added, so each label has
    // something to end it after `destroyAfterTime`.
    auto* timer = copy->GetComponent<DestroyTimer>();
    if (!timer) timer = copy->AddComponent<DestroyTimer>();
    timer->Play(destroyAfterTime, nullptr);
    return copy;
}

// Shows the result words and sees that `callback` is not lost: it goes to the animation if there
// is one, and is called at once if the copy or its animation is missing. A caller may therefore
// have its callback run before this function returns.
engine::Node* GameAnimationController::PlayAnim_ResultTextAnim(const std::string& text,
                                                               const engine::Color& color,
                                                               engine::Vec2 position,
                                                               Node* container,
                                                               std::function<void()> callback) {
    Node* copy = Place(resultTextAnim.get(), position, container, "the result text");
    if (!copy) {
        // The end-of-game window must still open.
        if (callback) callback();
        return nullptr;
    }
    SetLabel(copy, text, &color);
    if (auto* anim = copy->GetComponent<PopOutScaleAndFade>())
        anim->Play(std::move(callback));
    else if (callback)
        callback();
    return copy;
}

engine::Node* GameAnimationController::PlayAnim_ResultTextAnim_Win(Node* container,
                                                                   std::function<void()> callback) {
    // This gold has a brightness of about 0.57, under the 0.6 limit in SetLabel, so an outlined
    // label gets the paper rim.
    return PlayAnim_ResultTextAnim(StringDefinition::result_string_win,
                                   engine::Color(0.7647059f, 0.5686275f, 0, 1), result_position,
                                   container, std::move(callback));
}

engine::Node* GameAnimationController::PlayAnim_ResultTextAnim_Fail(
    Node* container, std::function<void()> callback) {
    // Shares position and callback handling with the win text; only the words and the grey differ.
    return PlayAnim_ResultTextAnim(StringDefinition::result_string_fail,
                                   engine::Color(0.4f, 0.4f, 0.4f, 1), result_position, container,
                                   std::move(callback));
}
