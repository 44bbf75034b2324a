#pragma once
// The battle layer's content: the map with its containers in drawing order, the border pieces,
// the templates of roles, shadows and attack ellipses, the HUD and the joystick's place.
//
// The map is 3240 x 5760 units: three design screens each way. At the default zoom (0.8) the
// view shows 1350 x 2400 units, about two fifths of the map's width, so the hero has room to
// run and kite while waves walking in from the edges are seen well before they arrive (an
// ordinary enemy crosses half the map's width in about fifteen seconds). A larger map would
// leave the crowd thin; a smaller one would pin the hero against a border all the time.
#include <cstdint>
#include <string>

namespace engine {
class Node;
class Scene;
struct AppOptions;
}  // namespace engine
class MapController;

// Builds the map with its containers, templates, border pieces, HUD and the joystick panel's
// placeholder under `gameLayerNode`, connects the map's bindings and returns the map component.
MapController* BuildBattleLayer(engine::Node* gameLayerNode);

// Connects every binding of the map to the windows, the pop-up service and the audio.
void ConnectBattleBindings(MapController& map);

// The autoplay bot steers the hero of this map from now on; `careless`, the careless one.
void EnableAutoplay(MapController* map, bool careless = false);

// The --stats lines of the battle in `scene` (its first map): the state hash and the spawner's
// counters.
std::string BattleStatsText(const engine::Scene& scene);

// A battle straight away, without the title and preparation layers: loads the tables from the
// options' data folder, builds a battle layer under the scene's root, starts the battle and, with
// `autoplay`, the bot. Returns the app's exit code (content faults: kExitContent).
int BuildStandaloneBattle(engine::Scene& scene, const engine::AppOptions& options, bool autoplay);
// The tables from `dataDir` and an empty full-screen game layer under the scene's root, for a
// battle without the shell; nullptr (each fault printed) when the tables do not load.
engine::Node* StandaloneGameLayer(engine::Scene& scene, const std::string& dataDir);
