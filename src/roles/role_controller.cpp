/*
 * Steers one role by a set of state flags and the sibling components on its node. InitRole comes
 * first: it stores map and side, clears the flags and fills the attributes; Enter_InTo_Map then
 * reports how far the role is on the map. UpdateMove turns the flags into a body velocity in a
 * fixed order of precedence: charge-up, sprint, knock-back, then the chase. Attacks, strikes taken
 * and timed effects are handed to the siblings. The Can_ methods read the same flags, so a state
 * begun by a ToState_ call changes at once what the role may do.
 */
#include "roles/role_controller.h"

#include <cmath>

#include "data/color_style.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/image.h"
#include "kit/anim/anim_scale.h"
#include "kit/anim/color_change_and_restore.h"
#include "kit/anim/melt_shader_controller.h"
#include "kit/anim/move_between_points.h"
#include "kit/anim/simple_fade_ugui.h"
#include "kit/tools/random_tools.h"
#include "kit/widgets/basis_position.h"
#include "map/api/battle_layers.h"
#include "map/api/battle_map.h"
#include "roles/role_animation.h"
#include "roles/role_attack.h"
#include "roles/role_attribute.h"
#include "roles/role_buff.h"
#include "roles/role_under_attack.h"

using engine::Vec2;

// Like the lookups below, this can give null when the node lacks the component, so callers test
// the result.
BasisPosition* RoleController::basisPosition() const {
    return basisPosition_.Get(node());
}
RoleAttribute* RoleController::attribute() const {
    return attribute_.Get(node());
}
RoleAttack* RoleController::attack() const {
    return attack_.Get(node());
}
RoleUnderAttack* RoleController::underAttack() const {
    return underAttack_.Get(node());
}
RoleBuff* RoleController::buff() const {
    return buff_.Get(node());
}
const BattleBindings* RoleController::bindings() const {
    return map ? &map->bindings : nullptr;
}
RoleAnimation* RoleController::roleAnimation() const {
    return roleAnimation_.Get(node());
}
engine::Rigidbody2D* RoleController::body() const {
    return body_.Get(node());
}
engine::CircleCollider2D* RoleController::circleCollider() const {
    return collider_.Get(node());
}
ScaleElastic* RoleController::scaleEffect() const {
    return scaleEffect_.Get(node());
}

void RoleController::Awake() {
    moveDirection = {};
    BindHealthHook();
}

void RoleController::BindHealthHook() {
    // Assigning replaces the earlier function, so binding from both Awake and InitRole leaves one
    // hook. It captures a bare `this` and relies on the attributes sharing the controller's node.
    if (RoleAttribute* a = attribute()) a->onHealthChange = [this] { OnHealthChange(); };
}

// ---------------------------------------------------------------- properties

void RoleController::LockedEnemy(RoleController* target) {
    // The hero takes no lock, so the chase in UpdateMove does not override the velocity given by
    // Move.
    if (bPlayer) return;
    lockedEnemy = target;
}
float RoleController::Width() const {
    return node()->size().x;
}
float RoleController::Height() const {
    return node()->size().y;
}
Vec2 RoleController::position() const {
    return node()->anchoredPosition;
}
void RoleController::position(Vec2 p) {
    node()->anchoredPosition = p;
}
bool RoleController::bInState_beatOff() const {
    RoleBuff* b = buff();
    return b && b->bBeatOff();
}

// ---------------------------------------------------------------- life cycle

