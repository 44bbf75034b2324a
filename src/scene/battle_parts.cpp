#include "scene/battle_parts.h"

#include <algorithm>
#include <cstdint>

#include "data/color_style.h"
#include "engine/anim/animator.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/cached_group.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/trail.h"
#include "engine/text/text.h"
#include "kit/anim/anim_scale.h"
#include "kit/anim/anim_state_ctr.h"
#include "kit/anim/color_change_and_restore.h"
#include "kit/anim/delay_execute.h"
#include "kit/anim/scale_larger_and_smaller.h"
#include "kit/widgets/basis_position.h"
#include "kit/widgets/m_button.h"
#include "kit/widgets/node_arranger.h"
#include "map/hero_mark.h"
#include "map/map_controller.h"
#include "roles/phantom_slash.h"
#include "roles/role_animation.h"
#include "roles/role_attack.h"
#include "roles/role_attribute.h"
#include "roles/role_buff.h"
#include "roles/role_controller.h"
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

namespace {
// A cheap, fixed scatter for the mist: the same clouds every battle, and no draw from the game's
// random source (a seeded battle must not depend on how the scenery was dressed).
float Scatter(uint32_t i, uint32_t salt) {
    uint32_t h = i * 0x9E3779B1u ^ salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 65535.f;
}

constexpr Color kWash = Color::FromBytes(0x5A, 0x54, 0x4B);
constexpr Color kPaper = Color::FromBytes(0xEF, 0xE8, 0xD8);

// Clouds of ink wash and of bare paper drifting over the border, so that past the map's edge the
// player sees mist rather than a flat sheet. Rows run along each side, outside the map only: a
// cloud's half-thickness never reaches the edge.
void MistClouds(Node* parent, Vec2 mapSize) {
    const float W = mapSize.x, H = mapSize.y;
    // The view shows at most about 1350 map units past an edge (the farthest zoom).
    const float rows[3] = {330, 800, 1250};
    uint32_t n = 0;
    for (int side = 0; side < 4; ++side) {
        const bool horizontal = side % 2 == 0;  // top, bottom: the row runs along x
        const float length = (horizontal ? W : H) + (horizontal ? 2 * 1500.f : 0.f);
        const float sign = side < 2 ? 1.f : -1.f;
        for (const float out : rows) {
            const float step = 620;
            const int count = static_cast<int>(length / step) + 1;
            for (int k = 0; k < count; ++k, ++n) {
                const float along = -length / 2 + (k + 0.5f) * length / count +
                                    (Scatter(n, 1) - 0.5f) * step * 0.5f;
                const float thick = 380 + 220 * Scatter(n, 2);
                const float wide = 760 + 420 * Scatter(n, 3);
                const float offset = out + (Scatter(n, 4) - 0.5f) * 160;
                const float edge = (horizontal ? H : W) / 2 + std::max(offset, thick / 2);
                Image* c = SpriteImage(parent, "MistCloud", "ui/fog");
                Node* cn = c->node();
                cn->sizeDelta = horizontal ? Vec2{wide, thick} : Vec2{thick, wide};
                cn->anchoredPosition =
                    horizontal ? Vec2{along, sign * edge} : Vec2{sign * edge, along};
                // Darker wash and paper light in turn, never strong: mist, not smoke.
                const bool dark = Scatter(n, 5) < 0.55f;
                Color tint = dark ? kWash : kPaper;
                tint.a = dark ? 0.16f + 0.16f * Scatter(n, 6) : 0.22f + 0.2f * Scatter(n, 6);
                c->color = tint;
            }
        }
    }
}
}  // namespace

void Ground(Node* map, Vec2 mapSize) {
    // Flat paper: one stretched texture of the whole map would blur its grain to nothing and
    // costs the software renderer a huge textured quad every frame.
    Node* ground = FlatImage(map, "Ground", Color::FromBytes(0xEF, 0xE8, 0xD8));
    ground->sizeDelta = mapSize;
    // Thin marks over it, about one per 330 x 330 units, so the eye sees the ground pass as the
    // view follows the hero. A fixed scatter (no draw from the game's random source) on a
    // jittered grid: never a clump, never a bare stretch.
    static const char* const marks[] = {"ground/tuft", "ground/pebbles", "ground/moss",
                                        "ground/tuft"};
    static const Vec2 sizes[] = {{84, 63}, {80, 40}, {150, 68}, {60, 45}};
    constexpr float kCell = 330;
    const int cols = static_cast<int>(mapSize.x / kCell),
              rows = static_cast<int>(mapSize.y / kCell);
    uint32_t n = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c, ++n) {
            const size_t kind = static_cast<size_t>(Scatter(n, 11) * 3.999f);
            Image* m = SpriteImage(ground, "GroundMark", marks[kind]);
            Node* mn = m->node();
            const float k = 0.8f + 0.5f * Scatter(n, 12);
            mn->sizeDelta = sizes[kind] * k;
            mn->anchoredPosition = {
                -mapSize.x / 2 + (static_cast<float>(c) + 0.15f + 0.7f * Scatter(n, 13)) * kCell,
                -mapSize.y / 2 + (static_cast<float>(r) + 0.15f + 0.7f * Scatter(n, 14)) * kCell};
            m->color.a = 0.55f + 0.35f * Scatter(n, 15);
        }
}

