// The role's skill slots: the modules named by its row, cloned under its skill container, and
// the walks over them that the role's frame, the map's pause and the role's death make.
#include "data/string_definition.h"
#include "kit/widgets/basis_position.h"
#include "map/api/battle_map.h"
#include "roles/role_animation.h"
#include "roles/role_controller.h"
#include "roles/role_skill.h"

void RoleController::AddSkillMod(const std::string& skillName) {
    using SD = StringDefinition;
    const engine::Ref<Node>* templ = nullptr;
    if (skillName == SD::skill_string_fei_long_jian)
        templ = &skillTemplate_feiLongJian;
    else if (skillName == SD::skill_string_hu_jian_xing)
        templ = &skillTemplate_huJianXing;
    else if (skillName == SD::skill_string_zhui_ying)
        templ = &skillTemplate_ZhuiYing;
    else if (skillName == SD::skill_string_san_hun_biao)
        templ = &skillTemplate_SanHunBiao;
    else if (skillName == SD::skill_string_heng_shan_yue)
        templ = &skillTemplate_HengShanYue;
    else if (skillName == SD::skill_string_zong_tian_lei)
        templ = &skillTemplate_ZongTianLei;
    // An empty cell or a name of no skill: the role simply has one skill fewer.
    if (!templ) return;
    if (!*templ || !skillModContainer) {
        Log("AddSkillMod：【" + skillName + "】的模板或技能容器未设置");
        return;
    }
    CloneNode(templ->get(), skillModContainer.get());
}

void RoleController::Refresh_SkillMod() {
    skills.clear();
    skillAims_.clear();
    if (!skillModContainer) return;
    for (RoleSkill* s : skillModContainer->GetComponentsInChildren<RoleSkill>())
        skills.emplace_back(s);
    for (auto& s : skills)
        if (s) s->Init(this, map.get());
}

RoleController::SkillAim RoleController::AimOf(const std::string& name) {
    using SD = StringDefinition;
    if (name == SD::skill_string_fei_long_jian || name == SD::skill_string_heng_shan_yue)
        return SkillAim::OwnRule;
    if (name == SD::skill_string_hu_jian_xing || name == SD::skill_string_zhui_ying ||
        name == SD::skill_string_san_hun_biao || name == SD::skill_string_zong_tian_lei)
        return SkillAim::AtTarget;
    return SkillAim::None;
}

bool RoleController::TryUseSkill() {
    // How each slot aims, worked out once for the slots there are (not by name every cycle).
    if (skillAims_.size() != skills.size()) {
        skillAims_.clear();
        for (auto& ref : skills)
            skillAims_.push_back(ref ? AimOf(ref->SkillName()) : SkillAim::None);
    }
    // The target is looked for once, by the first skill that aims at one.
    bool looked = false;
    const BasisPosition* aim = nullptr;
    for (size_t i = 0; i < skills.size(); ++i) {
        RoleSkill* s = skills[i].get();
        if (!s) continue;
        bool used = false;
        if (skillAims_[i] == SkillAim::OwnRule) {
            used = s->TryUseSkill();
        } else if (skillAims_[i] == SkillAim::AtTarget) {
            if (!looked) {
                const RoleController* enemy = SkillTarget();
                aim = enemy ? enemy->basisPosition() : nullptr;
                looked = true;
            }
            if (aim) used = s->TryUseSkill(aim->Position());
        }
        if (used) return true;
    }
    return false;
}

void RoleController::UpdateSkills(float dt) {
    // By index: a skill's step may strike and so end roles, never this list.
    for (size_t i = 0; i < skills.size(); ++i)
        if (RoleSkill* s = skills[i].get()) s->Update_Skill(dt);
}

void RoleController::SleepSkills() {
    for (auto& s : skills)
        if (s) s->SleepSkill();
}

void RoleController::WakeUpSkills() {
    for (auto& s : skills)
        if (s) s->WakeUpSkill();
}

void RoleController::ClearSkillRemains() {
    for (auto& s : skills)
        if (s) s->ClearRemain();
}

void RoleController::PopText_SkillName(const std::string& sn) {
    if (RoleAnimation* anim = roleAnimation()) anim->PopText_SkillName(sn);
}

RoleController* RoleController::SkillTarget() const {
    if (!bPlayer) return lockedEnemy.get();
    BattleMap* m = map.get();
    const BasisPosition* own = basisPosition();
    if (!m || !own) return nullptr;
    const engine::Vec2 at = own->Position();
    const engine::Vec2 size = m->MapSize();
    const float reach = size.x + size.y;
    // Rings that double: the nearest within the first ring that holds anyone is the nearest.
    RoleController* best = nullptr;
    float bestD2 = 0;
    for (float r = 400; r < 2 * reach && !best; r *= 2)
        m->RoleGrid().ForEachInRadius(at, r, [&](const RoleSpatialGrid::Entry& e) {
            RoleController* o = e.role.get();
            if (!o || o == this || o->bPlayer || o->bInState_disappear || o->bInState_bornPopOut ||
                !o->bInState_inMap)
                return;
            const float d2 = (e.position - at).SqrLength();
            if (!best || d2 < bestD2) {
                best = o;
                bestD2 = d2;
            }
        });
    return best;
}
