#pragma once
// The battle side of the balance report: a watcher on the battle map that takes the hero's
// level at the report's minutes and counts the shop's openings, and the figures line it makes
// when the battle is over. A battle that is neither won nor lost ends at the cap.
#include <cstdint>
#include <string>

namespace engine {
class Scene;
}
class MapController;

// Battle seconds after which a battle that nobody won counts as undecided.
constexpr double kBattleCapSeconds = 20 * 60;

// Starts watching the battle of `map` (once; later calls do nothing).
void WatchBattleFigures(MapController* map);
// Whether the watched battle in `scene` has ended: decided, or past the cap.
bool BattleFiguresDone(const engine::Scene& scene);
// The figures line of the battle in `scene` (FormatFiguresLine), with the run's seed.
std::string BattleFiguresLineOf(const engine::Scene& scene, uint64_t seed);
