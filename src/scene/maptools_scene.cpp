// The developer's map tools as a scene (--scene maptools): a battle map built as for play but
// not started, on which the tools run one after another, each announced in the developer log:
// the border is laid out, a test crowd with sceneries is generated and taken in, a skill's
// attack area is tried, the merchant is placed, and the money-rate probe runs every frame.
#include "scene/maptools_scene.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "data/game_tables.h"
#include "engine/app/app.h"
#include "engine/app/options.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "kit/tools/base_log.h"
#include "map/map_controller.h"
#include "map/test_role_generator.h"
#include "map/test_skill_area.h"
#include "scene/battle_parts.h"
#include "scene/battle_scene.h"

using engine::Node;

namespace {

// Runs the tools on a fixed schedule, then keeps the probe going.
class MapToolsDirector : public BaseNode {
    INKBLADE_COMPONENT(MapToolsDirector)
  public:
    engine::Ref<MapController> map;
    engine::Ref<TestRoleGenerator> generator;

  protected:
    void Update(float dt) override {
        MapController* m = map.get();
        if (!m) return;
        t_ += dt;
        struct Step {
            float at;
            const char* what;
            void (*run)(MapToolsDirector&);
        };
        static const Step steps[] = {
            {0, "地图工具：布置边界", [](MapToolsDirector& d) { d.map->Editor_ResetMap(); }},
            {0.5f, "地图工具：生成测试角色与景物",
             [](MapToolsDirector& d) {
                 if (d.generator) d.generator->EditorGenerate();
             }},
            {1.5f, "地图工具：试放技能范围",
             [](MapToolsDirector& d) { d.map->Editor_GenerateSkillAttackArea(); }},
            {3, "地图工具：放置商人", [](MapToolsDirector& d) { d.map->Editor_AddNPC_Merchant(); }},
        };
        while (next_ < std::size(steps) && t_ >= steps[next_].at) {
            BaseLog::Log(steps[next_].what);
            steps[next_].run(*this);
            ++next_;
        }
        m->Update_Debugging_GetMoney(dt);
    }

  private:
    float t_ = 0;
    size_t next_ = 0;
};

}  // namespace

MapController* BuildMapTools(Node* layer) {
    MapController* map = BuildBattleLayer(layer);
    if (!map) return nullptr;
    Node* templates = layer->CreateChild("ToolTemplates");
    templates->SetActive(false);
    engine::Image* area =
        battle_parts::SpriteImage(templates, "SkillAreaTemplate", "skill/area_fill_rect");
    area->color = {0.70f, 0.15f, 0.12f, 0.45f};
    area->node()->AddComponent<TestSkillArea>();
    map->skillAttackAreaTemplate = area->node();
    engine::Image* strike =
        battle_parts::SpriteImage(templates, "TestAttackAnim", "slash/whirlwind");
    strike->node()->AddComponent<TestSkillArea>();
    map->testAttackAnim = strike->node();

    auto* gen = map->node()->AddComponent<TestRoleGenerator>();
    gen->roleContainer = map->roleContainer;
    gen->roleTemplate = map->roleTemplate;
    gen->sceneryTemplate = map->sceneryTemplate;
    // The countdowns as a battle starts them (the boss and the merchant are not due at once).
    map->Init_BossAndMechantCountDownParams();
    auto* director = layer->AddComponent<MapToolsDirector>();
    director->map = map;
    director->generator = gen;
    return map;
}

int BuildMapToolsScene(engine::Scene& scene, const std::string& dataDir) {
    Node* layer = StandaloneGameLayer(scene, dataDir);
    return layer && BuildMapTools(layer) ? engine::kExitOk : engine::kExitContent;
}
