/*
 * Builds a battle under a given node and turns its state into text. BuildBattleLayer creates the
 * map node with its physics world and MapController, fills the controller's containers and
 * templates, and connects the bindings once those are in place; starting the battle is left to the
 * caller. The standalone path loads the game tables first, makes a full-size layer, builds the
 * battle in it, calls Init and may then add the bot. BattleStatsText reads the same controller,
 * along with its spawner, course and hero, and prints lines of a steady shape so that two runs can
 * be compared.
 */
#include "scene/battle_scene.h"

#include "engine/text/rich_text.h"

#include <fmt/format.h>

#include "data/game_tables.h"
#include "data/string_definition.h"
#include "engine/app/app.h"
#include "engine/app/options.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world_2d.h"
#include "map/api/battle_layers.h"
#include "map/autoplay_bot.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "scene/battle_parts.h"
#include "scene/skill_templates.h"
#include "skills/skill_cast_record.h"

using engine::Node;
using engine::Vec2;

namespace {
// Three design screens each way (see the header).
constexpr Vec2 kMapSize{3240, 5760};
// The border's mist: ink wash over paper.
constexpr uint32_t kBoardColor = 0xFFA7B4BBu;

// A trigger meets only what its handler acts on (see battle_layers.h); the roles and rocks meet
// everything solid, as before.
void SetBattleLayers(engine::PhysicsWorld2D& world) {
    using namespace battle_layers;
    // Each call answers for one pair of layers, and the false answers matter as much as the true
    // ones: they switch off pairs that would otherwise meet. When l is kEnemy, the first call
    // passes true and the other two pass false, so of these three only the hero's dart meets an
    // enemy.
    for (int32_t l = 0; l < engine::PhysicsWorld2D::kLayerCount; ++l) {
        world.LayersMeet(kHeroDart, l, l == kEnemy);
        world.LayersMeet(kEnemyDart, l, l == kHero);
        world.LayersMeet(kMerchant, l, l == kHero);
    }
}

// Siblings draw in the order they are created, so the order of the calls to this function is the
// drawing order of the map. Moving a call moves its whole layer up or down.
Node* Container(Node* map, const char* name) {
    Node* c = map->CreateChild(name);
    c->sizeDelta = kMapSize;
    return c;
}
}  // namespace

