// What a role shows around itself: shadow, attack ellipse, health bar, portrait and frame, the
// hero's arrow to the merchant.
#include <cmath>
#include <cstring>

#include "data/color_style.h"
#include "data/player_settings.h"
#include "data/resource_controller.h"
#include "data/save_controller.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "map/api/battle_map.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

using engine::Vec2;

namespace {
const char* const kAttackAreaSprite = "ui/attack_area";
const char* const kAttackAreaSprite_Hero = "ui/attack_area_hero";
const char* const kAttackAreaSprite_Foe = "ui/attack_area_foe";

// Outside the loop's one pass over every role: the attachment takes the role's own index.
// Sizes an attachment every frame without touching an unchanged rectangle (the common case).
void Resize(engine::Node* n, Vec2 size) {
    if (n->anchorMin == n->anchorMax) {
        if (!(n->sizeDelta == size)) n->sizeDelta = size;
    } else {
        BaseNode::SetNodeSize(n, size);
    }
}

void SyncIndex(engine::Node* attachment, const engine::Node* role) {
    if (attachment && attachment->parent()) attachment->SetSiblingIndex(role->GetSiblingIndex());
}

// A float's bits (the browser build's C++ library has no std::bit_cast).
uint32_t Bits(float f) {
    uint32_t b;
    static_assert(sizeof b == sizeof f);
    std::memcpy(&b, &f, sizeof b);
    return b;
}
}  // namespace

bool RoleController::LayoutKey::Matches(float w, Vec2 p, float a) const {
    return set && Bits(w) == width && Bits(p.x) == x && Bits(p.y) == y && Bits(a) == reach;
}

void RoleController::LayoutKey::Keep(float w, Vec2 p, float a, const engine::Node& attachment) {
    width = Bits(w);
    x = Bits(p.x);
    y = Bits(p.y);
    reach = Bits(a);
    set = attachment.anchorMin == attachment.anchorMax;
}

void RoleController::AddShadow(engine::Node* shadowObj) {
    if (shadow) {
        rt_shadow = nullptr;
        Node::DestroyImmediate(shadow.get());
    }
    shadow = shadowObj;
    rt_shadow = shadowObj;
    shadowKey_.set = false;
    if (shadowObj) shadowObj->name(node()->name());
    RefreshShadowSizeAndPos();
}

void RoleController::RefreshShadowSizeAndPos(bool syncSiblingIndex) {
    LayOutShadow(Width(), position());
    if (syncSiblingIndex) SyncIndex(rt_shadow.get(), node());
}

void RoleController::LayOutAttachments() {
    if (!attachmentsFollow_) return;
    const float w = Width();
    const Vec2 p = position();
    LayOutShadow(w, p);
    LayOutAttackArea(w, p);
}

void RoleController::LayOutShadow(float w, Vec2 p) {
    // An unchanged role leaves its shadow alone without even looking it up (most of a crowd
    // stands between physics steps); a shadow gone since reads absent.
    if (shadowKey_.Matches(w, p, 0)) return;
    engine::Node* s = rt_shadow.get();
    if (!s) return;
    Resize(s, {w, w / 3});
    s->anchoredPosition = {p.x, p.y - w / 2};
    shadowKey_.Keep(w, p, 0, *s);
}

void RoleController::ShowShadow(bool bShow) {
    if (shadow && shadow->activeSelf() != bShow) shadow->SetActive(bShow);
}

void RoleController::AddAttackArea(engine::Node* attackArea) {
    if (attackAreaCircle) {
        rt_attackArea = nullptr;
        Node::DestroyImmediate(attackAreaCircle.get());
    }
    attackAreaCircle = attackArea;
    rt_attackArea = attackArea;
    attackAreaKey_.set = false;
    if (attackArea) attackArea->name(node()->name());
    RefreshAttackAreaCircleColor();
    RefreshAttackAreaCircleSizeAndPos();
}

void RoleController::RefreshAttackAreaCircleSizeAndPos(bool syncSiblingIndex) {
    LayOutAttackArea(Width(), position());
    if (syncSiblingIndex) SyncIndex(rt_attackArea.get(), node());
}

void RoleController::LayOutAttackArea(float w, Vec2 p) {
    const RoleAttribute* a = attribute();
    const float A = a ? a->FinalAttackArea() : 0.f;
    if (attackAreaKey_.Matches(w, p, A)) return;
    engine::Node* c = rt_attackArea.get();
    if (!c) return;
    Resize(c, {2 * A, A});
    c->anchoredPosition = {p.x, p.y - w / 2};
    attackAreaKey_.Keep(w, p, A, *c);
}

void RoleController::ShowAttackArea(bool bShow) {
    if (attackAreaCircle && attackAreaCircle->activeSelf() != bShow)
        attackAreaCircle->SetActive(bShow);
}

