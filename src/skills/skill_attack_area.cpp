/*
 * Runs a zone through two phases, a warning and then a check, both stepped by Update_AttackArea.
 * Init has to come first: it copies the parameters and builds the index from role to list position
 * that the grid lookup relies on. The end of the warning runs its callback and makes the first
 * check; further checks follow at the gap until checkAttackDuration is over, when the node is
 * destroyed. The two shapes supply an exact point test and a bounding box, which must enclose all
 * that the test accepts.
 */
#include "skills/skill_attack_area.h"

#include <algorithm>
#include <cmath>

#include "data/player_settings.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "kit/widgets/basis_position.h"
#include "map/api/battle_map.h"
#include "roles/role_controller.h"

using engine::Vec2;

// Hurts nobody: it only logs that no attack method was set, with an empty name when the role or
// its node is missing.
void SkillAttackFunc_Unset(RoleController* role) {
    BaseLog::Log("攻击敌人：" + (role && role->node() ? role->node()->name() : std::string()) +
                 "，未设置攻击方法");
}

engine::Image* SkillAttackAreaController_Base::outlineImage() const {
    return node() ? node()->GetComponent<engine::Image>() : nullptr;
}
engine::Image* SkillAttackAreaController_Base::innerImage() const {
    return inner ? inner->GetComponent<engine::Image>() : nullptr;
}

void SkillAttackAreaController_Base::Init(const SkillAttackArea_Params& p) {
    SetAreaSize(p.areaSize);
    scaleDuration = p.scaleDuration;
    checkAttackDuration = p.checkAttackDuration;
    scaleEndCallback = p.scaleEndCallback;
    targets = p.attackRoles;
    canHurt = p.canHurtCheckFunc;
    attackFunc = p.attackFunc;
    bRunScale = true;
    bCheckAttack = false;
    timeCount = timeCount_for_checkAttackGap = 0;
    if (inner) inner->localScale = {0, 0, 0};
    if (pattern) {
        engine::Scene* scene = node()->scene();
        pattern->SetActive(
            (scene ? PlayerSettings::Of(*scene) : PlayerSettings::Current()).bColourSafe);
    }
    // Lets a grid entry be matched to its place in the list without a search. Null entries are
    // left out, and a role listed twice keeps its first index.
    targetIndex_.clear();
    targetIndex_.reserve(targets.size());
    for (uint32_t i = 0; i < targets.size(); ++i)
        if (targets[i]) targetIndex_.emplace(targets[i].get(), i);
}

void SkillAttackAreaController_Base::Update_AttackArea(float dt) {
    // Both steps in one frame: the warning that ends checks at once.
    UpdateStep_RunScale(dt);
    UpdateStep_CheckAttack(dt);
}

void SkillAttackAreaController_Base::UpdateStep_RunScale(float dt) {
    if (!bRunScale) return;
    timeCount += dt;
    ScaleInner(scaleDuration > 0 ? timeCount / scaleDuration : 1.f);
    if (timeCount < scaleDuration) return;
    // Both phases share this clock, so it restarts here. The flags change before the callback
    // runs, which lets the callback call off the first check by clearing bCheckAttack.
    timeCount = 0;
    bRunScale = false;
    bCheckAttack = true;
    if (scaleEndCallback) {
        // Moved to a local so that the function stays alive while it runs, even if it clears or
        // replaces the member.
        auto callback = std::move(scaleEndCallback);
        scaleEndCallback = nullptr;
        callback();
    }
    // The end-of-warning step may have taken the area away (its caster's death, say).
    if (!node() || node()->IsDestroyed() || !bCheckAttack) return;
    CheckAttack();
}

void SkillAttackAreaController_Base::ScaleInner(float prog) {
    const float p = std::clamp(prog, 0.f, 1.f);
    if (inner) inner->localScale = {p, p, p};
}

void SkillAttackAreaController_Base::UpdateStep_CheckAttack(float dt) {
    if (!bCheckAttack) return;
    timeCount += dt;
    timeCount_for_checkAttackGap += dt;
    // Setting the gap clock to 0 drops any excess. With a gap of 0.1, a duration of 0.25 and
    // frames of 0.0625 s, checks fall at the warning's end, at 0.125 and at 0.25, where the area
    // also goes.
    if (timeCount_for_checkAttackGap >= check_attack_gap) {
        CheckAttack();
        timeCount_for_checkAttackGap = 0;
    }
    if (timeCount >= checkAttackDuration) {
        timeCount = 0;
        bCheckAttack = false;
        DestroyAttackArea();
    }
}

