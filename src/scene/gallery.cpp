/*
 * Lays out a catalogue page that shows the game's sprites, text styles, materials and motion side
 * by side. BuildGallery makes the page and its paper ground, then calls four builders that share
 * nothing but the page node. Each fills its own band, measured from the lower-left corner of a
 * 1080 wide page: sprites from 1820 down to 1020, text below that, then materials, then motion at
 * the foot. The paper has to be created first, because later siblings draw over it. Two small
 * components keep the trail and melt samples moving, and the finished page is passed to
 * AddGalleryPages at the end.
 */
#include "scene/gallery.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/color_style.h"
#include "data/string_definition.h"
#include "engine/anim/animator.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/rect_mask.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/trail.h"
#include "kit/anim/pop_out_then_move_up_fade_out.h"
#include "engine/text/text.h"
#include "scene/gallery_pages.h"
#include "scene/shell_builders.h"
#include "shell/game_animation_controller.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using engine::Vec2;

namespace {

constexpr Color kPaper = Color::FromBytes(0xEF, 0xE8, 0xD8);
constexpr Color kInk = Color::FromBytes(0x1F, 0x1B, 0x16);
constexpr Color kInkWash = Color::FromBytes(0x5A, 0x54, 0x4B);
constexpr Color kVermilion = Color::FromBytes(0xB3, 0x26, 0x1E);
constexpr Color kJade = Color::FromBytes(0x3F, 0x7F, 0x5F);
constexpr Color kIndigo = Color::FromBytes(0x2D, 0x4E, 0x7A);

// The names the game draws, for a registry that does not list its own yet.
const std::vector<std::string>& FallbackNames() {
    // Built once, on the first call, and returned by reference afterwards. The list comes to 67
    // names.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v = {"avatar/侠",          "card/侠",          "avatar/hero_male",
                                      "avatar/hero_female", "card/hero_male",   "card/hero_female",
                                      "frame/ring",         "frame/ring_elite", "frame/ring_boss"};
        for (const char* kind :
             {"sword",  "saber",    "spear", "armor",  "boots",   "ring", "jade",
              "scroll", "pill",     "gourd", "fan",    "hairpin", "belt", "bracer",
              "hat",    "talisman", "bell",  "mirror", "tea",     "book"})
            v.push_back(std::string("icon/") + kind);
        // Gives nine names, rock_1 to pine_3.
        for (const char* kind : {"rock", "bamboo", "pine"})
            for (int i = 1; i <= 3; ++i)
                v.push_back(std::string("scenery/") + kind + "_" + std::to_string(i));
        for (const char* n : {"shadow/scenery",
                              "spoil/herbs",
                              "spoil/medicine",
                              "npc/merchant",
                              "npc/merchant_arrow",
                              "slash/hero",
                              "slash/enemy",
                              "slash/whirlwind",
                              "skill/area_outline_circle",
                              "skill/area_fill_circle",
                              "skill/area_outline_rect",
                              "skill/area_fill_rect",
                              "skill/bolt",
                              "skill/dart",
                              "ui/money",
                              "ui/button_seal",
                              "ui/button_ink",
                              "ui/window_frame",
                              "ui/panel",
                              "ui/joystick_base",
                              "ui/joystick_knob",
                              "ui/health_bar",
                              "ui/health_track",
                              "ui/shadow",
                              "ui/attack_area",
                              "ui/paper",
                              "ui/fog",
                              "title/art",
                              "title/seal"})
            v.emplace_back(n);
        return v;
    }();
    return names;
}

// A child whose rectangle is (x, y, w, h) from the parent's lower-left corner, pivot at its
// centre (so rotations and scales stay in place).
Node* Place(Node* parent, std::string name, float x, float y, float w, float h) {
    Node* n = parent->CreateChild(std::move(name));
    n->anchorMin = n->anchorMax = {0, 0};
    n->pivot = {0.5f, 0.5f};
    // The position is that of the centred pivot, so half the size is added to the corner. The page
    // title, placed at (0, 1830) with size 1080 x 80, gets the position (540, 1870).
    n->anchoredPosition = {x + w / 2, y + h / 2};
    n->sizeDelta = {w, h};
    return n;
}

