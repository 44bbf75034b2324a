#include "map/hero_mark.h"

#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"

void HeroMark::Awake() {
    scene_ = node()->scene();
    if (scene_)
        listener_ = scene_->beforeDraw.Add([this] {
            if (isActiveAndEnabled()) Follow();
        });
}

void HeroMark::OnDestroy() {
    if (scene_) scene_->beforeDraw.Remove(listener_);
    scene_ = nullptr;
}

void HeroMark::Follow() {
    engine::Node* mark = node();
    RoleController* hero = map ? map->PlayerRole() : nullptr;
    const engine::Node* token = hero && hero->avatar ? hero->avatar->node() : nullptr;
    const bool shown = token && token->activeInHierarchy();
    // Only its children come and go: the mark's own node stays active, so it keeps listening.
    for (int i = 0; i < mark->childCount(); ++i)
        if (mark->GetChild(i)->activeSelf() != shown) mark->GetChild(i)->SetActive(shown);
    if (!shown) return;
    // Round the hero's token, wherever the token stands in the role.
    const float grown = hero->token ? hero->token->localScale.x : 1.f;
    const float w = token->size().x * grown * widthRate;
    const engine::Vec2 size{w, w};
    if (!(mark->sizeDelta == size)) mark->sizeDelta = size;
    mark->position(token->position());
}
