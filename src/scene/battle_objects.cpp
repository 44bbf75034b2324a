// The templates of the map's passive objects: sceneries, spoils and the merchant.
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/image.h"
#include "kit/widgets/basis_position.h"
#include "map/api/battle_layers.h"
#include "map/npc_controller.h"
#include "map/scenery_controller.h"
#include "map/spoil_controller.h"
#include "scene/battle_parts.h"

using engine::Node;
using engine::Vec2;

namespace battle_parts {

namespace {
struct Look {
    const char* picture;
    Vec2 pictureSize;  // pixels, for the aspect
    float minSize, maxSize;
    float radius;    // circle radius / size
    float circleUp;  // circle centre above the foot / size
    Vec2 box;        // box size / size
    float boxUp;     // box centre above the foot / size
};

// Rocks block with their whole foot; bamboo with its clump of stalks; pines only at the trunk,
// so the crowd passes under the crown. Each box (the firm base) lies inside its circle, so a
// role meets a round face and slides round instead of stalling against a flat one.
constexpr Look kLooks[] = {
    {"scenery/rock_1", {160, 120}, 140, 200, 0.32f, 0.2f, {0.5f, 0.2f}, 0.14f},
    {"scenery/rock_2", {224, 160}, 180, 250, 0.32f, 0.2f, {0.5f, 0.2f}, 0.14f},
    {"scenery/rock_3", {288, 200}, 220, 300, 0.33f, 0.2f, {0.52f, 0.2f}, 0.14f},
    {"scenery/bamboo_1", {160, 240}, 150, 200, 0.2f, 0.1f, {0.3f, 0.1f}, 0.08f},
    {"scenery/bamboo_2", {200, 288}, 180, 240, 0.2f, 0.1f, {0.3f, 0.1f}, 0.08f},
    {"scenery/bamboo_3", {240, 320}, 210, 270, 0.2f, 0.1f, {0.3f, 0.1f}, 0.08f},
    {"scenery/pine_1", {192, 224}, 200, 260, 0.11f, 0.08f, {0.16f, 0.08f}, 0.08f},
    {"scenery/pine_2", {256, 288}, 240, 300, 0.11f, 0.08f, {0.16f, 0.08f}, 0.08f},
    {"scenery/pine_3", {320, 320}, 270, 340, 0.11f, 0.08f, {0.16f, 0.08f}, 0.08f},
};
}  // namespace

Node* SceneryTemplate(Node* templates) {
    Node* n = templates->CreateChild("SceneryTemplate");
    n->pivot = {0.5f, 0};  // the foot: shadows and the drawing order go by it
    n->sizeDelta = {200, 200};
    auto* sc = n->AddComponent<SceneryController>();
    for (const Look& l : kLooks) {
        ScenerySource src;
        src.sceneryImage = l.picture;
        src.shadowImage = "shadow/scenery";
        src.minSize = {l.minSize, l.minSize};
        src.maxSize = {l.maxSize, l.maxSize};
        src.circleColliderRadiusRate_to_NodeSize = l.radius;
        src.circleColliderOffsetRate_to_NodeSize = {0, l.circleUp};
        src.colliderSizeRate_to_NodeSize = l.box;
        src.colliderOffsetRate_to_NodeSize = {0, l.boxUp};
        src.pictureAspect = l.pictureSize.y / l.pictureSize.x;
        sc->scenerySources.push_back(src);
    }
    engine::Image* img = SpriteImage(n, "Picture", kLooks[0].picture);
    Node* p = img->node();
    p->anchorMin = p->anchorMax = {0.5f, 0};
    p->pivot = {0.5f, 0};
    sc->image = img;
    // No body: fixed obstacles the roles' bodies slide round. Without friction, or a chaser
    // pressing on one (its velocity is set anew every frame) would stick where it touched.
    auto* circle = n->AddComponent<engine::CircleCollider2D>();
    auto* box = n->AddComponent<engine::BoxCollider2D>();
    circle->friction(0);
    box->friction(0);
    circle->layer(battle_layers::kScenery);
    box->layer(battle_layers::kScenery);
    return n;
}

Node* SceneryShadowTemplate(Node* templates) {
    return SpriteImage(templates, "SceneryShadowTemplate", "shadow/scenery")->node();
}

Node* SpoilTemplate(Node* templates) {
    Node* n = templates->CreateChild("SpoilTemplate");
    n->sizeDelta = {72, 72};
    auto* img = n->AddComponent<engine::Image>();
    img->sprite = "spoil/herbs";
    img->raycastTarget = false;
    n->AddComponent<BasisPosition>()->basisPoint = {0.5f, 0};
    n->AddComponent<SpoilController>()->image = img;
    return n;
}

Node* SpoilShadowTemplate(Node* templates) {
    return SpriteImage(templates, "SpoilShadowTemplate", "ui/shadow")->node();
}

Node* NpcTemplate(Node* templates) {
    Node* n = templates->CreateChild("NpcTemplate");
    n->sizeDelta = {150, 180};
    // His place is near his feet, so the shadow laid out from it falls round them, a little to
    // the left as the light comes, and his trigger circle covers his feet and baskets.
    n->pivot = {0.5f, 0.1f};
    auto* img = n->AddComponent<engine::Image>();
    img->sprite = "npc/merchant";
    img->raycastTarget = false;
    n->AddComponent<BasisPosition>()->basisPoint = {0.5f, 0};
    auto* trigger = n->AddComponent<engine::CircleCollider2D>();
    trigger->isTrigger(true);
    // Only the hero's walking in opens the shop.
    trigger->layer(battle_layers::kMerchant);
    n->AddComponent<NPCController>();
    return n;
}

Node* NpcShadowTemplate(Node* templates) {
    // The sceneries' wash: a standing figure casts one as a rock does.
    return SpriteImage(templates, "NpcShadowTemplate", "shadow/scenery")->node();
}

}  // namespace battle_parts