// Keeps the sprite's proportions by default; callers that want it stretched over the whole
// rectangle, such as the health bar and the paper grain, set preserveAspect to false on the
// returned image.
Image* AddImage(Node* n, std::string sprite, Color color = Color::white()) {
    return n->AddComponentWith<Image>([&](Image& i) {
        i.sprite = std::move(sprite);
        i.color = color;
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

Image* AddShape(Node* n, Image::Shape shape, Color color) {
    return n->AddComponentWith<Image>([&](Image& i) {
        i.shape = shape;
        i.color = color;
        i.raycastTarget = false;
    });
}

// Wrapping is left at the component's own default; the grid labels switch it off afterwards
// because they measure their width on one line.
Text* AddText(Node* n, std::string text, float size, Color color = kInk,
              Text::Alignment align = Text::Alignment::Center) {
    return n->AddComponentWith<Text>([&](Text& t) {
        t.text = std::move(text);
        t.fontSize = size;
        t.color = color;
        t.alignment = align;
    });
}

void Caption(Node* parent, float x, float y, float w, std::string text) {
    AddText(Place(parent, "Caption", x, y, w, 30), std::move(text), 22, kInkWash);
}

// Circles its node around `centre`, so the trail behind it has something to show.
class GalleryOrbit : public engine::Component {
    INKBLADE_COMPONENT(GalleryOrbit)
  public:
    Vec2 centre;
    float radius = 70;
    float turnsPerSecond = 0.6f;

  protected:
    // The position is worked out from the clock and not added up frame by frame, so it cannot
    // drift. The height is squashed to 0.6: the sample's radius of 110 gives an ellipse reaching
    // 110 sideways and 66 up and down. It replaces whatever position the node was placed at.
    void Update(float) override {
        float a = engine::Time::time() * turnsPerSecond * 2 * engine::kPi;
        node()->anchoredPosition = centre + Vec2{std::cos(a), std::sin(a) * 0.6f} * radius;
    }
};

// Starts the melt again every `period` seconds, so a window shows it over and over.
class GalleryMeltLoop : public engine::Component {
    INKBLADE_COMPONENT(GalleryMeltLoop)
  public:
    float period = 1.8f;

  protected:
    // Works on the image of its own node and does nothing while that image or its material is
    // absent. Moving _StartTime up to the present restarts the effect; the sample begins at 0, so
    // its first restart comes once the clock reaches 1.8 s.
    void Update(float) override {
        auto* image = node()->GetComponent<Image>();
        if (!image || !image->material) return;
        float now = engine::Time::time();
        if (now - image->material->GetFloat("_StartTime") >= period)
            image->material->SetFloat("_StartTime", now);
    }
};

// Fits the names between `top` and `bottom` by trying cell sizes from 140 downwards in steps of 2
// and keeping the first whose rows fit. For the 67 fallback names and a height of 800 that is 94:
// 11 columns and 7 rows, 789.6 high. If no size fits, the loop ends at 48 and the rows may run on
// below `bottom`.
void BuildSpriteGrid(Node* root, float top, float bottom) {
    std::vector<std::string> names = engine::SpriteRegistry::Names();
    if (names.empty()) names = FallbackNames();
    const float width = 1040, height = top - bottom;
    float cell = 140;
    int cols = 1;
    for (; cell > 48; cell -= 2) {
        cols = std::max(1, static_cast<int>(width / cell));
        // Rounds up, so a part-filled last row still counts: 67 names in 11 columns give 77 / 11 =
        // 7 rows.
        int rows = (static_cast<int>(names.size()) + cols - 1) / cols;
        if (rows * cell * 1.2f <= height) break;
    }
    const float cellH = cell * 1.2f;
    // Centres the columns on the 1080 wide page; 11 columns of 94 leave 23 on each side.
    const float left = (1080 - cols * cell) / 2;
    for (size_t i = 0; i < names.size(); ++i) {
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        // Rows count downwards while Place measures upwards, hence r + 1: the first row's lower
        // edge is one cell height below `top`.
        float x = left + c * cell, y = top - (r + 1) * cellH;
        Node* slot = Place(root, names[i], x, y, cell, cellH);
        // In a cell of 100, which is 120 high, the picture spans 34 to 114 and the label has the
        // 34 units beneath it.
        AddImage(
            Place(slot, "Picture", cell * 0.1f, cellH - cell * 0.86f, cell * 0.8f, cell * 0.8f),
            names[i]);
        // Drops the folder part. A name without a slash stays whole, since npos + 1 wraps round to
        // 0.
        std::string label = names[i].substr(names[i].find('/') + 1);
        Text* t = AddText(Place(slot, "Label", 0, 0, cell, cellH - cell * 0.86f), label,
                          std::clamp(cell * 0.16f, 12.f, 20.f), kInkWash);
        t->wrap = false;
        // Long names shrink to their cell rather than run into the next one.
        float w = t->preferredWidth();
        // Scales the size by the ratio of the room to the measured width. In a cell of 94 the room
        // is 90.24, so a label 120 wide at size 15.04 goes down to about 11.3. It stops at 8, so a
        // very long name can still be wider than its cell.
        if (w > cell * 0.96f) t->fontSize = std::max(8.f, t->fontSize * cell * 0.96f / w);
    }
}

void BuildTextSamples(Node* root) {
    // The place banner over the map.
    AddText(Place(root, "PlaceBanner", 20, 740, 520, 260),
            "<size=120><u>百草乡</u></size>\r\n<size=80>江南</size>", 80, kInk)
        ->font = Text::Font::Serif;
    Caption(root, 20, 712, 520, "地名横幅");

    // A battle record in a mounted-scroll frame.
    Node* record = Place(root, "BattleRecord", 560, 740, 500, 260);
    // Sliced keeps the frame's corners undistorted while its middle stretches to 500 x 260.
    record->AddComponentWith<Image>([](Image& i) {
        i.sprite = "ui/window_frame";
        i.type = Image::Type::Sliced;
        i.raycastTarget = false;
    });
    AddText(Place(record, "Lines", 30, 20, 440, 220),
            "<u>击败武林高手：</u>\r\n\t<color=#7d0005>青衫客</color>\r\n"
            "总伤害：<color=#FF0000>12345</color>\r\n暴击次数：<color=#A000B9>42</color>\r\n"
            "斩获银两数：<color=#AF6900>960</color>",
            30, kInk, Text::Alignment::TopLeft);
    Caption(root, 560, 712, 500, "战斗记录 · 九宫格边框");

    // A discounted price in the shop.
    Node* price = Place(root, "Price", 40, 560, 300, 110);
    AddImage(Place(price, "Coin", 0, 25, 60, 60), "ui/money");
    AddText(Place(price, "Amount", 70, 0, 230, 110), "<s>120</s> <color=#A8792A>96</color>", 56,
            kInk, Text::Alignment::Left);
    Caption(root, 40, 530, 300, "划价");

    // Pop-up numbers over ink and paper, from the game's own templates, held still.
    Node* pops = Place(root, "PopUps", 380, 520, 680, 190);
    AddShape(Place(pops, "Ink", 0, 95, 680, 95), Image::Shape::Rectangle,
             Color(kInkWash.r, kInkWash.g, kInkWash.b, 0.55f));
    // Creates a complete pop-up service under the sample's own node, so a change to the templates
    // in BuildPopUps shows up here too.
    GameAnimationController* service = BuildPopUps(pops);
    const std::string& poison = StringDefinition::damage_prefix_string_poison;
    const std::string& extra = StringDefinition::damage_prefix_string_extraAttack;
    // Each entry holds the text, its colour, its offset and a factor on the template's font size.
    // That size is 56, so 1.5 makes 84.
    for (auto [text, color, x, y, size] :
         {std::tuple{std::string("-123"), ColorStyle::red_dark, -250.f, 50.f, 1.f},
          std::tuple{std::string("-456"), ColorStyle::red_rose, -60.f, 50.f, 1.5f},
          std::tuple{StringDefinition::under_attack_effect_string_dodge, ColorStyle::white, 120.f,
                     50.f, 0.9f},
          std::tuple{std::string("+88"), ColorStyle::green_dark, 265.f, 50.f, 1.f},
          std::tuple{poison + "-30", ColorStyle::damage_text_poison.ToColor(), -215.f, -32.f, 1.2f},
          std::tuple{extra + "-64", ColorStyle::damage_text_extraAttack.ToColor(), 25.f, -32.f,
                     0.9f}}) {
        // Not played: the copy stays as the template drew it.
        if (auto* anim = service->GeneratePopText(text, color, {x, y}, pops))
            anim->node()->GetComponent<Text>()->fontSize *= size;
    }
    if (Node* money = service->PlayAnim_PopText_With_MoneyIcon("+35", {280, -32}, pops)) {
        // Unlike the pop-ups above, this one was started by the call that made it. Its animation
        // is switched off and the scale set by hand, or the sample would not stand still.
        money->GetComponent<PopOutThenMoveUpFadeOut>()->enabled(false);
        money->localScale = {1, 1, 1};  // as it stands once popped out
    }
    Caption(root, 380, 510, 680, "飘字");
}

void BuildMaterialSamples(Node* root) {
    // Melt: half eaten at 0.5 s.
    Node* melt = Place(root, "Melt", 20, 270, 210, 210);
    AddImage(melt, "avatar/hero_male")->material = [] {
        // A material made for this image alone, so GalleryMeltLoop can keep rewriting its start
        // time without disturbing another picture.
        auto m = std::make_shared<engine::Material>("melt");
        m->SetFloat("_MeltSpeed", 1);
        m->SetFloat("_StartTime", 0);
        m->SetInt("_UseMelt", 1);
        return m;
    }();
    // Has to sit on the node that carries the image, because the loop looks for it there.
    melt->AddComponent<GalleryMeltLoop>();
    Caption(root, 20, 240, 210, "墨化");

    // Fog: the map's border wash in its colour (155, 155, 155).
    Node* fog = Place(root, "Fog", 250, 290, 420, 170);
    AddShape(fog, Image::Shape::Rectangle, Color::white())->material = [] {
        auto m = std::make_shared<engine::Material>("fog");
        m->SetColor("_Color", Color::FromBytes(155, 155, 155));
        return m;
    }();
    Caption(root, 250, 240, 420, "边雾");

    // Fills: a radial cooldown over a portrait ring and a horizontal health bar.
    Node* radial = Place(root, "Radial", 700, 280, 180, 180);
    AddImage(Place(radial, "Ring", 0, 0, 180, 180), "frame/ring", kJade);
    // Inset by 20 on each side and created after the ring, so the pie lies inside the ring and
    // over it.
    Image* pie = AddShape(Place(radial, "Pie", 20, 20, 140, 140), Image::Shape::Ellipse,
                          Color(kJade.r, kJade.g, kJade.b, 0.8f));
    pie->type = Image::Type::Filled;
    pie->fillMethod = Image::FillMethod::Radial360;
    pie->fillOrigin = 2;
    pie->fillAmount = 0.7f;
    Caption(root, 700, 240, 180, "径向 0.7");

    Node* bar = Place(root, "HealthBar", 900, 340, 160, 60);
    // Track and fill are both stretched over the same 160 x 60 rectangle, so the 0.6 fill ends 96
    // units along the track.
    AddImage(bar, "ui/health_track")->preserveAspect = false;
    Image* fill = AddImage(Place(bar, "Fill", 0, 0, 160, 60), "ui/health_bar", kVermilion);
    fill->preserveAspect = false;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.6f;
    Caption(root, 900, 240, 160, "血条 0.6");
}

void BuildMotionSamples(Node* root) {
    // A phantom with its trail.
    Node* stage = Place(root, "TrailStage", 20, 40, 300, 190);
    // Its centre is (150, 95), the same point as the orbit's centre, so the node starts in the
    // middle of its path.
    Node* phantom = Place(stage, "Phantom", 130, 75, 40, 40);
    AddShape(phantom, Image::Shape::Ellipse, kVermilion);
    phantom->AddComponentWith<engine::Trail>([](engine::Trail& t) {
        // Half a second at 0.6 turns per second leaves a tail about 108 degrees long.
        t.time = 0.5f;
        t.startWidth = 34;
        t.startColor = Color(kVermilion.r, kVermilion.g, kVermilion.b, 0.9f);
    });
    phantom->AddComponentWith<GalleryOrbit>([](GalleryOrbit& o) {
        o.centre = {150, 95};
        o.radius = 110;
    });
    Caption(root, 20, 10, 300, "拖尾");

    // A slash driven by the animation state player.
    Node* slash = Place(root, "Slash", 360, 40, 190, 190);
    AddImage(slash, "slash/hero");
    slash->AddComponent<engine::Animator>()->AddState(
        "Attack", 0.8f,
        [](Node& n, float t) {
            // The formulas take t from 0 to 1. The angle swings from 50 to -50 degrees, and the
            // scale grows from 0.7 to 1 at the midpoint and shrinks back.
            n.localEulerAngles.z = 50 - 100 * t;
            float s = 0.7f + 0.3f * std::sin(t * engine::kPi);
            n.localScale = {s, s, 1};
            // Squaring t holds the slash visible for longer: the alpha is still 0.75 halfway and
            // reaches 0 at the end.
            if (auto* image = n.GetComponent<Image>()) image->color.a = 1 - t * t;
        },
        true);
    Caption(root, 360, 10, 190, "动画状态");

    // CanvasGroup alpha over a subtree.
    Node* group = Place(root, "Group", 590, 40, 200, 190);
    // Set once on the parent, it fades the seal and the character together while their own colours
    // stay as given.
    group->AddComponent<engine::CanvasGroup>()->alpha = 0.4f;
    AddShape(Place(group, "Seal", 30, 20, 140, 140), Image::Shape::Rectangle, kVermilion);
    AddText(Place(group, "Char", 30, 20, 140, 140), "印", 100, kPaper)->font = Text::Font::Serif;
    Caption(root, 590, 10, 200, "整组透明 0.4");

    // A mask clipping a row of icons (a scroll viewport).
    Node* view = Place(root, "Viewport", 830, 60, 230, 150);
    view->AddComponent<engine::RectMask>();
    // Tints the viewport itself, so the edge where the icons are cut can be seen.
    AddShape(view, Image::Shape::Rectangle, Color(kIndigo.r, kIndigo.g, kIndigo.b, 0.15f));
    const char* icons[] = {"icon/sword", "icon/jade", "icon/gourd", "icon/fan"};
    // The icons start at -60, 50, 160 and 270 in a viewport 230 wide: the first shows its right 40
    // units, the second is whole, the third shows 70 and the fourth is clipped away entirely.
    for (int i = 0; i < 4; ++i)
        AddImage(Place(view, icons[i], -60 + i * 110.f, 20, 100, 100), icons[i]);
    Caption(root, 830, 10, 230, "遮罩裁切");
}

}  // namespace

// The page and its paper are stretched over the root by their anchors, but the samples keep fixed
// coordinates, so they do not spread out on a wider root.
void BuildGallery(engine::Scene& scene) {
    // The catalogue is the first of the gallery's pages.
    Node* root = scene.root()->CreateChild("Catalogue");
    root->anchorMin = {0, 0};
    root->anchorMax = {1, 1};
    root->sizeDelta = {0, 0};
    Node* paper = root->CreateChild("Paper");
    paper->anchorMin = {0, 0};
    paper->anchorMax = {1, 1};
    paper->sizeDelta = {0, 0};
    AddShape(paper, Image::Shape::Rectangle, kPaper);
    // The fibre grain, once the registry draws it (the placeholder would grey the whole page).
    std::vector<std::string> listed = engine::SpriteRegistry::Names();
    if (std::find(listed.begin(), listed.end(), "ui/paper") != listed.end()) {
        Node* grain = paper->CreateChild("Grain");
        grain->anchorMin = {0, 0};
        grain->anchorMax = {1, 1};
        grain->sizeDelta = {0, 0};
        // Stretched over the whole page, as the paper's proportions need not match the sprite's.
        AddImage(grain, "ui/paper")->preserveAspect = false;
    }

    Text* title = AddText(Place(root, "Title", 0, 1830, 1080, 80), "墨刃 · 图录", 56, kInk);
    title->font = Text::Font::Serif;
    title->fontStyle = Text::Bold;
    // The two heights are the sprite band. Lowering the second would run the grid into the text
    // samples, whose tops are at 1000.
    BuildSpriteGrid(root, 1820, 1020);
    BuildTextSamples(root);
    BuildMaterialSamples(root);
    BuildMotionSamples(root);
    AddGalleryPages(scene.root(), root);
}
