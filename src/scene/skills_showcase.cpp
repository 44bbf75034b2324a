#include "scene/skills_showcase.h"

#include <memory>
#include <string>
#include <vector>

#include "data/string_definition.h"
#include "data/text_asset_role.h"
#include "engine/physics/rigidbody_2d.h"
#include "kit/tools/base_node.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"

using engine::Vec2;

namespace {
struct Post {
    const std::string& skill;
    const char* row;  // the enemy whose looks and numbers it borrows
    Vec2 home;        // from the hero
};

// Each within its skill's range of the hero (feet to feet), spread round it inside the view.
const std::vector<Post>& Posts() {
    using SD = StringDefinition;
    static const std::vector<Post> posts = {
        {SD::skill_string_fei_long_jian, "牟中傲", {600, 0}},
        {SD::skill_string_heng_shan_yue, "铁臂罗汉", {0, 250}},
        {SD::skill_string_hu_jian_xing, "青面刀王", {0, 1000}},
        {SD::skill_string_zhui_ying, "血手判官", {-600, -800}},
        {SD::skill_string_san_hun_biao, "白发鬼婆", {-500, 0}},
        {SD::skill_string_zong_tian_lei, "辛之虎", {0, -1100}},
    };
    return posts;
}

// Rides on the map's node after the map, so it has the last word on the casters' velocities.
class SkillsShowcase : public BaseNode {
    INKBLADE_COMPONENT(SkillsShowcase)
  public:
    engine::Ref<MapController> map;

  protected:
    void Update(float) override {
        MapController* m = map.get();
        if (!m || m->isPause() || m->isStop()) return;
        RoleController* hero = m->PlayerRole();
        if (!hero) return;
        if (!ready_) Setup(*m, *hero);
        KeepPosts(*hero);
    }

  private:
    void Setup(MapController& m, RoleController& hero) {
        ready_ = true;
        // Only the six: the opening crowd goes, and no wave or special event follows.
        for (auto& r : m.roles) {
            if (!r || r.get() == &hero) continue;
            if (r->shadow) Node::DestroyImmediate(r->shadow.get());
            if (r->attackAreaCircle) Node::DestroyImmediate(r->attackAreaCircle.get());
            Node::DestroyImmediate(r->node());
        }
        m.roles = {engine::Ref<RoleController>(&hero)};
        m.spawner.enemyAmountLimit = static_cast<int32_t>(Posts().size());
        m.spawner.enemyAmount_Prepared = 0;
        m.course.time_no_enough_enemy_to_trigger_special_event = 1e9f;
        // The hero stands and takes it.
        if (RoleAttribute* a = hero.attribute()) {
            a->maxHealth_growthValue += 100000000;
            a->Health(a->MaxHealth());
        }
        if (engine::Rigidbody2D* b = hero.body()) {
            b->velocity({});
            b->isKinematic(true);
        }
        TextAsset_Role* table = TextAsset_Role::instance.get();
        if (!table) return;
        for (const Post& post : Posts()) {
            std::shared_ptr<TextItem_Role> row = table->GetEnemy_By_Name(post.row);
            if (!row) continue;
            auto own = std::make_shared<TextItem_Role>(*row);
            own->skillName_1 = post.skill;
            own->skillName_2.clear();
            RoleController* r = m.GenerateRole(false, own, 0);
            if (!r) continue;
            const Vec2 home = hero.position() + post.home;
            r->position(home);
            r->LockedEnemy(&hero);
            posts_.push_back({r, home});
        }
    }

    // A caster that dashed or leapt onto the hero walks back to its post (stepping round the
    // hero, who does not give way); the others stand.
    void KeepPosts(RoleController& hero) {
        for (auto& [ref, home] : posts_) {
            RoleController* r = ref.get();
            if (!r || r->bInState_chargeUp || r->bInState_sprint || r->bInState_disappear) continue;
            const Vec2 to = home - r->position();
            const float d = to.Length();
            const RoleAttribute* a = r->attribute();
            const float speed = a ? a->FinalMoveSpeed() : 0.f;
            if (d <= 8) {
                r->SetRoleVelocity({});
                continue;
            }
            Vec2 dir = to / d;
            if ((r->position() - hero.position()).Length() < 200) dir = dir + Vec2{dir.y, -dir.x};
            r->SetRoleVelocity(dir.Normalized() * speed);
        }
    }

    struct Held {
        engine::Ref<RoleController> role;
        Vec2 home;
    };
    std::vector<Held> posts_;
    bool ready_ = false;
};
}  // namespace

void EnableSkillsShowcase(MapController* map) {
    if (!map || !map->node()) return;
    map->node()->AddComponentWith<SkillsShowcase>([map](SkillsShowcase& s) { s.map = map; });
}
