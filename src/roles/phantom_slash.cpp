/*
 * Clones a phantom node from a template, starts its trail and sends it flying with a mover
 * component, towards either a node or a fixed point. The phantom classes share TrailOn and MoverOf
 * and return the flying copy. When the template, the container, a needed target or the clone is
 * missing they return nullptr and the callback never runs. The callback is otherwise handed to the
 * mover; only Phantom_Slash wraps it, to leave a slash animation behind on arrival.
 */
#include "roles/phantom_slash.h"

#include <cmath>
#include <utility>

#include "engine/render/trail.h"
#include "kit/anim/anim_state_ctr.h"
#include "roles/role_controller.h"
#include "roles/smooth_move.h"

using engine::Node;
using engine::Vec2;

namespace {
// The copy's trail, switched on; nullptr when the template has none.
engine::Trail* TrailOn(Node* n) {
    auto* trail = n->GetComponentInChildren<engine::Trail>(true);
    if (trail) {
        trail->Clear();
        trail->emitting = true;
        trail->enabled(true);
    }
    return trail;
}

// Reuses the mover the copy already carries from its template, and adds one only when there is
// none.
template <class Mover>
Mover* MoverOf(Node* n) {
    auto* m = n->GetComponent<Mover>();
    return m ? m : n->AddComponent<Mover>();
}
}  // namespace

Node* Phantom_Slash::Play(int32_t index, Node* startObject, Node* target,
                          std::function<void()> callback, bool bRotate) {
    if (!phantomTemplate || !phantomContainer || !target) return nullptr;
    Node* copy = CloneNode(phantomTemplate.get(), phantomContainer.get());
    if (!copy) return nullptr;
    const Vec2 S = node()->anchoredPosition;
    const Vec2 T = target->anchoredPosition;
    // The attack direction runs from the start object when there is one, although the phantom's
    // start point S is this node's position.
    const Vec2 S2 = startObject ? startObject->anchoredPosition : S;
    const Vec2 dir = (T - S2).Normalized();
    copy->SetActive(true);
    // The arrival lambda holds a Ref instead of a bare this, as the role may be gone by the time
    // the phantom lands.
    engine::Ref<Phantom_Slash> self(this);
    auto arrive = [self, callback = std::move(callback), index, T, dir, bRotate] {
        // Runs even when the role is gone, and before self is tested, because the callback itself
        // may destroy the role.
        if (callback) callback();
        if (!self) return;
        Phantom_Slash* me = self.get();
        // A negative index becomes a huge unsigned value, so the one size check below rejects it
        // as well.
        const auto i = static_cast<size_t>(index);
        if (!me->slashAminContainer || i >= me->slashAnimTemplate.size() ||
            !me->slashAnimTemplate[i])
            return;
        Node* slash = CloneNode(me->slashAnimTemplate[i].get(), me->slashAminContainer.get());
        if (!slash) return;
        // atan2 measures from the x axis; taking off 90 suits a slash drawn pointing up: dir (0,
        // 1) gives 0 and dir (1, 0) gives -90.
        if (bRotate) slash->localEulerAngles.z = std::atan2(dir.y, dir.x) * engine::kRad2Deg - 90;
        slash->anchoredPosition = T;
        slash->SetActive(true);
        if (auto* player = slash->GetComponent<AnimStateCTR>()) player->Play(me->slashStateName);
    };
    MoverOf<SmoothMove_To_Target>(copy)->Play(S, startObject, target, phantomMoveDuration,
                                              std::move(arrive));
    if (engine::Trail* trail = TrailOn(copy)) {
        const RoleController* from =
            startObject ? startObject->GetComponent<RoleController>() : nullptr;
        // Other roles, and a start object without a RoleController, keep the template's trail
        // colour.
        if (from && from->isPlayer()) trail->startColor = engine::Color{1, 0, 0, 1};
    }
    return copy;
}

Node* Phantom_SkillAttackArea::Play(BattleMap*, Vec2 targetPos, std::function<void()> callback) {
    if (!phantomTemplate || !phantomContainer) return nullptr;
    Node* copy = CloneNode(phantomTemplate.get(), phantomContainer.get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    MoverOf<SmoothMove_To_Position>(copy)->Play(node()->anchoredPosition, node(), targetPos,
                                                phantomMoveDuration, std::move(callback));
    TrailOn(copy);
    return copy;
}

// The flight starts at this node's position even when startObject is another node.
Node* Phantom_BaseAttack::GeneratePhantom_LockTarget(Node* startObject, Node* target,
                                                     std::function<void()> callback) {
    if (!phantomTemplate || !phantomContainer || !target) return nullptr;
    Node* copy = CloneNode(phantomTemplate.get(), phantomContainer.get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    TrailOn(copy);
    MoverOf<SmoothMove_To_Target>(copy)->Play(node()->anchoredPosition, startObject, target,
                                              phantomMoveDuration, std::move(callback));
    return copy;
}

Node* Phantom_BaseAttack::GeneratePhantom_LockPosition(BattleMap*, Vec2 targetPos,
                                                       std::function<void()> callback) {
    if (!phantomTemplate || !phantomContainer) return nullptr;
    Node* copy = CloneNode(phantomTemplate.get(), phantomContainer.get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    TrailOn(copy);
    MoverOf<SmoothMove_To_Position>(copy)->Play(node()->anchoredPosition, node(), targetPos,
                                                phantomMoveDuration, std::move(callback));
    return copy;
}

// With coff 2, 9 becomes 6 and -9 becomes -6, while 1 stays 1: the min keeps small values from
// growing.
float AnimationTools::ValueDecay(float value, float coff) {
    if (value == 0) return 0;
    const float m = std::fabs(value);
    return std::copysign(std::min(std::sqrt(m) * coff, m), value);
}