void RoleController::InitRole(BattleMap* m, bool player, std::shared_ptr<TextItem_Role> enemy,
                              float scaleRate) {
    map = m;
    bPlayer = player;
    worldScaleRate = scaleRate;
    // The hero uses the player's own entry; when that is not loaded, the entry passed in serves
    // instead.
    if (bPlayer && TextAsset_Role::instance && TextAsset_Role::instance->playerSelf)
        textItemRole = TextAsset_Role::instance->playerSelf;
    else
        textItemRole = std::move(enemy);
    // A container that is already set wins over the map's.
    if (!afterimageContainer && m) afterimageContainer = m->afterimageContainer;
    if (bPlayer) lockedEnemy = nullptr;
    Init_Reocrd();
    bInState_disappear = bInState_bornPopOut = bInState_inMap = false;
    bInState_totallyInMap_And_limitInMap = bInState_chargeUp = bInState_sprint = false;
    if (engine::Rigidbody2D* rb = body()) {
        rb->linearDamping(bPlayer ? 0.f : enemyLinearDamping);
        rb->freezeRotation(true);
    }
    // Its side's layer: a dart meets only the side it hurts, the merchant only the hero.
    if (engine::CircleCollider2D* c = circleCollider())
        c->layer(bPlayer ? battle_layers::kHero : battle_layers::kEnemy);
    // Bound before Init, so a health change reported during Init already reaches OnHealthChange.
    BindHealthHook();
    if (RoleAttribute* a = attribute()) a->Init(textItemRole);
    Refresh_UI();
    if (textItemRole) {
        AddSkillMod(textItemRole->skillName_1);
        AddSkillMod(textItemRole->skillName_2);
    }
    Refresh_SkillMod();
}

void RoleController::Born_PopOut(float delayDuration, std::function<void()> callback) {
    // While this is set the role can neither move, attack nor be attacked; `finish` clears it.
    bInState_bornPopOut = true;
    ShowShadow(false);
    ShowAttackArea(false);
    // The role may be destroyed before the animation ends. The Ref then reads as null, and
    // `finish` does nothing, not even the caller's callback.
    engine::Ref<RoleController> self(this);
    auto finish = [self, callback = std::move(callback)] {
        if (!self) return;
        RoleController* r = self.get();
        r->bInState_bornPopOut = false;
        r->ShowShadow(true);
        r->ShowAttackArea(true);
        if (ScaleElastic* fx = r->scaleEffect()) fx->enabled(false);
        // Comes last, so the callback meets a role that is already released and has its shadow and
        // ellipse shown.
        if (callback) callback();
    };
    ScaleElastic* fx = scaleEffect();
    if (!fx) {
        // Without the effect the birth ends at once: the delay is skipped and the callback runs
        // before this method returns.
        finish();
        return;
    }
    fx->delayTime = delayDuration;
    fx->enabled(true);
    fx->SetLocus({0, 0, 0}, {1, 1, 0}, std::move(finish));
}

void RoleController::Move(Vec2 direction) {
    if (!Can_Move()) return;
    moveDirection = direction;
    // The direction is not normalised here, so its length scales the speed: a length of 0.5 walks
    // at half speed.
    if (RoleAttribute* a = attribute()) SetRoleVelocity(direction * a->FinalMoveSpeed());
}

void RoleController::SetRoleVelocity(Vec2 vel) {
    // Bodies live in map units, so a velocity already means map units per second at any zoom;
    // scaling it by the zoom as well would slow every role down when the view zooms out.
    if (engine::Rigidbody2D* rb = body()) rb->velocity(vel);
}

