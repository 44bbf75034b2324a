#include "map/scenery_controller.h"

#include "engine/core/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/image.h"
#include "kit/tools/random_tools.h"

using engine::Vec2;

Vec2 ScenerySource::RandomSize() const {
    const float s = engine::Random::Range(minSize.x, maxSize.x);
    return {s, s};
}

engine::CircleCollider2D* SceneryController::circleCollider() const {
    return node()->GetComponent<engine::CircleCollider2D>();
}

engine::BoxCollider2D* SceneryController::boxCollider() const {
    return node()->GetComponent<engine::BoxCollider2D>();
}

void SceneryController::InitScenery() {
    if (scenerySources.empty()) {
        BaseLog::Log("InitScenery：没有可用的景物样式");
        return;
    }
    scenerySource = RandomTools::RandomGetElement(scenerySources);
    const Vec2 size = scenerySource.RandomSize();
    const float s = size.x;
    node()->sizeDelta = size;
    if (image) {
        image->sprite = scenerySource.sceneryImage;
        image->node()->sizeDelta = {s, s * scenerySource.pictureAspect};
    }
    if (engine::CircleCollider2D* c = circleCollider()) {
        c->radius(s * scenerySource.circleColliderRadiusRate_to_NodeSize);
        c->offset(scenerySource.circleColliderOffsetRate_to_NodeSize * s);
    }
    if (engine::BoxCollider2D* b = boxCollider()) {
        b->size(scenerySource.colliderSizeRate_to_NodeSize * s);
        b->offset(scenerySource.colliderOffsetRate_to_NodeSize * s);
    }
}

void SceneryController::AddShadow(Node* shadowObj) {
    shadow = shadowObj;
    if (!shadowObj) return;
    shadowObj->anchoredPosition = node()->anchoredPosition;
    shadowObj->name(node()->name());
    if (auto* img = shadowObj->GetComponent<engine::Image>())
        img->sprite = scenerySource.shadowImage;
    const Vec2 size = node()->size();
    shadowObj->sizeDelta = {size.x, size.y / 2};
}

void SceneryController::UpdateShadow() {
    // Shadows of sceneries lie under every role's (the shadow layer is below the roles) and
    // never overlap one another's figure, so their order among the shadows is left as it is:
    // moving them would fight the roles' shadows' order, kept in one pass each frame.
}

void SceneryController::DestroyScenery() {
    if (shadow) Node::DestroyImmediate(shadow.get());
    Node::DestroyImmediate(node());
}