// Returns the map built and connected but not started; Init is the caller's job, as in
// BuildStandaloneBattle. A null parent is logged and gives nullptr, so callers check the result
// before using it.
MapController* BuildBattleLayer(Node* gameLayerNode) {
    if (!gameLayerNode) {
        engine::Log::Error("BuildBattleLayer: no battle layer node to build under");
        return nullptr;
    }
    Node* mapNode = gameLayerNode->CreateChild("Map");
    mapNode->sizeDelta = kMapSize;
    // The world's solver works for a packed crowd of chasers: their velocities are set again every
    // frame, so more iterations buy nothing a player could see.
    auto* world = mapNode->AddComponent<engine::PhysicsWorld2D>();
    world->velocityIterations = 4;
    world->positionIterations = 2;
    SetBattleLayers(*world);
    auto* map = mapNode->AddComponent<MapController>();
    map->view.boardColor = kBoardColor;

    // Drawing order, bottom to top. No board-coloured fill under it all: the ground and the
    // border masks cover every pixel it would show (a full screen blended for nothing).
    battle_parts::Ground(mapNode, kMapSize);
    map->shadowContainer = Container(mapNode, "ShadowContainer");
    map->attackAreaContainer = Container(mapNode, "AttackAreaContainer");
    map->skillAttackAreaContainer = Container(mapNode, "SkillAttackAreaContainer");
    map->roleContainer = Container(mapNode, "RoleContainer");
    // No field keeps this container here. Its place in the sequence is what counts: above the
    // roles, below the afterimages.
    battle_parts::HeroMarkLayer(*map, Container(mapNode, "HeroMarkContainer"));
    map->afterimageContainer = Container(mapNode, "AfterimageContainer");
    map->attackAnimContainer = Container(mapNode, "AttackAnimContainer");
    map->skillAttackAnimContainer = Container(mapNode, "SkillAttackAnimContainer");
    map->tempNodeContainer = Container(mapNode, "TempNodeContainer");
    // Created after the containers above, so roles, skill areas and attack animations near the
    // edge go under the fog.
    battle_parts::BorderPieces(*map, mapNode);
    // Pop-up numbers over the fog, so a hit at the edge still reads.
    map->textAnimContainer = Container(mapNode, "TextAnimContainer");

    // Screen space above the map.
    Node* ui = gameLayerNode->CreateChild("UIAnimContainer");
    // One design screen, a third of the map each way. It hangs from the layer and not from the map
    // node, so moving or scaling that node leaves it where it is.
    ui->sizeDelta = {1080, 1920};
    map->UIAnimContainer = ui;
    battle_parts::Hud(*map, gameLayerNode);
    Node* joystickPanel = gameLayerNode->CreateChild("JoystickPanel");
    joystickPanel->anchorMin = {0, 0};
    joystickPanel->anchorMax = {1, 1};
    joystickPanel->sizeDelta = {0, 0};

    Node* templates = gameLayerNode->CreateChild("Templates");
    // Switched off before anything is built below it, so the templates never stand in the active
    // scene.
    templates->SetActive(false);
    map->roleTemplate = battle_parts::RoleTemplate(templates, *map);
    map->roleShadowTemplate = battle_parts::ShadowTemplate(templates);
    map->attackAreaTemplate = battle_parts::AttackAreaTemplate(templates);
    // Needs the role template, so it has to follow the line that sets map->roleTemplate.
    BuildSkillTemplates(templates, *map, map->roleTemplate.get());
    map->sceneryTemplate = battle_parts::SceneryTemplate(templates);
    map->sceneryShadowTemplate = battle_parts::SceneryShadowTemplate(templates);
    map->spoilTemplate = battle_parts::SpoilTemplate(templates);
    map->spoilShadowTemplate = battle_parts::SpoilShadowTemplate(templates);
    map->course.npcTemplate = battle_parts::NpcTemplate(templates);
    map->course.npcShadowTemplate = battle_parts::NpcShadowTemplate(templates);

    // From here on the calls work on the finished map, so they stay below the lines that set its
    // containers, templates and border pieces.
    ConnectBattleBindings(*map);
    map->InitBorderFog();
    map->SetMapScale(map->Zoom());
    map->RefreshPositionArea();
    return map;
}

// Can be called again on the same map: an existing bot is found and kept, and only its `careless`
// flag changes. Leaving the argument out sets the flag back to false. A null map, or one without a
// node, is ignored.
void EnableAutoplay(MapController* map, bool careless) {
    if (!map || !map->node()) return;
    AutoplayBot* bot = map->node()->GetComponent<AutoplayBot>();
    if (!bot) bot = map->node()->AddComponent<AutoplayBot>();
    bot->careless = careless;
}

