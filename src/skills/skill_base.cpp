/*
 * Takes a skill from the attempt to the strike. TryUseSkill tests the cooldown, then the caster's
 * state, and only then calls UseSkill, whose common part restarts the cooldown and records the
 * cast. Areas made by CreateAttackArea are kept in attackAreas, and Update_Skill has to tick them
 * for their warnings to advance. Init must come before use, since it sets the role and map the
 * other methods read.
 */
#include "skills/skill_base.h"

#include <cmath>

#include "kit/anim/anim_state_ctr.h"
#include "kit/widgets/basis_position.h"
#include "map/api/battle_map.h"
#include "roles/role_attack.h"
#include "roles/role_controller.h"
#include "roles/role_params_attack.h"
#include "skills/skill_attack_area.h"
#include "skills/skill_cast_record.h"

using engine::Vec2;

Vec2 SkillDirection(Vec2 from, Vec2 to, float& length) {
    const Vec2 d = to - from;
    length = d.Length();
    // From (0, 0) to (3, 4) the length is 5 and the direction (0.6, 0.8). The threshold avoids
    // dividing by a length near zero.
    return length <= 0.00001f ? Vec2{} : d / length;
}

float SkillAngle(Vec2 direction) {
    // (0, 1) gives 90 and (-1, 0) gives 180; the zero vector gives 0.
    return std::atan2(direction.y, direction.x) * 180.f / engine::kPi;
}

void Skill_Base::Init(RoleController* r, BattleMap* m) {
    role = r;
    map = m;
    // First usable a full cooldown after the role was set up.
    timeCount_cd = 0;
}

// The base use ignores the position; a skill that aims overrides this.
void Skill_Base::UseSkill(Vec2) {
    UseSkill_Have_To_Do();
}

void Skill_Base::UseSkill_Have_To_Do() {
    if (RoleController* r = role.get()) r->PopText_SkillName(skillName);
    timeCount_cd = 0;
    if (SkillCastRecord* record = SkillCastRecord::Of(map.get(), true)) record->Add(skillName);
}

bool Skill_Base::TryUseSkill() {
    // A skill still cooling down fails silently; only a caster that cannot cast is logged.
    if (!CanUseSkill()) return false;
    RoleController* r = role.get();
    if (r && r->Can_UseSkill()) {
        UseSkill();
        return true;
    }
    Log("角色处于特殊状态，无法释放【" + skillName + "】");
    return false;
}

bool Skill_Base::TryUseSkill(Vec2 targetPos) {
    if (!CanUseSkill()) return false;
    RoleController* r = role.get();
    if (r && r->Can_UseSkill()) {
        UseSkill(targetPos);
        return true;
    }
    Log("角色处于特殊状态，无法释放【" + skillName + "】");
    return false;
}

void Skill_Base::Update_CD(float dt) {
    // Counts up and stops once the cooldown is reached: with skillCD 2 and steps of 0.75 it rests
    // at 2.25.
    if (timeCount_cd < skillCD) timeCount_cd += dt;
}

void Skill_Base::Update_Skill(float dt) {
    Update_CD(dt);
    // Most frames a skill has no area out: no guard to take.
    if (attackAreas.empty()) return;
    // By index: an area's step may add areas (none does yet) or end this skill's role.
    engine::Ref<Skill_Base> self(this);
    for (size_t i = 0; i < attackAreas.size(); ++i) {
        if (SkillAttackAreaController_Base* a = attackAreas[i].get()) a->Update_AttackArea(dt);
        if (!self) return;
    }
    // Dropped only after the loop, so that the indexes stay steady while areas end themselves.
    std::erase_if(attackAreas, [](const engine::Ref<SkillAttackAreaController_Base>& a) {
        return !isComponentValid(a);
    });
}

void Skill_Base::ClearRemain() {
    for (auto& a : attackAreas) {
        if (!a || !a->node()) continue;
        // Its end-of-warning step must never run now.
        a->scaleEndCallback = nullptr;
        a->node()->SetActive(false);
        Node::Destroy(a->node());
    }
    attackAreas.clear();
}

