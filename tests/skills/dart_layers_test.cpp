// The battle's collision layers against the handlers they stand in for: a dart's trigger meets
// exactly the roles its own hurt check accepts, the merchant's only the hero, and neither meets
// rocks, other darts or each other. A filter that dropped a pair a handler acts on would lose
// hits without a sound; one that kept the rest would only cost time.
#include <vector>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "map/npc_controller.h"
#include "map/scenery_controller.h"
#include "skill_fixture.h"
#include "skills/skill_bullet.h"
#include "skills/skill_san_hun_biao.h"

namespace {

using SD = StringDefinition;

class DartLayers : public SkillFixture {
  protected:
    bool Meet(const engine::Collider2D* a, const engine::Collider2D* b) const {
        return world->LayersMeet(a->layer(), b->layer());
    }
    std::vector<SkillBullet_SanHunBiao*> Darts() const {
        return map->skillAttackAnimContainer->GetComponentsInChildren<SkillBullet_SanHunBiao>();
    }
    static const engine::Collider2D* ColliderOf(const engine::Node* n) {
        return n->GetComponent<engine::Collider2D>();
    }
};

TEST_F(DartLayers, TriggersMeetOnlyWhatTheirHandlersActOn) {
    hero->AddSkillMod(SD::skill_string_san_hun_biao);
    hero->Refresh_SkillMod();
    RoleController* thrower = Caster(SD::skill_string_san_hun_biao, {0, 500});
    std::vector<RoleController*> roles{hero, thrower, Target(Feet(hero) + Vec2{500, 0}),
                                       Target(Feet(hero) + Vec2{-450, 100})};
    map->GenerateSceneries();
    ASSERT_TRUE(map->AddNPC_Merchant());
    // Off the hero, who stands at the centre where he would come.
    map->course.merchant->node()->anchoredPosition = {0, -700};
    Tick();
    ASSERT_TRUE(Cast(hero));
    ASSERT_TRUE(Cast(thrower));
    Seconds(1.05f);
    const std::vector<SkillBullet_SanHunBiao*> darts = Darts();
    ASSERT_EQ(darts.size(), 10u);  // five from each side
    const NPCController* merchant = map->course.merchant.get();
    ASSERT_NE(merchant, nullptr);
    ASSERT_FALSE(map->sceneries.empty());

    for (const SkillBullet_SanHunBiao* d : darts) {
        const engine::Collider2D* dc = ColliderOf(d->node());
        ASSERT_TRUE(d->bulletParams.canHurtCheckFunc);
        for (RoleController* r : roles)
            EXPECT_EQ(Meet(dc, r->circleCollider()), d->bulletParams.canHurtCheckFunc(r))
                << r->node()->name();
        EXPECT_FALSE(Meet(dc, ColliderOf(merchant->node())));
        for (const SkillBullet_SanHunBiao* other : darts)
            EXPECT_FALSE(Meet(dc, ColliderOf(other->node())));
        for (const auto& s : map->sceneries)
            for (const auto* c : s->node()->GetComponents<engine::Collider2D>())
                EXPECT_FALSE(Meet(dc, c));
    }
    for (RoleController* r : roles) {
        EXPECT_EQ(Meet(ColliderOf(merchant->node()), r->circleCollider()), r->isPlayer());
        // Every role stays solid to every role and rock.
        for (RoleController* o : roles)
            EXPECT_TRUE(Meet(r->circleCollider(), o->circleCollider()));
        for (const auto& s : map->sceneries)
            for (const auto* c : s->node()->GetComponents<engine::Collider2D>())
                EXPECT_TRUE(Meet(r->circleCollider(), c));
    }
}

}  // namespace
