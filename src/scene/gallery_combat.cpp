/*
 * Lays out a page of combat art and keeps its moving parts on show. BuildGalleryCombat paints the
 * paper and title, gets one pop-up controller from BuildPopUps and hands it to the map patch and
 * the banners. Each animated part gives a lambda to Repeat, which hangs a GalleryRepeat on a node;
 * its Update counts down and calls the lambda again and again. The lambdas spawn fresh pop-ups or
 * restart the melt, and hold plain pointers to nodes of the same page.
 */
#include "scene/gallery_combat.h"

#include <functional>
#include <string>
#include <vector>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "kit/anim/pop_out_scale_and_fade.h"
#include "kit/anim/pop_out_then_move_up_fade_out.h"
#include "kit/widgets/m_text.h"
#include "scene/gallery_kit_style.h"
#include "scene/shell_builders.h"
#include "shell/game_animation_controller.h"
#include "kit/anim/melt_shader_controller.h"

using engine::Vec2;
using namespace gallery_kit;

namespace {

// Runs `spawn` at once and then every `period` seconds, so the pop-ups that remove themselves
// are always on show.
class GalleryRepeat : public engine::Component {
    INKBLADE_COMPONENT(GalleryRepeat)
  public:
    std::function<void()> spawn;
    float period = 2.4f;

  protected:
    // The wait starts at zero, so the first update spawns at once. With a period of 2.4 and frames
    // of 0.1 the next spawn comes about 24 frames later.
    void Update(float dt) override {
        if ((wait_ -= dt) > 0) return;
        // Starting again from the full period drops whatever the frame overran, so one update
        // spawns at most once and a long stall is not caught up.
        wait_ = period;
        if (spawn) spawn();
    }