void BorderPieces(MapController& map, Node* mapNode) {
    // Bottom to top: the masks hide whatever stands outside the map; a soft wash in the masks'
    // colour runs along each inner edge, so the paper fades into the mist instead of stopping
    // at a line (its ends fade out past the corners, where nothing of the map shows);
    // the fog pieces straddle the edge above them; clouds of wash drift over it all.
    Node* masks = mapNode->CreateChild("BorderMasks");
    masks->sizeDelta = mapNode->sizeDelta;
    static const char* const names[4] = {"MaskTop", "MaskRight", "MaskBottom", "MaskLeft"};
    // Where each mask meets the map: its bottom, left, top and right edge.
    static const Vec2 inner[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    constexpr float kFade = 150;  // how far the mist's edge reaches into the map
    for (size_t i = 0; i < map.view.masks.size(); ++i) {
        Node* m = FlatImage(masks, names[i], Color::white());
        map.view.masks[i] = m->GetComponent<Image>();
        Node* edge = FlatImage(m, "EdgeWash", Color::white());
        const bool alongX = i % 2 == 0;
        edge->anchorMin = alongX ? Vec2{0, inner[i].y} : Vec2{inner[i].x, 0};
        edge->anchorMax = alongX ? Vec2{1, inner[i].y} : Vec2{inner[i].x, 1};
        // The side masks stop at the map's corners: their washes run on past them, under the
        // top and bottom masks, so that a corner fades like an edge.
        edge->sizeDelta = alongX ? Vec2{0, 2 * kFade} : Vec2{2 * kFade, 4 * kFade};
        edge->GetComponent<Image>()->material = std::make_shared<engine::Material>("fog");
    }
    Node* fog = mapNode->CreateChild("BorderFog");
    fog->sizeDelta = mapNode->sizeDelta;
    for (size_t i = 0; i < map.view.boards.size(); ++i) {
        Image* b = SpriteImage(fog, "Fog", "ui/fog");
        b->material = std::make_shared<engine::Material>("fog");
        // A shade deeper than the border: a bank of mist hugging the edge.
        b->color = Color{0.86f, 0.85f, 0.84f, 1};
        map.view.boards[i] = b;
    }
    Node* mist = mapNode->CreateChild("BorderMist");
    mist->sizeDelta = mapNode->sizeDelta;
    MistClouds(mist, mapNode->sizeDelta);
}

void Hud(MapController& map, Node* layer) {
    Node* hud = layer->CreateChild("Hud");
    Stretch(hud);
    const Vec2 topLeft{0, 1}, topRight{1, 1}, top{0.5f, 1};

    // A veil of paper under the top lines, densest at the screen's edge and gone by a fifth of
    // the way down: the level, money and countdowns stay legible when the crowd passes under
    // them. Wider than the screen, so only its lower fade shows.
    Node* veil = FlatImage(hud, "HudVeil", Color::FromBytes(0xEF, 0xE8, 0xD8, 0xC0));
    veil->anchorMin = veil->anchorMax = top;
    veil->anchoredPosition = {0, 30};
    veil->sizeDelta = {1900, 900};
    veil->GetComponent<Image>()->material = std::make_shared<engine::Material>("fog");

    // Level and experience: a line over a thin brush bar, top left.
    map.course.expLabel =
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
    map.course.expBar = bar;

    // Money: the silver icon and the amount, top right; the amount swells when silver comes in.
    Image* icon = SpriteImage(hud, "MoneyIcon", "ui/money");
    icon->node()->anchorMin = icon->node()->anchorMax = topRight;
    icon->node()->pivot = {1, 1};
    icon->node()->anchoredPosition = {-250, -36};
    icon->node()->sizeDelta = {64, 64};
    Text* money = Label(hud, "MoneyLabel", topRight, {1, 1}, {-40, -40}, {200, 60}, 44,
                        Text::Alignment::Right);
    money->color = kGold;
    money->pictureScaleLevels = 1;  // its pulse
    map.course.moneyLabel = money;
    // A swell to 1.25 and back in 0.3 s, restarted by each gain; the kit's pulse, so the
    // animation speed groups reach it.
    auto* pulse =
        money->node()->AddComponentWith<ScaleLargerAndSmaller>([](ScaleLargerAndSmaller& p) {
            p.bPlayAwake = false;
            p.bPlayOnce = true;
            p.largerDuration = 0.15f;
            p.SmallerDuration = 0.15f;
            p.smallestScale = 1;
            p.largestScale = 1.25f;
        });
    map.course.moneyPulse = pulse;

    // The two countdown lines, under the top edge in the middle.
    map.course.bossComeCountdownLabel = Label(hud, "BossCountdown", top, {0.5f, 1}, {0, -150},
                                              {700, 56}, 38, Text::Alignment::Center);
    map.course.merchantComeCountdownLabel =
        Label(hud, "MerchantCountdown", top, {0.5f, 1}, {0, -206}, {700, 56}, 38,
              Text::Alignment::Center);
}

namespace {
constexpr auto kBattle = BaseAnimation::Anim_Speed_Group::Battle;
// The share of a role's box its token fills, standing on the box's foot.
constexpr float kTokenShare = 0.6f;

// The afterimage that flies from a role to its target: a faint wash of ink with a trail, the
// trail off until a flight switches it on.
Node* PhantomTemplate(Node* templates, const char* name, Color ink, float trailWidth) {
    Node* n = FlatImage(templates, name, Color{ink.r, ink.g, ink.b, 0.12f});
    n->GetComponent<Image>()->shape = Image::Shape::Ellipse;
    n->sizeDelta = {120, 120};
    n->AddComponentWith<engine::Trail>([&](engine::Trail& t) {
        t.time = 0.1f;
        t.startWidth = trailWidth;
        t.endWidth = 0;
        t.startColor = Color{ink.r, ink.g, ink.b, 0.85f};
        t.minVertexDistance = 4;
        t.enabled(false);
    });
    return n;
}

// A slash picture that swells out of the strike and fades, then removes itself.
Node* SlashTemplate(Node* templates, const char* name, const char* sprite, float size) {
    Image* img = SpriteImage(templates, name, sprite);
    Node* n = img->node();
    n->sizeDelta = {size, size};
    auto* player = n->AddComponent<engine::Animator>();
    player->AddState(
        "Attack", 0.22f,
        [](Node& node, float t) {
            const float s = 0.75f + 0.4f * t;
            node.localScale = {s, s, 1};
            if (auto* image = node.GetComponent<Image>()) image->color.a = 1 - t * t * t;
        },
        false, "End");
    player->AddState("End", 1, nullptr);
    n->AddComponentWith<AnimStateCTR>([](AnimStateCTR& a) {
        a.destroyStateName = "End";
        a.animSpeedGroup = kBattle;
    });
    return n;
}

// The row of buff icons over the health bar, centred on the token.
NodeArranger* BuffRow(Node* token) {
    Node* row = token->CreateChild("BuffContainer");
    row->anchorMin = row->anchorMax = {0.5f, 1};
    row->anchoredPosition = {0, 62};
    row->sizeDelta = {0, 0};
    return row->AddComponentWith<NodeArranger>([](NodeArranger& a) {
        a.arrangeAxis = NodeArranger::Arrange_Axis::Horizontal;
        a.bUseHeadElement = false;
        a.bFixedNodeSize = true;
        a.nodePositionDelta = {46, 0};
    });
}
}  // namespace

Node* RoleTemplate(Node* templates, MapController& map) {
    Node* role = templates->CreateChild("RoleTemplate");
    role->sizeDelta = {120, 120};
    auto* rc = role->AddComponent<RoleController>();
    role->AddComponent<RoleAttribute>();
    role->AddComponent<RoleAttack>();
    role->AddComponent<RoleUnderAttack>();
    auto* buff = role->AddComponent<RoleBuff>();
    role->AddComponent<RoleAnimation>();
    role->AddComponent<BasisPosition>()->basisPoint = {0.5f, 0};
    auto* body = role->AddComponent<engine::Rigidbody2D>();
    body->freezeRotation(true);
    body->mass(1);
    role->AddComponent<engine::CircleCollider2D>();
    role->AddComponentWith<ScaleElastic>([](ScaleElastic& s) {
        s.duration = 0.3f;
        s.elasticMode = AnimParams::Elastic_Mode::End;
        s.ratio = 0.08f;
        s.animSpeedGroup = kBattle;
        s.enabled(false);
    });
    // The strikes of one attack cycle wait here, a tenth of a second apart.
    role->AddComponent<DelayExecute>()->animSpeedGroup = kBattle;
    // Tapping a role opens its details (bound by the map).
    role->AddComponent<MButton>();

    rc->originalAvatarColor = 0xFFFFFFFFu;
    rc->playerHealthBarColor = ColorStyle::green_health_bar;
    rc->enemyHealthBarColor = ColorStyle::red_health_bar;
    rc->playerAttackAreaColor = ColorStyle::green_attack_area;
    rc->enemyAttackAreaColor = ColorStyle::red_attack_area;
    rc->afterimageContainer = map.afterimageContainer;

    // The token stands on the role's feet, smaller than its box: feet bump 40 units apart, and
    // a token the box's width buried its neighbours. A paper rim under each cuts its edge
    // across the one behind, so a crowd stays countable.
    Node* token = role->CreateChild("Token");
    token->anchorMin = {0.5f - kTokenShare / 2, 0};
    token->anchorMax = {0.5f + kTokenShare / 2, kTokenShare};
    token->pivot = {0.5f, 0};
    token->sizeDelta = {0, 0};
    rc->token = token;
    Stretch(SpriteImage(token, "Rim", "frame/rim")->node(), {30, 30});
    Image* avatar = SpriteImage(token, "Avatar", "avatar/贼");
    Stretch(avatar->node());
    // The hit flash, switched on by a strike.
    avatar->node()->AddComponent<ColorChangeAndRestore>()->enabled(false);
    rc->avatar = avatar;
    Image* frame = SpriteImage(avatar->node(), "Frame", "frame/ring");
    Stretch(frame->node(), {16, 16});
    rc->frameOutter = frame;
    // Rim, portrait and ring drawn as one picture; the bar and the buffs above stay live.
    token->AddComponent<engine::CachedGroup>()->leadingChildren =
        avatar->node()->GetSiblingIndex() + 1;

    // A short bar over the token, clear of the hero's mark; it grows with a taller token.
    Image* track = SpriteImage(token, "HealthBarBg", "ui/health_track");
    Node* t = track->node();
    t->anchorMin = {0.1f, 1};
    t->anchorMax = {0.9f, 1};
    t->pivot = {0.5f, 0};
    t->anchoredPosition = {0, 24};
    t->sizeDelta = {0, 12};
    t->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    rc->healthBarBg = t;
    Image* fill = SpriteImage(t, "HealthBar", "ui/health_bar");
    Stretch(fill->node());
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    rc->healthBar = fill->node();
    buff->buffContainer = BuffRow(token);

    Image* arrow = SpriteImage(role, "ArrowToMerchant", "npc/merchant_arrow");
    arrow->node()->sizeDelta = {56, 40};
    arrow->node()->SetActive(false);
    rc->arrowToMerchant = arrow->node();

    // Phantoms leave from the role's centre: their movers place them relative to it.
    Node* phantoms = role->CreateChild("PhantomContainer");
    phantoms->sizeDelta = {0, 0};
    constexpr Color kInkPhantom = Color::FromBytes(0x1F, 0x1B, 0x16);
    auto* slash = role->AddComponent<Phantom_Slash>();
    slash->phantomContainer = phantoms;
    slash->phantomTemplate = PhantomTemplate(templates, "SlashPhantomTemplate", kInkPhantom, 10);
    slash->slashAminContainer = map.attackAnimContainer;
    slash->slashAnimTemplate = {
        SlashTemplate(templates, "SlashHeroTemplate", "slash/hero", 190),
        SlashTemplate(templates, "SlashEnemyTemplate", "slash/enemy", 170),
        SlashTemplate(templates, "SlashWindTemplate", "slash/whirlwind", 230)};
    auto* area = role->AddComponent<Phantom_SkillAttackArea>();
    area->phantomContainer = phantoms;
    area->phantomTemplate = PhantomTemplate(templates, "SkillPhantomTemplate", kInkPhantom, 40);

    rc->skillModContainer = role->CreateChild("SkillModContainer");
    return role;
}

void HeroMarkLayer(MapController& map, Node* layer) {
    Node* n = layer->CreateChild("HeroMark");
    n->AddComponent<HeroMark>()->map = &map;
    Image* ring = SpriteImage(n, "Ring", "ui/hero_mark");
    Stretch(ring->node());
    ring->node()->SetActive(false);  // until there is a hero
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