bool Skill_Base::OppositeSides(const RoleController* a, const RoleController* b) {
    return a && b && a->isPlayer() != b->isPlayer();
}

void Skill_Base::AttackRole(RoleController* caster, RoleController* target, float factor) {
    if (!caster || !target) return;
    RoleAttack* atk = caster->attack();
    if (!atk) return;
    // A local copy, so the factor and the knock-back ban apply to this strike alone.
    RoleParams_Attack params = atk->AttackParams();
    params.ModifyAttack_By_Rate(factor);
    params.Forbidden_BeatOff();
    target->UnderAttack(params, caster);
}

CanHurt Skill_Base::CommonCanHurt() const {
    engine::Ref<RoleController> caster = role;
    // The caster's side is read once: the hero's flag never changes in a battle.
    const bool casterIsHero = caster && caster->isPlayer();
    // Captures just the side, so the check still works for an area that outlives its caster.
    return [casterIsHero](RoleController* r) { return r && r->isPlayer() != casterIsHero; };
}

SkillAttackFunc Skill_Base::CommonAttack(float factor) const {
    engine::Ref<RoleController> caster = role;
    // Holds a reference that can turn null; AttackRole then does nothing, so a strike after the
    // caster is gone has no effect.
    return [caster, factor](RoleController* target) { AttackRole(caster.get(), target, factor); };
}

bool Skill_Base::DistanceToLockedEnemy(float& d) const {
    const RoleController* r = role.get();
    const RoleController* enemy = r ? r->SkillTarget() : nullptr;
    if (!enemy) return false;
    const BasisPosition* a = r->basisPosition();
    const BasisPosition* b = enemy->basisPosition();
    // On every false return `d` is left as it was, so callers must test the result before reading
    // it.
    if (!a || !b) return false;
    d = (b->Position() - a->Position()).Length();
    return true;
}

Vec2 Skill_Base::CasterPosition() const {
    const RoleController* r = role.get();
    return r ? r->position() : Vec2{};
}

SkillAttackAreaController_Base* Skill_Base::CreateAttackArea(Vec2 at, float rotation,
                                                             SkillAttackArea_Params params,
                                                             bool bTargets) {
    if (!skillAttackAreaTemplate || !skillAttackAreaContainer) {
        Log("【" + skillName + "】的攻击区域模板或容器未设置");
        return nullptr;
    }
    Node* n = CloneNode(skillAttackAreaTemplate.get(), skillAttackAreaContainer.get());
    if (!n) return nullptr;
    // Asking for the base type accepts a template of either shape.
    auto* area = n->GetComponent<SkillAttackAreaController_Base>();
    if (!area) {
        Log("【" + skillName + "】的攻击区域模板上没有攻击区域脚本");
        Node::DestroyImmediate(n);
        return nullptr;
    }
    n->anchoredPosition = at;
    n->localEulerAngles.z = rotation;
    // The roles must be in `params` before Init, which builds its index from them. With `bTargets`
    // false the caller's own attackRoles are kept.
    if (bTargets && map) params.attackRoles = map->RoleArray();
    area->map = map;
    area->Init(params);
    attackAreas.emplace_back(area);
    return area;
}

// The copy is not added to attackAreas, so neither Update_Skill nor ClearRemain touches it.
engine::Node* Skill_Base::PlayAnim(const engine::Ref<engine::Node>& templ,
                                   const engine::Ref<engine::Node>& container, Vec2 size, Vec2 at,
                                   float rotation, const std::string& state) {
    if (!templ || !container) return nullptr;
    Node* n = CloneNode(templ.get(), container.get());
    if (!n) return nullptr;
    SetNodeSize(n, size);
    n->anchoredPosition = at;
    n->localEulerAngles.z = rotation;
    if (auto* ctr = n->GetComponent<AnimStateCTR>()) ctr->Play(state);
    return n;
}