  private:
    float wait_ = 0;
};

// The set-up lambda holds period and spawn by reference and moves spawn into the component, so it
// relies on AddComponentWith calling it before this function returns.
void Repeat(Node* n, float period, std::function<void()> spawn) {
    n->AddComponentWith<GalleryRepeat>([&](GalleryRepeat& r) {
        r.period = period;
        r.spawn = std::move(spawn);
    });
}

// A role on the map: its portrait in its ring.
Node* Role(Node* map, const char* avatar, const char* ring, Color ringColor, Vec2 at) {
    // The portrait is 120 wide and the ring 136, so the ring stands out by 8 on every side. The
    // hero's own pop-ups are placed from the anchoredPosition of the node returned here.
    Node* role = Centred(map, avatar, at, 120, 120);
    AddImage(role, avatar);
    AddImage(Centred(role, "Frame", {0, 0}, 136, 136), ring, ringColor);
    return role;
}

// One combat text to spawn. The size is a factor on the font size the pop-up comes with, so 1
// leaves the text as it is.
struct Pop {
    std::string text;
    Color color;
    Vec2 at;  // in the map patch, from its centre
    float size;
};

std::string Prefixed(const std::string& word, int n) {
    return word + "-" + std::to_string(n);
}

// Every combat text, spread out so each can be read (in a fight they gather at the roles' top
// right corner), with the size factor the roles give it.
std::vector<Pop> CombatTexts() {
    // The x of the three roles, from the centre of the map patch. They repeat the positions
    // BuildMapPatch gives to Role, so moving a role means changing both places.
    const float hero = -347, elite = 0, boss = 347;
    return {
        {"+88", ColorStyle::green_dark, {hero - 70, 100}, 1},
        {"-456", ColorStyle::red_rose, {elite, 225}, 1.5f},
        {"-128", ColorStyle::red_dark, {elite - 95, 120}, 1},
        {StringDefinition::attack_effect_string_beat_off,
         ColorStyle::attackEffect_text_beatOff.ToColor(),
         {elite + 100, 120},
         0.8f},
        {Prefixed(StringDefinition::damage_prefix_string_extraAttack, 64),
         ColorStyle::damage_text_extraAttack.ToColor(),
         {elite, 30},
         0.9f},
        {Prefixed(StringDefinition::damage_prefix_string_poison, 30),
         ColorStyle::damage_text_poison.ToColor(),
         {boss, 225},
         1.2f},
        {Prefixed(StringDefinition::damage_prefix_string_bleed, 25),
         ColorStyle::damage_text_bleed.ToColor(),
         {boss, 135},
         1.2f},
        {StringDefinition::under_attack_effect_string_dodge,
         ColorStyle::white,
         {boss - 85, 45},
         0.9f},
        {StringDefinition::attack_effect_string_poison,
         ColorStyle::attackEffect_text_poison.ToColor(),
         {boss + 85, 45},
         0.8f},
        {StringDefinition::attack_effect_string_bleed,
         ColorStyle::attackEffect_text_bleed.ToColor(),
         {boss - 85, -40},
         0.8f},
        {StringDefinition::attack_effect_string_blind,
         ColorStyle::attackEffect_text_blind.ToColor(),
         {boss + 85, -40},
         0.8f},
    };
}

void BuildMapPatch(Node* page, GameAnimationController* pops) {
    Node* map = Place(page, "MapPatch", 20, 1150, 1040, 620);
    AddImage(Stretch(map, "Ground"), "ui/paper")->preserveAspect = false;
    // Ink on the ground: a rock, bamboo, a pine and a band of wash, to read the numbers over.
    AddImage(Place(map, "Rock", 560, 0, 340, 240), "scenery/rock_3");
    AddImage(Place(map, "Bamboo", 880, 300, 180, 300), "scenery/bamboo_2");
    AddImage(Place(map, "Pine", -20, 330, 240, 280), "scenery/pine_2");
    AddShape(Place(map, "Wash", 0, 380, 1040, 110), Image::Shape::Rectangle,
             WithAlpha(kInkWash, 0.55f));

    Node* hero = Role(map, "avatar/hero_male", "frame/ring", kJade, {-347, -150});
    Role(map, "avatar/贼", "frame/ring_elite", kVermilion, {0, -150});
    Role(map, "avatar/匪", "frame/ring_boss", kVermilion, {347, -150});
    // The buff row above the elite.
    Node* row = Centred(map, "BuffRow", {0, -60}, 240, 52);

    // The text list is built once and kept inside the lambda. The hero and the row are held as
    // plain pointers; both are children of the map node that carries the repeater.
    Repeat(map, 2.4f, [pops, map, hero, row, list = CombatTexts()] {
        for (const Pop& p : list) {
            PopOutThenMoveUpFadeOut* anim = pops->GeneratePopText(p.text, p.color, p.at, map);
            if (!anim) continue;
            // The stay time and the font size are changed before Play starts the animation. The
            // "-456" text, with its factor of 1.5, comes out half as large again as "+88".
            anim->stayDuration = 1.5f;
            anim->node()->GetComponent<MText>()->fontSize *= p.size;
            anim->Play();
        }
        // The money and the skill name have forms of their own.
        if (Node* money = pops->PlayAnim_PopText_With_MoneyIcon(
                "+35", hero->anchoredPosition + Vec2{170, 250}, map))
            money->GetComponent<PopOutThenMoveUpFadeOut>()->stayDuration = 1.5f;
        if (MText* t = pops->PlayAnim_PopText("飞龙剑", ColorStyle::brown_black_dark,
                                              hero->anchoredPosition + Vec2{0, 380}, map)) {
            t->fontSize = 100;
            t->fontStyle = engine::Text::Bold | engine::Text::Underline;
            t->node()->GetComponent<PopOutThenMoveUpFadeOut>()->stayDuration = 1.5f;
        }
        const std::pair<const std::string*, Color> buffs[] = {
            {&StringDefinition::buff_string_slowDown, ColorStyle::buff_text_slowDown.ToColor()},
            {&StringDefinition::buff_string_poison, ColorStyle::buff_text_poison.ToColor()},
            {&StringDefinition::buff_string_bleed, ColorStyle::buff_text_bleed.ToColor()},
            {&StringDefinition::buff_string_blind, ColorStyle::buff_text_blind.ToColor()}};
        // Four words 56 apart, centred on the row: x is -84, -28, 28 and 84. The last argument,
        // 2.39, sits just under the 2.4 s repeat period, so change the two together.
        for (int i = 0; i < 4; ++i)
            pops->PlayAnim_BuffTextAnim(*buffs[i].first, buffs[i].second,
                                        {-84 + 56.f * float(i), 0}, row, 2.39f);
    });
    Caption(
        page, 20, 1112, 1040,
        "飘字：回复 · 银两 · 武学 · 暴击 · 伤害 · 击退 · 追击 · 毒伤 · 破伤 · 闪避 · 施毒 · 致盲");
}

// A banner or a result text at a reduced scale, held on show.
Node* Stage(Node* page, const char* name, float x, float y, float w, float h, float scale) {
    Node* stage = Place(page, name, x, y, w, h);
    // The inner node is enlarged by the factor it is then scaled down with, so it still fills the
    // stage: 520 by 220 at 0.5 gives 1040 by 440 inside. What is spawned in it keeps its full-size
    // layout. The scale must not be zero.
    Node* inner = Centred(stage, "Inner", {0, 0}, w / scale, h / scale);
    inner->localScale = {scale, scale, 1};
    return inner;
}

void BuildBanners(Node* page, GameAnimationController* pops) {
    Node* place = Stage(page, "PlaceBanner", 20, 880, 520, 220, 0.5f);
    Node* boss = Stage(page, "BossBanner", 540, 880, 520, 220, 0.5f);
    Node* win = Stage(page, "Win", 20, 620, 520, 250, 0.45f);
    Node* fail = Stage(page, "Fail", 540, 620, 520, 250, 0.45f);
    // One repeater on the place banner's stage drives all four stages, so they restart together.
    // The other three nodes are held as plain pointers and have to live as long as it does.
    Repeat(place, 3.2f, [pops, place, boss, win, fail] {
        // The banners sit at (0, 240) of their container; the stages bring them back to the
        // middle.
        Vec2 back{0, -240};
        pops->PopText_PlaceName("百草乡", "江南", place);
        pops->PopText_BossName("鬼王", "神秘强敌", boss);
        for (Node* n : {place, boss}) {
            // The banner is picked up as the last child of its stage, so this has to run right
            // after the spawn, before anything else is added there.
            Node* banner = n->GetChild(n->childCount() - 1);
            banner->anchoredPosition += back;
            if (auto* anim = banner->GetComponent<PopOutThenMoveUpFadeOut>()) {
                // The animation keeps a position of its own, so it gets the shifted one too: a
                // banner made at (0, 240) ends at (0, 0) in both.
                anim->originalPosition = banner->anchoredPosition;
                anim->stayDuration = 2.4f;
            }
        }
        for (auto [stage, won] : {std::pair{win, true}, std::pair{fail, false}}) {
            Node* r = won ? pops->PlayAnim_ResultTextAnim_Win(stage, nullptr)
                          : pops->PlayAnim_ResultTextAnim_Fail(stage, nullptr);
            if (!r) continue;
            r->anchoredPosition = {};
            if (auto* fade = r->GetComponent<PopOutScaleAndFade>()) fade->delayTime_FadeOut = 2.2f;
        }
    });
    Caption(page, 20, 850, 1040, "地名与首领横幅 · 克敌制胜与惜败");
}

void BuildSlashes(Node* page) {
    const char* names[] = {"slash/hero", "slash/enemy", "slash/whirlwind"};
    for (int i = 0; i < 3; ++i)
        AddImage(Place(page, names[i], 20 + 210.f * i, 360, 200, 200), names[i]);
    // The hero's cut turned for an attack to the right (direction 0 degrees, turned by -90).
    Node* turned = Place(page, "HeroCutRight", 650, 360, 200, 200);
    AddImage(turned, "slash/hero");
    turned->localEulerAngles.z = -90;
    AddShape(Place(page, "Target", 745, 450, 10, 10), Image::Shape::Ellipse, kVermilion);
    // A fallen enemy's afterimage melting away, again and again.
    Node* ghost = Place(page, "Melt", 880, 380, 160, 160);
    AddImage(ghost, "avatar/贼");
    Repeat(ghost, 1.6f, [ghost] {
        // The controller is added on the first run and found again on later ones, so one component
        // is restarted every 1.6 s instead of a new one piling up each time.
        auto* melt = ghost->GetComponent<MeltShaderController>();
        if (!melt) melt = ghost->AddComponent<MeltShaderController>();
        melt->meltSpeed = 0.8f;
        melt->StartMelting();
    });
    Caption(page, 20, 320, 620, "刀光：主角 · 敌人 · 旋风");
    Caption(page, 650, 320, 200, "向右出刀");
    Caption(page, 860, 320, 200, "残影墨化");
}

void BuildBadges(Node* page) {
    // The three arrays are read with one index, so slow, poison, bleed and blind must keep the
    // same order in each.
    const char* kinds[] = {"slow", "poison", "bleed", "blind"};
    const std::string* words[] = {
        &StringDefinition::buff_string_slowDown, &StringDefinition::buff_string_poison,
        &StringDefinition::buff_string_bleed, &StringDefinition::buff_string_blind};
    const Color colors[] = {
        ColorStyle::buff_text_slowDown.ToColor(), ColorStyle::buff_text_poison.ToColor(),
        ColorStyle::buff_text_bleed.ToColor(), ColorStyle::buff_text_blind.ToColor()};
    for (int i = 0; i < 4; ++i) {
        std::string sprite = std::string("icon/buff_") + kinds[i];
        float x = 40 + 250.f * i;
        // The picture alone, large, and with its word at the size of the map's row.
        AddImage(Place(page, sprite, x, 110, 140, 140), sprite);
        Node* small = Place(page, sprite + "_row", x + 160, 150, 52, 52);
        AddImage(small, sprite);
        AddSerif(Stretch(small, "Word"), *words[i], 32, colors[i])->node()->anchoredPosition = {0,
                                                                                                2};
    }
    Caption(page, 20, 60, 1040, "状态徽记：缓 · 毒 · 伤 · 盲");
}

}  // namespace

// The paper is added first, so the rest lies over it. The controller must exist before the map
// patch and the banners are built, as their lambdas keep its pointer for as long as they repeat.
void BuildGalleryCombat(Node* page) {
    AddShape(Stretch(page, "Paper"), Image::Shape::Rectangle, kPaper);
    AddSerif(Place(page, "Title", 0, 1790, 1080, 90), "墨刃 · 战斗", 56);
    AddShape(Place(page, "TitleRule", 340, 1770, 400, 4), Image::Shape::Rectangle, kVermilion);
    GameAnimationController* pops = BuildPopUps(page);
    BuildMapPatch(page, pops);
    BuildBanners(page, pops);
    BuildSlashes(page);
    BuildBadges(page);
}
