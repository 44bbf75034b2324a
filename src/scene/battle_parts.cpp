#include "scene/battle_parts.h"

#include "data/color_style.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/text.h"
#include "kit/widgets/basis_position.h"
#include "map/hud_pulse.h"
#include "map/map_controller.h"
#include "roles/role_animation.h"
#include "roles/role_attack.h"
#include "roles/role_attribute.h"
#include "roles/role_buff.h"
#include "roles/role_controller.h"
#include "roles/role_scale_tween.h"
#include "roles/role_under_attack.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using engine::Vec2;

namespace battle_parts {

namespace {
constexpr Color kInk = Color::FromBytes(0x1F, 0x1B, 0x16);
constexpr Color kGold = Color::FromBytes(0xA8, 0x79, 0x2A);

void Stretch(Node* n, Vec2 outset = {0, 0}) {
    n->anchorMin = {0, 0};
    n->anchorMax = {1, 1};
    n->sizeDelta = outset;
    n->anchoredPosition = {0, 0};
}

Text* Label(Node* parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size,
            float fontSize, Text::Alignment align) {
    Node* n = parent->CreateChild(name);
    n->anchorMin = n->anchorMax = anchor;
    n->pivot = pivot;
    n->anchoredPosition = pos;
    n->sizeDelta = size;
    auto* t = n->AddComponent<Text>();
    t->fontSize = fontSize;
    t->font = Text::Font::Serif;
    t->fontStyle = Text::Bold;
    t->alignment = align;
    t->wrap = false;
    t->color = kInk;
    t->outline = true;  // reads over the crowd
    return t;
}
}  // namespace

Node* FlatImage(Node* parent, const char* name, Color color) {
    Node* n = parent->CreateChild(name);
    auto* img = n->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = false;
    return n;
}

Image* SpriteImage(Node* parent, const char* name, const char* sprite) {
    Node* n = parent->CreateChild(name);
    auto* img = n->AddComponent<Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    return img;
}

void Ground(Node* map, Vec2 mapSize) {
    // Flat paper: one stretched texture of the whole map would blur its grain to nothing and
    // costs the software renderer a huge textured quad every frame.
    FlatImage(map, "Ground", Color::FromBytes(0xEF, 0xE8, 0xD8))->sizeDelta = mapSize;
}

void BorderPieces(MapController& map, Node* mapNode) {
    Node* fog = mapNode->CreateChild("BorderFog");
    fog->sizeDelta = mapNode->sizeDelta;
    for (size_t i = 0; i < map.boards.size(); ++i) {
        Image* b = SpriteImage(fog, "Fog", "ui/fog");
        b->material = std::make_shared<engine::Material>("fog");
        map.boards[i] = b;
    }
    Node* masks = mapNode->CreateChild("BorderMasks");
    masks->sizeDelta = mapNode->sizeDelta;
    static const char* const names[4] = {"MaskTop", "MaskRight", "MaskBottom", "MaskLeft"};
    for (size_t i = 0; i < map.masks.size(); ++i)
        map.masks[i] = FlatImage(masks, names[i], Color::white())->GetComponent<Image>();
}

void Hud(MapController& map, Node* layer) {
    Node* hud = layer->CreateChild("Hud");
    Stretch(hud);
    const Vec2 topLeft{0, 1}, topRight{1, 1}, top{0.5f, 1};

    // Level and experience: a line over a thin brush bar, top left.
    map.expLabel =
        Label(hud, "ExpLabel", topLeft, {0, 1}, {40, -40}, {420, 60}, 44, Text::Alignment::Left);
    Node* track = hud->CreateChild("ExpBarTrack");
    track->anchorMin = track->anchorMax = topLeft;
    track->pivot = {0, 1};
    track->anchoredPosition = {40, -108};
    track->sizeDelta = {380, 18};
    auto* trackImg = track->AddComponent<Image>();
    trackImg->sprite = "ui/health_track";
    trackImg->raycastTarget = false;
    Image* bar = SpriteImage(track, "ExpBar", "ui/health_bar");
    Stretch(bar->node());
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->color = ColorStyle::green_health_bar;
    map.expBar = bar;

    // Money: the silver icon and the amount, top right; the amount swells when silver comes in.
    Image* icon = SpriteImage(hud, "MoneyIcon", "ui/money");
    icon->node()->anchorMin = icon->node()->anchorMax = topRight;
    icon->node()->pivot = {1, 1};
    icon->node()->anchoredPosition = {-250, -36};
    icon->node()->sizeDelta = {64, 64};
    Text* money = Label(hud, "MoneyLabel", topRight, {1, 1}, {-40, -40}, {200, 60}, 44,
                        Text::Alignment::Right);
    money->color = kGold;
    map.moneyLabel = money;
    auto* pulse = money->node()->AddComponent<HudPulse>();
    pulse->enabled(false);
    map.moneyPulse = pulse;

    // The two countdown lines, under the top edge in the middle.
    map.bossComeCountdownLabel = Label(hud, "BossCountdown", top, {0.5f, 1}, {0, -150}, {700, 56},
                                       38, Text::Alignment::Center);
    map.merchantComeCountdownLabel = Label(hud, "MerchantCountdown", top, {0.5f, 1}, {0, -206},
                                           {700, 56}, 38, Text::Alignment::Center);
}

Node* RoleTemplate(Node* templates, MapController& map) {
    Node* role = templates->CreateChild("RoleTemplate");
    role->sizeDelta = {120, 120};
    auto* rc = role->AddComponent<RoleController>();
    role->AddComponent<RoleAttribute>();
    role->AddComponent<RoleAttack>();
    role->AddComponent<RoleUnderAttack>();
    role->AddComponent<RoleBuff>();
    role->AddComponent<RoleAnimation>();
    role->AddComponent<BasisPosition>()->basisPoint = {0.5f, 0};
    auto* body = role->AddComponent<engine::Rigidbody2D>();
    body->freezeRotation(true);
    body->mass(1);
    role->AddComponent<engine::CircleCollider2D>();
    role->AddComponent<RoleScaleTween>()->enabled(false);

    rc->originalAvatarColor = 0xFFFFFFFFu;
    rc->playerHealthBarColor = ColorStyle::green_health_bar;
    rc->enemyHealthBarColor = ColorStyle::red_health_bar;
    rc->playerAttackAreaColor = ColorStyle::green_attack_area;
    rc->enemyAttackAreaColor = ColorStyle::red_attack_area;
    rc->afterimageContainer = map.afterimageContainer;

    Image* avatar = SpriteImage(role, "Avatar", "avatar/贼");
    Stretch(avatar->node());
    rc->avatar = avatar;
    Image* frame = SpriteImage(avatar->node(), "Frame", "frame/ring");
    Stretch(frame->node(), {16, 16});
    rc->frameOutter = frame;

    Image* track = SpriteImage(role, "HealthBarBg", "ui/health_track");
    Node* t = track->node();
    t->anchorMin = {0.1f, 1};
    t->anchorMax = {0.9f, 1};
    t->pivot = {0.5f, 0};
    t->anchoredPosition = {0, 10};
    t->sizeDelta = {0, 14};
    rc->healthBarBg = t;
    Image* fill = SpriteImage(t, "HealthBar", "ui/health_bar");
    Stretch(fill->node());
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    rc->healthBar = fill->node();

    Image* arrow = SpriteImage(role, "ArrowToMerchant", "npc/merchant_arrow");
    arrow->node()->sizeDelta = {56, 40};
    arrow->node()->SetActive(false);
    rc->arrowToMerchant = arrow->node();

    rc->skillModContainer = role->CreateChild("SkillModContainer");
    return role;
}

Node* ShadowTemplate(Node* templates) {
    Image* img = SpriteImage(templates, "RoleShadowTemplate", "ui/shadow");
    return img->node();
}

Node* AttackAreaTemplate(Node* templates) {
    Image* img = SpriteImage(templates, "AttackAreaTemplate", "ui/attack_area");
    return img->node();
}

}  // namespace battle_parts