void RoleController::UpdateMove(float dt) {
    // Charging up, sprinting or knocked back, a role leaves its shadow and ellipse where they
    // were; otherwise they follow it (laid out when a frame is drawn).
    attachmentsFollow_ = false;
    // No velocity is set here; ToState_ChargeUp has already stopped the body.
    if (bInState_chargeUp) return;
    RoleAttribute* a = attribute();
    if (bInState_sprint) {
        SetRoleVelocity(sprintSpeed);
        sprintDuration -= dt;
        // Written as a negation so that a NaN duration ends the sprint too. The body must leave
        // the kinematic state that ToState_Sprint put it in.
        if (!(sprintDuration > 0)) {
            bInState_sprint = false;
            if (engine::Rigidbody2D* rb = body()) rb->isKinematic(false);
        }
        return;
    }
    if (bInState_beatOff()) {
        // Tested ahead of Can_Move, which is false during a knock-back. Without attributes the
        // role stands still.
        SetRoleVelocity(a ? a->beatOff_direction * a->FinalMoveSpeed() : Vec2{});
        return;
    }
    if (Can_Move()) {
        const Vec2 pos = position();
        Vec2 moved;
        bool sampled = false;
        // Every 30th pass that may move compares the position with the one 30 such passes earlier;
        // only these sampled passes can find the role stuck.
        if (++frameCount_positionChange >= 30) {
            moved = pos - position_30FrameAgo;
            position_30FrameAgo = pos;
            frameCount_positionChange -= 30;
            sampled = true;
        }
        // A sidestep lasts 30 passes. Both counters advance only in this block, so it runs out on
        // a sampled pass, where the stuck test decides between a new offset and the straight
        // chase.
        if (frameCount_stuck > 0 && --frameCount_stuck == 0) moveDirectionOffset = {1, 1};
        RoleController* target = lockedEnemy.get();
        if (target && !isTargetInMyAttackArea(target->basisPosition())) {
            // Asked only by a role that walks: one in reach or held reads no buff.
            const float speed = a ? a->FinalMoveSpeed() : 0.f;
            // The old direction is kept for the stuck test: a role that had none was not walking,
            // so a short distance says nothing about being jammed.
            const Vec2 prev = moveDirection;
            moveDirection = (target->position() - pos).Normalized();
            bool sidestep = true;
            if (sampled && prev.SqrLength() >= 1e-10f && moved.Length() < 10) {
                moveDirectionOffset = {static_cast<float>(engine::Random::Range(-2, 2)),
                                       static_cast<float>(engine::Random::Range(-2, 2))};
                frameCount_stuck = 30;
            } else if (frameCount_stuck < 1) {
                SetRoleVelocity(moveDirection * speed);
                sidestep = false;
            }
            // For example, direction (0.6, 0.8) with offset (1, -2) gives (1.6, -120), which
            // normalises to almost straight down; the speed itself stays the same.
            if (sidestep) {
                // Nearly vertical on purpose: a crowd jammed against the hero or a rock slides
                // round it instead of pushing straight on.
                moveDirection = Vec2{moveDirection.x + moveDirectionOffset.x,
                                     100 * (moveDirection.y + moveDirectionOffset.y)}
                                    .Normalized();
                SetRoleVelocity(moveDirection * speed);
            }
        }
    } else if (moveDirection.SqrLength() < 1e-10f) {
        // Charge-up, sprint and knock-back have returned above, so this holds a role without a
        // direction still while it is paused, vanished or being born.
        SetRoleVelocity({});
    }
    attachmentsFollow_ = true;
}

void RoleController::UpdateAttack(const std::vector<engine::Ref<RoleController>>& roles, float dt) {
    // Skills go first, so a state that one of them enters in this pass already counts for the
    // attack.
    UpdateSkills(dt);
    if (RoleAttack* atk = attack()) atk->UpdateAttack(roles, dt);
}

void RoleController::Update_Except_Move_And_Attack(float dt) {
    UpdateArrowToMerchant();
    // Recovery runs before the effects, so when both fall due in one frame the cure is applied
    // before the poison or bleed damage.
    UpdateRecovery(dt);
    if (RoleBuff* b = buff()) b->Update_Buff(dt);
}

void RoleController::SetSleep(bool bSleep) {
    if (engine::Rigidbody2D* rb = body()) {
        if (bSleep)
            rb->Sleep();
        else
            rb->WakeUp();
    }
    if (bSleep)
        SleepSkills();
    else
        WakeUpSkills();
}

void RoleController::Enter_InTo_Map(float minx, float miny, float maxx, float maxy) {
    // One-way: once wholly inside, the role keeps both flags until the next InitRole, even if it
    // is later moved over an edge.
    if (bInState_totallyInMap_And_limitInMap) return;
    const Vec2 p = position();
    const Vec2 s = node()->size();
    float left = p.x - s.x / 2, right = p.x + s.x / 2;
    float bottom = p.y - s.y / 2, top = p.y + s.y / 2;
    // Touching the map is enough here, while the next test wants the whole role inside. On a map
    // from 0 to 1000, a role 100 wide at x = -20 spans -70 to 30 and is only in the map; at x = 50
    // it spans 0 to 100 and fits in that axis.
    bInState_inMap = right >= minx && left <= maxx && top >= miny && bottom <= maxy;
    if (right <= maxx && left >= minx && top <= maxy && bottom >= miny)
        bInState_totallyInMap_And_limitInMap = true;
}