// Works in two passes: first it collects the list indexes of the roles inside, then it strikes
// them. No strike therefore runs while the grid or the list is being walked.
void SkillAttackAreaController_Base::CheckAttack() {
    if (targets.empty()) return;
    hits_.clear();
    auto consider = [this](const RoleController* r, uint32_t index) {
        const BasisPosition* b = r->basisPosition();
        // A role is judged by its basis point if it has one, otherwise by its own position.
        if (isTargetPosition_In_AttackArea(b ? b->Position() : r->position()))
            hits_.push_back(index);
    };
    if (BattleMap* m = map.get()) {
        // Only the roles the grid finds near the zone, put back into the list's order.
        Vec2 lo, hi;
        Bounds(lo, hi);
        m->RoleGrid().ForEachInRect(lo, hi, [&](const RoleSpatialGrid::Entry& e) {
            auto it = targetIndex_.find(e.role.get());
            if (it == targetIndex_.end()) return;
            const engine::Ref<RoleController>& r = targets[it->second];
            // A role made at a freed role's address is not the one listed.
            if (r.get() == e.role && isComponentValid(r)) consider(r.get(), it->second);
        });
        // The grid's order is not the list's: indexes found as 7, 2, 5 are struck as 2, 5, 7.
        std::sort(hits_.begin(), hits_.end());
    } else {
        for (uint32_t i = 0; i < targets.size(); ++i) {
            const engine::Ref<RoleController>& r = targets[i];
            if (isComponentValid(r)) consider(r.get(), i);
        }
    }
    // Each hit runs through the list again: a strike may destroy a role, or this area.
    engine::Ref<SkillAttackAreaController_Base> self(this);
    for (uint32_t index : hits_) {
        if (!self) return;
        RoleController* r = targets[index].get();
        if (!r) continue;
        // Asked just before the strike, so it sees what earlier strikes in this check have
        // changed.
        if (canHurt && !canHurt(r)) continue;
        if (attackFunc) attackFunc(r);
    }
}

void SkillAttackAreaController_Base::DestroyAttackArea() {
    Node* n = node();
    // A repeated call on a node already destroyed does nothing.
    if (!n || n->IsDestroyed()) return;
    n->SetActive(false);
    Node::DestroyImmediate(n);
}

void SkillAttackAreaController_Base::SetAreaSize(Vec2 size) {
    if (node()) SetNodeSize(node(), size);
}

void SkillAttackAreaController_Base::SetAreaColor(uint32_t packed) {
    const engine::Color32 c = engine::Color32::FromPacked(packed);
    // The packed colour's own alpha is ignored.
    if (engine::Image* o = outlineImage()) o->color = engine::Color32{c.r, c.g, c.b, 60}.ToColor();
    if (engine::Image* f = innerImage()) f->color = engine::Color32{c.r, c.g, c.b, 180}.ToColor();
}

float SkillAttackAreaController_Base::WarningProgress() const {
    // The flag has to be tested first: timeCount starts again for the check phase, and the
    // progress would otherwise drop back towards 0.
    if (!bRunScale) return 1;
    return scaleDuration > 0 ? std::clamp(timeCount / scaleDuration, 0.f, 1.f) : 1.f;
}

// ---------------------------------------------------------------- the ellipse

bool SkillAttackAreaController_Circle::isTargetPosition_In_AttackArea(Vec2 targetPos) const {
    // The ellipse test takes the point relative to the node's position, unlike the rectangle's,
    // which takes it in the map's space.
    return isPoint_In_Elllipse_Node(targetPos - node()->anchoredPosition, node());
}

void SkillAttackAreaController_Circle::Bounds(Vec2& min, Vec2& max) const {
    // A unit of slack: the exact test follows.
    const Vec2 half = node()->size() / 2 + Vec2{1, 1};
    // A 200 by 100 zone at (50, 0) gives (-51, -51) to (151, 51).
    min = node()->anchoredPosition - half;
    max = node()->anchoredPosition + half;
}

// ---------------------------------------------------------------- the rotated rectangle

void SkillAttackAreaController_Rect::ScaleInner(float prog) {
    const float p = std::clamp(prog, 0.f, 1.f);
    if (inner) inner->localScale = {p, 1, 1};
}

bool SkillAttackAreaController_Rect::isTargetPosition_In_AttackArea(Vec2 targetPos) const {
    return isPoint_In_Rect(targetPos, node(), node()->localEulerAngles.z);
}

void SkillAttackAreaController_Rect::Bounds(Vec2& min, Vec2& max) const {
    const engine::Rect r = node()->rect();
    const float theta = node()->localEulerAngles.z * engine::kPi / 180.f;
    const float cs = std::cos(theta), sn = std::sin(theta);
    const Vec2 at = node()->anchoredPosition;
    // Starts inside out, so the first corner sets both ends.
    min = {INFINITY, INFINITY};
    max = {-INFINITY, -INFINITY};
    for (Vec2 c : {r.min(), Vec2{r.xMax(), r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}}) {
        // Turns each corner about the pivot before moving it to the map's space. With the node at
        // (0, 0), a rectangle from (0, -10) to (100, 10) turned by 90 degrees spans (-10, 0) to
        // (10, 100) before the slack.
        const Vec2 p = at + Vec2{cs * c.x - sn * c.y, sn * c.x + cs * c.y};
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // The exact test allows a hair of slack on its edges; so does the box.
    min = min - Vec2{1, 1};
    max = max + Vec2{1, 1};
}
