#pragma once
// A battle map built by the scene code with the shipped tables, but not started: tests place
// the roles themselves and step the loop by hand (physics, then the map's tick).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_tables.h"
#include "data/text_asset_role.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/image.h"
#include "kit/anim/anim_scale.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "scene/battle_scene.h"

class MapFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.f / 120.f;

    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Prefs::Reset();
        engine::Random::InitState(11);
        std::vector<std::string> faults;
        ASSERT_TRUE(LoadGameTables(INKBLADE_SOURCE_CONTENT_DIR, faults, scene.root()));
        engine::Node* layer = scene.root()->CreateChild("GameLayer");
        layer->sizeDelta = {1080, 1920};
        map = BuildBattleLayer(layer);
        ASSERT_NE(map, nullptr);
        world = map->node()->GetComponent<engine::PhysicsWorld2D>();
        map->InitParams_GenerateEnemey();
        // The countdowns start as a battle starts them: without this the boss is due at once.
        map->Init_BossAndMechantCountDownParams();
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // A role that has finished popping up, standing at `at`.
    RoleController* Place(
        bool hero, engine::Vec2 at,
        TextAsset_Role::Enemy_Rare rare = TextAsset_Role::Enemy_Rare::Difficulty_1) {
        auto row = hero ? TextAsset_Role::instance->playerSelf
                        : TextAsset_Role::instance->GetEnemy_By_EnemyRare(rare);
        RoleController* r = map->GenerateRole(hero, row, 0);
        if (!r) return nullptr;
        r->scaleEffect()->enabled(false);
        r->bInState_bornPopOut = false;
        r->node()->localScale = {1, 1, 1};
        r->ShowShadow(true);
        r->ShowAttackArea(true);
        r->position(at);
        if (!hero) r->LockedEnemy(map->PlayerRole());
        return r;
    }
    // One frame of the battle: the physics step, then the map's loop.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Simulate(kDt);
            map->UpdateRoles(kDt);
        }
    }
    // What a frame about to be drawn does first: the map lays out and orders what only the
    // picture reads (shadows, ellipses).
    void Draw() { scene.PrepareDrawing(); }
    engine::Vec2 Velocity(RoleController* r) { return r->body()->velocity(); }

    engine::Scene scene;
    MapController* map = nullptr;
    engine::PhysicsWorld2D* world = nullptr;
};
