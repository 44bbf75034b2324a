/*
 * Gathers one battle's figures in a component living in the scene, then turns them into a line of
 * text. Levels and shop openings exist only as moments, so they are caught frame by frame while
 * the battle runs; everything else is read from the map and the hero when the line is asked for.
 * Watching must therefore start before the first minute mark, and the line should be taken once
 * the battle is done.
 */
#include "scene/battle_figures_probe.h"

#include <algorithm>

#include "data/text_asset_role.h"
#include "engine/core/scene.h"
#include "kit/tools/base_node.h"
#include "map/map_controller.h"
#include "roles/role_attribute.h"
#include "roles/role_controller.h"
#include "scene/battle_figures.h"
#include "windows/shop_window.h"
#include "windows/window_controller.h"

namespace {
class BattleFiguresProbe : public BaseNode {
    INKBLADE_COMPONENT(BattleFiguresProbe)
  public:
    engine::Ref<MapController> map;
    // The hero of the battle: kept, since the map lets go of a fallen hero.
    engine::Ref<RoleController> hero;
    BattleFigures figures;
    bool shopWasOpen = false;

    // Recomputes its fields from scratch, so a repeated call does not add up twice; levels and
    // visits are left as Update gathered them.
    void Fill() {
        if (!map) return;
        const MapCourse& c = map->course;
        figures.boss = c.bossName;
        figures.bossAt = c.bossArrivedAt;
        if (c.resultAt) {
            figures.result = c.bWon ? BattleFigures::Result::Won : BattleFigures::Result::Lost;
            figures.end = *c.resultAt;
        } else {
            figures.result = BattleFigures::Result::Cap;
            // The last frame may overshoot the cap: 1200.02 s is reported as 1200.
            figures.end = std::min(c.battleTime, kBattleCapSeconds);
        }
        RoleController* h = hero.get();
        // Without a hero the outcome and boss above still stand, and the rest keeps its earlier
        // values.
        if (!h) return;
        figures.kills = {0, 0, 0};
        const TextAsset_Role* table = TextAsset_Role::instance.get();
        for (const auto& entry : h->record_killedEnemy_name_and_amount_list) {
            const auto row = table ? table->GetEnemy_By_Name(entry.stringValue) : nullptr;
            // Rarity 1 to 3 maps to index 0 to 2; the clamp keeps the index inside the array, and
            // a name without a row counts as ordinary.
            const int tier = row ? std::clamp(row->rare, 1, 3) : 1;
            figures.kills[static_cast<size_t>(tier - 1)] += entry.intValue;
        }
        if (!h->record_killedBoss_name.empty()) ++figures.kills[2];
        figures.earned = h->record_getMoneyAmount;
        const RoleAttribute* a = h->attribute();
        // Silver leaves the purse only at the shop (goods and restocks).
        figures.spent = std::max<int64_t>(0, figures.earned - (a ? a->Money() : 0));
        figures.bought = 0;
        if (a)
            for (const auto& owned : a->list_equipData_with_amount)
                figures.bought += owned.amount;
        figures.dealt = h->record_totalDamage + h->record_poisonDamage + h->record_bleedDamage;
        figures.taken = h->record_sufferDamage;
        figures.cause.clear();
        if (figures.result == BattleFigures::Result::Lost) {
            std::string how = h->record_lastHurtBy.empty() ? "暗器" : h->record_lastHurtBy;
            if (h->record_lastHurtKind == RoleController::Hurt_Kind::Poison) how += "·中毒";
            if (h->record_lastHurtKind == RoleController::Hurt_Kind::Bleed) how += "·流血";
            figures.cause = how;
        }
    }

  protected:
    void Update(float) override {
        if (!map) return;
        if (!hero) hero = map->PlayerRole();
        const double t = map->course.battleTime;
        // Each slot is filled once, on the first frame at or past its minute. A battle decided at
        // 300 s has levels for minutes 1, 2 and 4, while minute 8 (480 s) stays empty.
        for (size_t i = 0; i < BattleFigures::kLevelMinutes.size(); ++i)
            if (!figures.levels[i] && !map->course.resultAt &&
                t >= 60.0 * BattleFigures::kLevelMinutes[i])
                if (const RoleAttribute* a = hero ? hero->attribute() : nullptr)
                    figures.levels[i] = a->Level();
        const WindowController* w = WindowController::instance.get();
        const bool open = w && w->shopWindow && w->shopWindow->isOpen();
        // Counts only the change from closed to open, so a shop open for many frames is one visit.
        if (open && !shopWasOpen) ++figures.visits;
        shopWasOpen = open;
    }
};

BattleFiguresProbe* ProbeIn(const engine::Scene& scene) {
    return scene.root()->GetComponentInChildren<BattleFiguresProbe>(true);
}
}  // namespace

void WatchBattleFigures(MapController* map) {
    if (!map || !map->node()) return;
    engine::Node* parent = map->node()->parent() ? map->node()->parent() : map->node();
    if (parent->GetComponentInChildren<BattleFiguresProbe>(true)) return;
    auto* probe = parent->CreateChild("BattleFiguresProbe")->AddComponent<BattleFiguresProbe>();
    probe->map = map;
}

bool BattleFiguresDone(const engine::Scene& scene) {
    const BattleFiguresProbe* p = ProbeIn(scene);
    // Stays false with no probe or no map, so a caller waiting on it needs another way out.
    if (!p || !p->map) return false;
    return p->map->course.resultAt.has_value() || p->map->course.battleTime >= kBattleCapSeconds;
}

std::string BattleFiguresLineOf(const engine::Scene& scene, uint64_t seed) {
    BattleFiguresProbe* p = ProbeIn(scene);
    if (!p) return "battle-figures: no battle was watched";
    p->Fill();
    p->figures.seed = seed;
    return FormatFiguresLine(p->figures);
}