std::string BattleStatsText(const engine::Scene& scene) {
    MapController* map = scene.root()->GetComponentInChildren<MapController>(true);
    if (!map) return "battle: no map\n";
    // Zero-padded to 16 hex digits, so the line has the same width for any hash: 0xab prints as
    // 00000000000000ab.
    std::string out = fmt::format("battle state hash: {:016x}\n", map->StateHash());
    out += fmt::format(
        "battle roles: {}, backlog: {}, ordinary since elite: {}, next elite after: {}, "
        "batch timer: {:.3f}\n",
        map->roles.size(), map->spawner.enemyAmount_Prepared,
        map->spawner.howMany_commonEnemy_generated,
        map->spawner.generateEliteEnemy_after_howManyCommonEnemy,
        map->spawner.timeCount_generateEnemy_once);
    {
        // Every skill in a fixed order, so runs compare line by line.
        const SkillCastRecord* casts = SkillCastRecord::Of(map, false);
        // The separator starts as a space and turns into a comma after the first skill. Without a
        // cast record each skill prints 0, so the line keeps its six entries.
        std::string line = "battle skill casts:";
        const char* sep = " ";
        for (const std::string* name : {&StringDefinition::skill_string_fei_long_jian,
                                        &StringDefinition::skill_string_heng_shan_yue,
                                        &StringDefinition::skill_string_hu_jian_xing,
                                        &StringDefinition::skill_string_zhui_ying,
                                        &StringDefinition::skill_string_san_hun_biao,
                                        &StringDefinition::skill_string_zong_tian_lei}) {
            line += fmt::format("{}{} {}", sep, *name, casts ? casts->Count(*name) : 0);
            sep = ", ";
        }
        out += line + "\n";
    }
    out += "battle result: " + map->course.ResultLine() + "\n";
    out += "battle boss: " + map->course.BossLine() + "\n";
    out += fmt::format("battle merchant visits: {}\n", map->course.merchantVisits);
    out += fmt::format("battle spoils: dropped {}, picked {}, healed {}\n", map->spoilsDropped,
                       map->spoilsPicked, map->spoilsHealed);
    if (RoleController* hero = map->PlayerRole()) {
        const RoleAttribute* a = hero->attribute();
        out += fmt::format("battle hero: at ({:.1f}, {:.1f}), health {}, level {}, money {}\n",
                           hero->position().x, hero->position().y, a ? a->Health() : 0,
                           a ? a->Level() : 0, a ? a->Money() : 0);
        // Kills by the enemy's tier (1 ordinary, 2 elite, 3 the boss).
        int64_t kills = 0, tier[3] = {0, 0, 0};
        const TextAsset_Role* table = TextAsset_Role::instance.get();
        for (const auto& entry : hero->record_killedEnemy_name_and_amount_list) {
            kills += entry.intValue;
            const auto row = table ? table->GetEnemy_By_Name(entry.stringValue) : nullptr;
            // The range check keeps the index inside tier[3]. A name without a table row, or with
            // another rarity, still counts in the total, so the tiers can add up to less than
            // `kills`.
            if (row && row->rare >= 1 && row->rare <= 3) tier[row->rare - 1] += entry.intValue;
        }
        // A recorded boss adds one to the total and one to tier 3, on top of the list. With 10
        // ordinary and 2 elite kills listed and a boss named, the line reads 13 (10, 2, 1).
        if (!hero->record_killedBoss_name.empty()) {
            ++kills;
            ++tier[2];
        }
        out += fmt::format("battle kills: {} (tier 1: {}, tier 2: {}, tier 3: {})\n", kills,
                           tier[0], tier[1], tier[2]);
        // The record as a player reads it, without its colour and underline tags.
        std::string record;
        // Only the text and the line breaks of the runs are used. A break becomes a newline and
        // two spaces, which keeps the record indented under its heading.
        for (const auto& run : engine::text::ParseRichText(hero->GetBattleRecord(), 36, 0, true))
            record += run.lineBreak ? std::string("\n  ") : run.text;
        out += "battle record:\n  " + record + "\n";
    } else {
        out += "battle hero: none (no battle was entered, or the hero has fallen)\n";
    }
    return out;
}

engine::Node* StandaloneGameLayer(engine::Scene& scene, const std::string& dataDir) {
    std::vector<std::string> faults;
    // The tables load before the node is created, so a failed load returns without leaving an
    // empty GameLayer under the root.
    if (!LoadGameTables(dataDir, faults, scene.root())) {
        for (const auto& f : faults)
            std::fprintf(stderr, "inkblade: %s\n", f.c_str());
        return nullptr;
    }
    Node* layer = scene.root()->CreateChild("GameLayer");
    layer->anchorMin = {0, 0};
    layer->anchorMax = {1, 1};
    layer->sizeDelta = {0, 0};
    return layer;
}

int BuildStandaloneBattle(engine::Scene& scene, const engine::AppOptions& options, bool autoplay) {
    Node* layer = StandaloneGameLayer(
        scene, options.dataDir.empty() ? engine::App::DefaultDataDir() : options.dataDir);
    if (!layer) return engine::kExitContent;
    MapController* map = BuildBattleLayer(layer);
    if (!map) return engine::kExitContent;
    // Init comes after the null check and before the bot is added, so the bot joins a battle that
    // has already been started.
    map->Init();
    if (autoplay) EnableAutoplay(map);
    return engine::kExitOk;
}
