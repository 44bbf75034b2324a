#pragma once
// A battle map with a hero and casters whose rows name one skill each, ticked whole (physics,
// the map's loop and the self-ticking effects) at the headless frame rate. No waves come.
// Strikes are made certain (no dodge, no critical), so a hit takes exactly its share of the
// attack; casters stand where they are put.
#include <cmath>
#include <memory>
#include <string>

#include "../map/map_fixture.h"
#include "kit/widgets/basis_position.h"
#include "roles/role_attack.h"
#include "skills/skill_attack_area.h"
#include "skills/skill_base.h"

class SkillFixture : public MapFixture {
  protected:
    using Vec2 = engine::Vec2;

    void SetUp() override {
        MapFixture::SetUp();
        map->spawner.enemyAmountLimit = 0;
        hero = Place(true, {0, 0});
        Sturdy(hero);
        Calm(hero);
    }

    // An enemy that borrows an elite's row with `skill` as its only skill, standing still with
    // its feet `offset` from the hero's.
    RoleController* Caster(const std::string& skill, Vec2 offset) {
        auto row = std::make_shared<TextItem_Role>(
            *TextAsset_Role::instance->GetEnemy_By_Name("铁臂罗汉"));
        row->skillName_1 = skill;
        row->skillName_2.clear();
        RoleController* r = map->GenerateRole(false, row, 0);
        r->scaleEffect()->enabled(false);
        r->bInState_bornPopOut = false;
        r->node()->localScale = {1, 1, 1};
        r->LockedEnemy(hero);
        r->attribute()->moveSpeed_growthRate = -1;
        Sure(r);
        Sturdy(r);
        Calm(r);
        PutFeet(r, Feet(hero) + offset);
        r->bInState_inMap = true;
        return r;
    }
    // A plain enemy with its feet at `at`, still and sturdy.
    RoleController* Target(Vec2 at) {
        RoleController* r = Place(false, {0, 0});
        r->attribute()->moveSpeed_growthRate = -1;
        Sturdy(r);
        Calm(r);
        PutFeet(r, at);
        r->bInState_inMap = true;
        return r;
    }
    static Vec2 Feet(const RoleController* r) { return r->basisPosition()->Position(); }
    static void PutFeet(RoleController* r, Vec2 at) { r->position(r->position() + (at - Feet(r))); }
    static void Sure(RoleController* r) {
        r->attribute()->hitRate_growthRate = 10;
        r->attribute()->critical_growthRate = -10;
    }
    // No basic attack comes round in a test's time: the tests cast by hand.
    static void Calm(RoleController* r) { r->attribute()->attackSpeed_growthRate = -0.999f; }
    static void Sturdy(RoleController* r) {
        RoleAttribute* a = r->attribute();
        a->maxHealth_growthValue += 10000000;
        a->Health(a->MaxHealth());
    }
    static int32_t Lost(const RoleController* r) {
        return r->attribute()->MaxHealth() - r->attribute()->Health();
    }
    // One strike of `caster` at `factor`, as the skills compute it.
    static int32_t Share(const RoleController* caster, float factor) {
        return static_cast<int32_t>(static_cast<float>(caster->attribute()->FinalAttack()) *
                                    factor);
    }
    // The role's i-th skill as the skills module sees it.
    static Skill_Base* SkillOf(const RoleController* r, size_t i = 0) {
        return i < r->skills.size() ? dynamic_cast<Skill_Base*>(r->skills[i].get()) : nullptr;
    }
    // The caster's skill, its cooldown over, tried as the attack cycle tries it.
    bool Cast(RoleController* caster) {
        Skill_Base* s = SkillOf(caster);
        if (!s) return false;
        s->timeCount_cd = s->skillCD;
        return caster->TryUseSkill();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Tick(kDt);
    }
    void Seconds(float s) { Tick(static_cast<int>(std::lround(s / kDt))); }
    int AreasOnMap() const { return map->skillAttackAreaContainer->childCount(); }
    std::vector<SkillAttackAreaController_Base*> Areas() const {
        return map->skillAttackAreaContainer
            ->GetComponentsInChildren<SkillAttackAreaController_Base>();
    }

    RoleController* hero = nullptr;
};
