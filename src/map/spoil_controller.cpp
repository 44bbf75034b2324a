#include "map/spoil_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/image.h"
#include "kit/widgets/basis_position.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

using engine::Vec2;

int32_t SpoilController::CureValue(Spoil_Name name) {
    switch (name) {
        case Spoil_Name::Herbs:
            return 100;
        case Spoil_Name::Medicine:
            return 300;
    }
    return 1;
}

void SpoilController::RandomInit() {
    Init(engine::Random::Range(0.f, 1.f) < 0.33f ? Spoil_Name::Medicine : Spoil_Name::Herbs);
}

void SpoilController::Init(Spoil_Name name) {
    spoilName = name;
    if (!image) return;
    if (name == Spoil_Name::Medicine) image->sprite = imageMedicine;
    if (name == Spoil_Name::Herbs) image->sprite = imageHerbs;
}

void SpoilController::Update_Spoil(RoleController* playerRole) {
    const BasisPosition* basis = node()->GetComponent<BasisPosition>();
    if (!bFlying_ && playerRole && basis && playerRole->isTargetInMyAttackArea(basis)) {
        bFlying_ = true;
        flown_ = 0;
        from_ = node()->anchoredPosition;
        target_ = playerRole;
    }
    UpdateShadow();
}

void SpoilController::Update(float dt) {
    if (!bFlying_) return;
    RoleController* hero = target_.get();
    // The hero fell on the way: nobody to heal.
    if (!hero || !hero->node()->activeInHierarchy()) {
        DestroySpoil();
        return;
    }
    flown_ += dt;
    const float t = std::clamp(flyDuration > 0 ? flown_ / flyDuration : 1.f, 0.f, 1.f);
    // Ease in and out towards where the hero is now.
    const float k = t * t * (3 - 2 * t);
    node()->anchoredPosition = from_ + (hero->position() - from_) * k;
    if (shadow) {
        const float w = node()->size().x;
        shadow->anchoredPosition = node()->anchoredPosition - Vec2{0, w / 2};
    }
    if (t >= 1) Arrive();
}

void SpoilController::Arrive() {
    RoleController* hero = target_.get();
    RoleAttribute* a = hero ? hero->attribute() : nullptr;
    const SpoilData data = Data();
    int32_t healed = 0;
    if (a) {
        const int32_t before = a->Health();
        a->Cure(data.cureValue);  // the cure pop-up and its sound come with it
        healed = a->Health() - before;
    }
    auto told = onAbsorbed;
    DestroySpoil();
    if (told) told(data, healed);
}

void SpoilController::AddShadow(Node* shadowObj) {
    shadow = shadowObj;
    if (!shadowObj) return;
    shadowObj->name(node()->name());
    const float w = node()->size().x;
    shadowObj->sizeDelta = {w, w / 3};
    shadowObj->anchoredPosition = node()->anchoredPosition - Vec2{0, w / 2};
    UpdateShadow();
}

void SpoilController::UpdateShadow() {
    // Like a scenery's, a spoil's shadow lies under every role: its order among the shadows is
    // left alone rather than fought over with the roles' shadows.
}

void SpoilController::DestroySpoil() {
    bFlying_ = false;
    if (shadow) Node::DestroyImmediate(shadow.get());
    Node::DestroyImmediate(node());
}