void RoleController::UnderAttack(const RoleParams_Attack& attackParams, RoleController* attacker) {
    if (RoleUnderAttack* ua = underAttack()) ua->DealUnderAttack(attackParams, attacker);
    // The hit flash: the portrait goes red and back to its own tint. A strike while it flashes
    // starts again from the colour shown, so rapid hits never jump.
    engine::Image* face = avatar.get();
    if (!face) return;
    auto* flash = face->node()->GetComponent<ColorChangeAndRestore>();
    if (!flash) return;
    // Switched on only while it plays: a crowd of idle effects would tick for nothing.
    flash->enabled(true);
    engine::Ref<ColorChangeAndRestore> self(flash);
    // Set before Play and replaced at each strike, so the effect turns itself off when the latest
    // flash stops. The Ref covers an effect destroyed in the meantime.
    flash->stopCallback = [self] {
        if (self) self->enabled(false);
    };
    // The end colour is the stored tint and not the one shown now; otherwise a strike during a
    // flash would leave the portrait reddish.
    flash->Play(ColorStyle::ToColor32(face->color), engine::Color32{255, 0, 0, 255},
                engine::Color32::FromPacked(originalAvatarColor));
}

void RoleController::UpdateRecovery(float dt) {
    RoleAttribute* a = attribute();
    if (!a) return;
    float v = a->recovery_growthValue;
    if (!std::isfinite(v)) return;
    int32_t r = a->FinalRecovery();
    // Without recovery the clock stands still but keeps the part of a second already counted.
    if (r <= 0) return;
    timeCount_recovery += dt;
    if (timeCount_recovery >= 1) {
        a->Cure(r);
        // Keeps the overshoot for the next second. One call cures at most once, however long the
        // frame.
        timeCount_recovery -= 1;
    }
}

void RoleController::DestroyRole() {
    // Must happen while the role and its skills still exist.
    ClearSkillRemains();
    engine::Node* self = node();
    if (avatar && afterimageContainer) {
        // Only the portrait is copied, and it hangs under the afterimage container, so destroying
        // the role's node does not take it along.
        engine::Node* ghost = CloneNode(avatar->node(), afterimageContainer.get());
        if (ghost) {
            // Where the token stood, at its size.
            ghost->anchorMin = ghost->anchorMax = {0.5f, 0.5f};
            ghost->pivot = {0.5f, 0.5f};
            // Size and position follow the anchors and pivot because both are measured from them.
            SetNodeSize(ghost, avatar->node()->size());
            ghost->position(avatar->node()->position());
            if (auto* sway = ghost->GetComponent<MoveGoAndBack>()) sway->enabled(false);
            auto* fade = ghost->GetComponent<SimpleFadeUGUI>();
            if (!fade) fade = ghost->AddComponent<SimpleFadeUGUI>();
            fade->animSpeedGroup = BaseAnimation::Anim_Speed_Group::Battle;
            // Nothing here keeps hold of the copy, so it has to remove itself when the fade ends.
            fade->bDestroyWhenStop = true;
            fade->enabled(true);
            fade->Play();
            // The fallen dissolve into ink over the same time as they fade.
            if (!ghost->GetComponent<MeltShaderController>()) {
                // A fade of 2 s gives a melt speed of 0.5; a duration of zero falls back to 1
                // instead of dividing by zero.
                const float meltSpeed = fade->duration > 0 ? 1 / fade->duration : 1;
                ghost->AddComponentWith<MeltShaderController>([meltSpeed](MeltShaderController& m) {
                    m.bPlayAwake = true;
                    m.meltSpeed = meltSpeed;
                });
            }
        }
    }
    if (shadow) Node::DestroyImmediate(shadow.get());
    if (attackAreaCircle) Node::DestroyImmediate(attackAreaCircle.get());
    // This destroys the controller as well, so no member may be touched after it.
    Node::DestroyImmediate(self);
}

