/*
 * Builds the nodes that skills are copied from and hands them to the role template.
 * BuildSkillTemplates first makes the shared pieces, two warning shapes and three strikes, then
 * creates the skill modules that point at them and stores each module in the RoleController. Both
 * warning shapes serve several modules, so a change to one shows in each skill using it. The map's
 * containers are read during the build and have to be set before it.
 */
#include "scene/skill_templates.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/image.h"
#include "kit/anim/anim_state_ctr.h"
#include "kit/anim/move_and_fade_out.h"
#include "kit/tools/base_node.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"
#include "skills/skill_attack_area.h"
#include "skills/skill_bullet.h"
#include "skills/skill_fei_long_jian.h"
#include "skills/skill_heng_shan_yue.h"
#include "skills/skill_hu_jian_xing.h"
#include "skills/skill_san_hun_biao.h"
#include "skills/skill_zhui_ying.h"
#include "skills/skill_zong_tian_lei.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Vec2;

namespace {
// The warning: a dashed ink rim round a pale wash of the whole zone, and a cinnabar wash that
// fills it over the warning time. Deeper and harder-edged than the soft attack ellipses, so a
// player reads "get out" at a glance.
constexpr Color kRim = Color::FromBytes(0x1F, 0x1B, 0x16, 0xD8);
// Alpha 0x30 is about 19 percent and kFill's 0x90 about 56, so the part already filled stands out
// from the part still waiting.
constexpr Color kZone = Color::FromBytes(0x5A, 0x54, 0x4B, 0x30);
constexpr Color kFill = Color::FromBytes(0xB3, 0x26, 0x1E, 0x90);
// The colour-safe hatching: ink, light enough to leave the fill readable beneath.
constexpr Color kHatch = Color::FromBytes(0x1F, 0x1B, 0x16, 0x90);

// Warnings and strikes lie over the map, so they let pointers through. The image is returned so
// that callers can make it sliced or fade it.
Image* Picture(Node* n, const char* sprite, Color color = Color::white()) {
    auto* img = n->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// With the anchors in opposite corners and no extra size, the child follows its parent's size. The
// pivot decides where scaling starts from: {0.5, 0.5} grows from the middle, {0, 0.5} from the
// left edge.
Node* Stretched(Node* parent, const char* name, Vec2 pivot) {
    Node* n = parent->CreateChild(name);
    n->anchorMin = {0, 0};
    n->anchorMax = {1, 1};
    n->sizeDelta = {0, 0};
    n->pivot = pivot;
    n->anchoredPosition = {0, 0};
    return n;
}

// Children are added from back to front: zone, fill, hatching. Zone and fill share a sprite, so at
// full scale the fill covers the zone exactly. The hatching starts hidden, and the controller gets
// a reference to it.
Node* EllipseArea(Node* templates) {
    Node* n = templates->CreateChild("SkillAreaEllipse");
    n->sizeDelta = {600, 300};
    Picture(n, "skill/area_outline_circle", kRim);
    Picture(Stretched(n, "Zone", {0.5f, 0.5f}), "skill/area_fill_circle", kZone);
    Node* inner = Stretched(n, "inner", {0.5f, 0.5f});
    Picture(inner, "skill/area_fill_circle", kFill);
    Node* pattern = Stretched(n, "Pattern", {0.5f, 0.5f});
    Picture(pattern, "skill/area_hatch_circle", kHatch);
    pattern->SetActive(false);
    auto* area = n->AddComponent<SkillAttackAreaController_Circle>();
    area->inner = inner;
    area->pattern = pattern;
    return n;
}

// Its pivot at the middle of the left edge: placed at the caster and turned, it runs from the
// caster towards the target.
Node* CorridorArea(Node* templates) {
    Node* n = templates->CreateChild("SkillAreaCorridor");
    n->pivot = {0, 0.5f};
    n->sizeDelta = {600, 300};
    Picture(n, "skill/area_outline_rect", kRim)->type = Image::Type::Sliced;
    Picture(Stretched(n, "Zone", {0, 0.5f}), "skill/area_fill_rect", kZone)->type =
        Image::Type::Sliced;
    // The same left-edge pivot as the corridor itself, so a fill scaled in length starts at the
    // caster.
    Node* inner = Stretched(n, "inner", {0, 0.5f});
    Picture(inner, "skill/area_fill_rect", kFill)->type = Image::Type::Sliced;
    Node* pattern = Stretched(n, "Pattern", {0, 0.5f});
    Picture(pattern, "skill/area_hatch_rect", kHatch);
    pattern->SetActive(false);
    auto* area = n->AddComponent<SkillAttackAreaController_Rect>();
    area->inner = inner;
    area->pattern = pattern;
    return n;
}

// A strike: its picture snaps out to full size in the first fifth of its time, holds, and
// fades over the last half; then the node goes.
Node* Strike(Node* templates, const char* name, const char* sprite, Vec2 pivot, bool alongX,
             float length) {
    Node* n = templates->CreateChild(name);
    n->pivot = pivot;
    Image* img = Picture(n, sprite);
    auto* player = n->AddComponent<engine::Animator>();
    // The animator keeps the lambda below, so it captures a Ref that can be tested before each
    // use, not a raw pointer.
    engine::Ref<Image> image(img);
    player->AddState("Idle", 0.01f, nullptr, true);
    player->AddState(
        "Attack", length,
        [image, alongX](Node& node, float t) {
            // At t = 0.1 grow is 0.5: a strike along x is at half its length, another at 0.85 of
            // its size. At t = 0.75 the alpha is down to 0.5.
            const float grow = BaseNode::SmoothStep(0, 0.2f, t);
            node.localScale = alongX ? engine::Vec3{grow, 1, 1}
                                     : engine::Vec3{0.7f + 0.3f * grow, 0.7f + 0.3f * grow, 1};
            if (image) image->color.a = 1 - BaseNode::SmoothStep(0.5f, 1, t);
        },
        false, "End");
    player->AddState("End", 0.01f, nullptr, true);
    auto* ctr = n->AddComponent<AnimStateCTR>();
    // "End" has to agree in three places, Attack's follow-up, the state itself and this field, or
    // the finished strike would not be removed.
    ctr->destroyStateName = "End";
    ctr->animSpeedGroup = AnimStateCTR::Anim_Speed_Group::Battle;
    return n;
}

// Sets only the picture and the timings, 0.4 to move and 0.2 to fade; no destination is given
// here.
Node* Bolt(Node* templates) {
    Node* n = templates->CreateChild("ThunderBolt");
    Picture(n, "skill/thunder");
    auto* fly = n->AddComponent<MoveAndFadeOut>();
    fly->moveDuration = 0.4f;
    fly->fadeOutDuration = 0.2f;
    return n;
}

// The dart: a spinning four-pointed star inside a trigger the size the skill gives it.
Node* Dart(Node* templates) {
    Node* n = templates->CreateChild("SanHunBiao");
    n->sizeDelta = {200, 200};
    Node* star = n->CreateChild("Star");
    star->sizeDelta = {110, 110};
    Picture(star, "skill/dart");
    auto* body = n->AddComponent<engine::Rigidbody2D>();
    body->freezeRotation(false);
    body->mass(0.1f);
    // It spins at one rate the whole flight.
    body->angularDamping(0);
    auto* trigger = n->AddComponent<engine::CircleCollider2D>();
    trigger->isTrigger(true);
    // A diameter of 200, the node's own size. The star is 110 wide, so the trigger reaches 45
    // units beyond it on each side.
    trigger->radius(100);
    n->AddComponent<SkillBullet_SanHunBiao>();
    return n;
}

// Makes a node carrying skill component S, with its warning template and the map's container for
// the copies.
template <class S>
Node* Module(Node* templates, const char* name, Node* area, MapController& map) {
    Node* n = templates->CreateChild(name);
    auto* s = n->AddComponent<S>();
    s->skillAttackAreaTemplate = area;
    s->skillAttackAreaContainer = map.skillAttackAreaContainer;
    return n;
}

// Adds a strike to what Module sets. Module has just attached S, so GetComponent finds it.
template <class S>
Node* AnimModule(Node* templates, const char* name, Node* area, Node* anim, MapController& map) {
    Node* n = Module<S>(templates, name, area, map);
    auto* s = n->GetComponent<S>();
    s->skillAttackAnimTemplate = anim;
    s->skillAttackAnimContainer = map.skillAttackAnimContainer;
    return n;
}
}  // namespace

void BuildSkillTemplates(Node* templates, MapController& map, Node* roleTemplate) {
    Node* root = templates->CreateChild("SkillTemplates");
    Node* ellipse = EllipseArea(root);
    Node* corridor = CorridorArea(root);
    Node* sword = Strike(root, "StrikeSword", "skill/strike_sword", {0.5f, 0.5f}, false, 0.5f);
    Node* quake = Strike(root, "StrikeQuake", "skill/strike_quake", {0.5f, 0.5f}, false, 0.6f);
    // Left-edge pivot and growth along x only: the claw extends out of the caster, like the
    // corridor it is paired with.
    Node* claw = Strike(root, "StrikeClaw", "skill/strike_claw", {0, 0.5f}, true, 0.45f);

    auto* rc = roleTemplate ? roleTemplate->GetComponent<RoleController>() : nullptr;
    // Without a role template carrying a RoleController, the shapes and strikes stay built but no
    // module, dart or bolt is created.
    if (!rc) return;
    rc->skillTemplate_feiLongJian =
        AnimModule<Skill_FeiLongJian>(root, "Skill_FeiLongJian", ellipse, sword, map);
    rc->skillTemplate_HengShanYue =
        AnimModule<Skill_HengShanYue>(root, "Skill_HengShanYue", ellipse, quake, map);
    rc->skillTemplate_huJianXing =
        AnimModule<Skill_HuJianXing>(root, "Skill_HuJianXing", corridor, claw, map);
    rc->skillTemplate_ZhuiYing = Module<Skill_ZhuiYing>(root, "Skill_ZhuiYing", ellipse, map);

    Node* darts = Module<Skill_SanHunBiao>(root, "Skill_SanHunBiao", corridor, map);
    auto* sanHunBiao = darts->GetComponent<Skill_SanHunBiao>();
    sanHunBiao->sanHunBiaoTemplate = Dart(root);
    // The darts, and the bolts below, share the map's container for strike animations.
    sanHunBiao->sanHunBiaoContainer = map.skillAttackAnimContainer;
    rc->skillTemplate_SanHunBiao = darts;

    Node* thunder = Module<Skill_ZongTianLei>(root, "Skill_ZongTianLei", corridor, map);
    auto* zongTianLei = thunder->GetComponent<Skill_ZongTianLei>();
    zongTianLei->bulletTemplate = Bolt(root);
    zongTianLei->bulletContainer = map.skillAttackAnimContainer;
    rc->skillTemplate_ZongTianLei = thunder;
}