void RoleController::RefreshAttackAreaCircleColor() {
    if (!attackAreaCircle) return;
    auto* img = attackAreaCircle->GetComponent<engine::Image>();
    if (!img) return;
    img->color = bPlayer ? playerAttackAreaColor : enemyAttackAreaColor;
    // Colour-safe cues: the sides differ by their rims as well (closed double ring for the hero,
    // broken ring with dots for an enemy).
    engine::Scene* scene = attackAreaCircle->scene();
    const bool safe = (scene ? PlayerSettings::Of(*scene) : PlayerSettings::Current()).bColourSafe;
    img->sprite = !safe     ? kAttackAreaSprite
                  : bPlayer ? kAttackAreaSprite_Hero
                            : kAttackAreaSprite_Foe;
}

void RoleController::Refresh_UI() {
    RefreshBodySizeAndPos();
    RefreshHealthBarColor();
    RefreshColliderSize();
    RefreshPlayerAvatar();
}

void RoleController::RefreshBodySizeAndPos() {
    const float w = Width();
    for (auto& n : body_phantoms) {
        if (!n) continue;
        SetNodeSize(n.get(), {w / 3, w / 3});
        n->anchoredPosition = {};
    }
}

void RoleController::RefreshHealthBarColor() {
    RefreshHealthBarShown();
    if (!healthBar) return;
    if (auto* img = healthBar->GetComponent<engine::Image>())
        img->color = bPlayer ? playerHealthBarColor : enemyHealthBarColor;
}

void RoleController::RefreshColliderSize() {
    // A small circle at the feet: roles bump into each other and into rocks by their feet.
    if (engine::CircleCollider2D* c = circleCollider()) {
        const float w = Width();
        c->radius(w / 6);
        c->offset({0, w / 6 - w / 2});
    }
}

void RoleController::RefreshPlayerAvatar() {
    if (avatar) {
        if (bPlayer) {
            const bool female =
                SaveController::GetGender() == SaveController::Player_Gender::Female;
            // The shared pictures hold the hero's faces; a battle built without them (tests)
            // falls back to the faces' own names.
            if (const ResourceController* res = ResourceController::instance.get())
                avatar->sprite = female ? res->avatar_female : res->avatar_male;
            else
                avatar->sprite = female ? "avatar/hero_female" : "avatar/hero_male";
        } else {
            avatar->sprite = textItemRole ? textItemRole->avatarImage : std::string();
            avatar->color = engine::Color32::FromPacked(originalAvatarColor).ToColor();
        }
    }
    if (frameOutter && textItemRole) {
        frameOutter->color = textItemRole->OutterFrameColor();
        // Elites wear a double ring, bosses the seal ring.
        const int32_t rare = textItemRole->rare;
        frameOutter->sprite = rare >= 3   ? "frame/ring_boss"
                              : rare == 2 ? "frame/ring_elite"
                                          : "frame/ring";
    }
    if (token) {
        const bool standsOut = bPlayer || (textItemRole && textItemRole->rare >= 2);
        const float s = standsOut ? eliteTokenScale : 1.f;
        token->localScale = {s, s, 1};
    }
}

void RoleController::OnHealthChange() {
    if (!healthBar) return;
    const RoleAttribute* a = attribute();
    if (auto* img = healthBar->GetComponent<engine::Image>(); img && a)
        img->fillAmount = a->HealthPercent();
    RefreshHealthBarShown();
}

void RoleController::RefreshHealthBarShown() {
    // In a crowd a bar over every token reads as a heap of red lines: an ordinary enemy shows
    // its bar once it is hurt; the hero, elites and the boss always do.
    if (!healthBarBg) return;
    const RoleAttribute* a = attribute();
    const bool standsOut = bPlayer || (textItemRole && textItemRole->rare >= 2);
    const bool shown = standsOut || !a || a->HealthPercent() < 1.f;
    // Faded through its group where it has one: switching the node off and on would make the
    // scene gather its tick list again each time an enemy is first hurt.
    if (auto* group = healthBarBg->GetComponent<engine::CanvasGroup>())
        group->alpha = shown ? 1.f : 0.f;
    else if (healthBarBg->activeSelf() != shown)
        healthBarBg->SetActive(shown);
}

void RoleController::UpdateArrowToMerchant() {
    if (!bPlayer || !arrowToMerchant) return;
    const bool appeared = map && map->isMerchantAppeared();
    if (arrowToMerchant->activeSelf() != appeared) arrowToMerchant->SetActive(appeared);
    if (!appeared) return;
    const Vec2 d = (map->MerchantPosition() - position()).Normalized();
    arrowToMerchant->localEulerAngles.z = std::atan2(d.y, d.x) * 57.29578f;
    arrowToMerchant->anchoredPosition = d * (Width() / 2 + 40);
}