bool RoleController::isTargetInMyAttackArea(const BasisPosition* target) const {
    return target && Reach().Holds(target);
}

RoleController::AttackReach RoleController::Reach() const {
    const RoleAttribute* a = attribute();
    const BasisPosition* own = basisPosition();
    // The empty reach has A = 0, which Holds refuses before it would divide by it.
    if (!a || !own) return {};
    return {own->Position(), a->FinalAttackArea()};
}

bool RoleController::AttackReach::Holds(const BasisPosition* target) const {
    // The ellipse drawn around the feet: 2A wide and A high.
    if (!target || !(A > 0)) return false;
    const Vec2 d = target->Position() - feet;
    const float ha = A, hb = A / 2;
    // With A = 200 the half-axes are 200 and 100. A target 150 across and 50 up gives 0.5625 +
    // 0.25 = 0.8125 and is in reach; one 120 straight up gives 1.44 and is not.
    return (d.x * d.x) / (ha * ha) + (d.y * d.y) / (hb * hb) <= 1;
}

// ---------------------------------------------------------------- motion states

void RoleController::ToState_ChargeUp() {
    bInState_chargeUp = true;
    // The body has to be stopped here, since UpdateMove returns early during the charge-up and
    // would leave the old velocity running.
    SetRoleVelocity({});
}
void RoleController::ExitState_ChargeUp() {
    bInState_chargeUp = false;
}
void RoleController::ToState_Sprint(Vec2 targetPos, float duration) {
    // A kinematic body is not pushed aside by others, so the sprint keeps its line through a
    // crowd.
    if (engine::Rigidbody2D* rb = body()) rb->isKinematic(true);
    // UpdateMove tests charge-up first; left set, it would keep the sprint from running or ending.
    bInState_chargeUp = false;
    bInState_sprint = true;
    sprintDuration = duration;
    // Covering 300 units in 0.5 s gives 600 units per second. A duration of zero gives no
    // velocity, and the next UpdateMove ends the sprint.
    sprintSpeed = duration > 0 ? (targetPos - position()) / duration : Vec2{};
}
// The effect keeps the last delay it was given; the birth's delay must not hold up a vanish.
void RoleController::ToState_Disapper() {
    // Bars moving and being attacked; Can_Attack does not look at this flag.
    bInState_disappear = true;
    if (ScaleElastic* fx = scaleEffect()) {
        fx->delayTime = 0;
        fx->enabled(true);
        fx->SetLocus({1, 1, 1}, {0, 0, 0}, nullptr);
    }
}
void RoleController::ExitState_Disapper() {
    // Cleared at once and not when the animation ends, so the role can move and be struck while it
    // is still growing back.
    bInState_disappear = false;
    if (ScaleElastic* fx = scaleEffect()) {
        fx->delayTime = 0;
        fx->enabled(true);
        fx->SetLocus({0, 0, 0}, {1, 1, 1}, nullptr);
    }
}

// ---------------------------------------------------------------- capabilities

bool RoleController::Can_Move() const {
    return !(bMapPaused || bInState_beatOff() || bInState_chargeUp || bInState_sprint ||
             bInState_disappear || bInState_bornPopOut);
}
bool RoleController::Can_Attack() const {
    // A role that has not yet touched the map cannot attack. Can_UseSkill and Can_Be_BeatOff share
    // this rule, so a role charging up or sprinting cannot be knocked back either.
    return !(bInState_beatOff() || bInState_chargeUp || bInState_sprint || bInState_bornPopOut) &&
           bInState_inMap;
}
bool RoleController::Can_Be_Attacked() const {
    // Knock-back, charge-up and sprint are left out on purpose of this test: a role in those
    // states can still be struck.
    return !bInState_disappear && !bInState_bornPopOut && bInState_inMap;
}
