/*
 * Works in two stages: a harmless corridor shows the aim, then five darts do the damage. The
 * caster charges until the corridor's callback calls Shoot once for each turn of the fan. Shoot
 * clones a dart, arms it and adds it to bullets, the list through which the skill updates its
 * darts, puts them to sleep, wakes them and finally lets them go.
 */
#include "skills/skill_san_hun_biao.h"

#include <cmath>

#include "engine/physics/circle_collider_2d.h"
#include "map/api/battle_layers.h"
#include "map/api/battle_map.h"
#include "roles/role_attack.h"
#include "roles/role_controller.h"
#include "skills/skill_attack_area.h"
#include "skills/skill_bullet.h"

using engine::Vec2;

void Skill_SanHunBiao::Init(RoleController* r, BattleMap* m) {
    skillName = StringDefinition::skill_string_san_hun_biao;
    skillCD = 3.6f;
    Skill_Base::Init(r, m);
}

bool Skill_SanHunBiao::CanUseSkill() const {
    float d = 0;
    // Both bounds are exclusive: an enemy at exactly 360 or 640 is out of range.
    return cd_is_over() && DistanceToLockedEnemy(d) && d > 360 && d < 640;
}

void Skill_SanHunBiao::UseSkill(Vec2 targetPos) {
    UseSkill_Have_To_Do();
    UseSkill_For_TargetPosition(targetPos);
}

void Skill_SanHunBiao::UseSkill_For_TargetPosition(Vec2 targetPos) {
    if (!role) return;
    if (map && map->bindings.playEffectSanHunBiao) map->bindings.playEffectSanHunBiao();
    const Vec2 p = CasterPosition();
    float length = 0;
    const float angle = SkillAngle(SkillDirection(p, targetPos, length));
    SkillAttackArea_Params params;
    // An enemy 500 away gives a corridor of 1000 x 300.
    params.areaSize = {2 * length, kWidth};
    // Only the aim: the darts do the hurting.
    params.canHurtCheckFunc = [](RoleController*) { return false; };
    params.attackFunc = [](RoleController*) {};
    engine::Ref<Skill_SanHunBiao> self(this);
    params.scaleEndCallback = [self, targetPos] {
        if (!self) return;
        RoleController* caster = self->role.get();
        if (!caster) return;
        // The fan starts from where the caster is now, not from p, while targetPos is still the
        // point chosen at the cast; the aim is therefore worked out again.
        const Vec2 q = caster->position();
        float l = 0;
        const Vec2 u = SkillDirection(q, targetPos, l);
        const float aim = SkillAngle(u);
        for (float turn : kFan) {
            // With an aim of 30 degrees the darts leave at 30, -6, 66, -42 and 102 degrees, turned
            // into radians for cos and sin.
            const float a = (aim + turn) * engine::kPi / 180.f;
            // A caster standing on its target has no aim: the darts stay where they are.
            const Vec2 dir = l <= 0.00001f ? Vec2{} : Vec2{std::cos(a), std::sin(a)};
            self->Shoot(q, dir);
        }
        caster->ExitState_ChargeUp();
    };
    CreateAttackArea(p, angle, std::move(params), false);
    role->ToState_ChargeUp();
}

void Skill_SanHunBiao::Shoot(Vec2 from, Vec2 direction) {
    if (!sanHunBiaoTemplate || !sanHunBiaoContainer) {
        Log("【" + skillName + "】的飞镖模板或容器未设置");
        return;
    }
    Node* n = CloneNode(sanHunBiaoTemplate.get(), sanHunBiaoContainer.get());
    if (!n) return;
    n->anchoredPosition = from;
    auto* dart = n->GetComponent<SkillBullet_SanHunBiao>();
    // A clone without the dart component could not be shot or updated, so it is removed at once
    // instead of staying in the container.
    if (!dart) {
        Node::DestroyImmediate(n);
        return;
    }
    // The dart meets only the side it can hurt (CommonCanHurt's), never its own side or rocks.
    if (auto* trigger = n->GetComponent<engine::CircleCollider2D>())
        trigger->layer(role && role->isPlayer() ? battle_layers::kHeroDart
                                                : battle_layers::kEnemyDart);
    SkillBullet_Params params;
    params.direction = direction;
    params.bulletSize = {200, 200};
    params.originalVelocity = 600;
    params.fly_duration_total = 2.4f;
    params.canHurtCheckFunc = CommonCanHurt();
    // A fresh snapshot of the caster at each hit; one taken now stands in once the caster has
    // fallen, since a dart in flight still lands.
    engine::Ref<RoleController> caster = role;
    RoleParams_Attack kept;
    if (caster && caster->attack()) kept = caster->attack()->AttackParams();
    // The factor is applied here because UnderAttack receives these values directly, whereas
    // AttackRole takes kFactor as an argument. A caster without an attack component leaves kept at
    // its defaults, scaled the same way.
    kept.ModifyAttack_By_Rate(kFactor);
    kept.Forbidden_BeatOff();
    params.attackFunc = [caster, kept](RoleController* target) {
        if (!target) return;
        if (caster)
            AttackRole(caster.get(), target, kFactor);
        else
            target->UnderAttack(kept, nullptr);
    };
    dart->Shoot(params);
    // Only darts in this list get Update_Biao from the skill.
    bullets.emplace_back(dart);
}

void Skill_SanHunBiao::Update_Skill(float dt) {
    Skill_Base::Update_Skill(dt);
    // The index and the size read on each pass keep the loop valid should the list grow during a
    // dart's update.
    for (size_t i = 0; i < bullets.size(); ++i)
        if (SkillBullet_SanHunBiao* b = bullets[i].get(); isComponentValid(b)) b->Update_Biao(dt);
    // Pruning comes after the updates, so a dart marked for destruction in this pass leaves the
    // list in the same call. Validity is tested first because node() needs a live dart.
    std::erase_if(bullets, [](const engine::Ref<SkillBullet_SanHunBiao>& b) {
        return !isComponentValid(b) || b->node()->pendingDestroy();
    });
}

void Skill_SanHunBiao::SleepSkill() {
    for (auto& b : bullets)
        if (b) b->Sleep();
}

void Skill_SanHunBiao::WakeUpSkill() {
    for (auto& b : bullets)
        if (b) b->WakeUp();
}

void Skill_SanHunBiao::OnDestroy() {
    // Each remaining dart is given the map before the list is cleared, since afterwards the skill
    // can no longer reach it.
    for (auto& b : bullets)
        if (b) b->orphanOf = map;
    bullets.clear();
    Skill_Base::OnDestroy();
}
