#pragma once
// A map with a hero and enemies placed by hand, stepped by whole scene frames so that the
// delayed strikes, the phantoms and the map's loop all run; the spawner is held back. The
// pop-up texts and buff icons are recorded instead of drawn.
#include <string>
#include <vector>

#include "../map/map_fixture.h"
#include "kit/widgets/node_arranger.h"
#include "roles/role_attack.h"
#include "roles/role_buff.h"
#include "roles/role_params_attack.h"

class CombatFixture : public MapFixture {
  protected:
    void SetUp() override {
        savedGap_ = MapController::generateEnemy_gap;
        MapController::generateEnemy_gap = 1e9f;
        MapFixture::SetUp();
        map->bindings.popText = [this](const std::string& text, engine::Color, engine::Vec2,
                                       engine::Node*, float) { texts.push_back(text); };
        map->bindings.popBuffText = [](const std::string& text, engine::Color, engine::Vec2 at,
                                       engine::Node* container, float) -> engine::Node* {
            engine::Node* icon = container->CreateChild(text);
            icon->anchoredPosition = at;
            icon->AddComponent<engine::Image>();
            return icon;
        };
        hero = Place(true, {0, 0});
        hero->bInState_inMap = true;
    }
    void TearDown() override {
        MapController::generateEnemy_gap = savedGap_;
        MapFixture::TearDown();
    }

    // An enemy that stands where it is put (no chase) and is inside the map.
    RoleController* Stand(engine::Vec2 at) {
        RoleController* r = Place(false, at);
        r->lockedEnemy = nullptr;
        r->bInState_inMap = true;
        return r;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Tick(kDt);
    }
    static int Frames(float seconds) { return static_cast<int>(seconds / kDt + 0.5f); }
    // Strikes that always land and never go critical, so health tells what happened.
    static void Sure(RoleController* r) {
        r->attribute()->hitRate_growthRate = 5;
        r->attribute()->critical_growthRate = -5;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& t : texts)
            n += t == text;
        return n;
    }
    static int32_t Hp(RoleController* r) { return r->attribute()->Health(); }
    static int32_t Full(RoleController* r) { return r->attribute()->MaxHealth(); }

    RoleController* hero = nullptr;
    std::vector<std::string> texts;

  private:
    float savedGap_ = 1;
};
