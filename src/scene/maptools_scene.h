#pragma once
// The developer's map tools, offered as a scene of their own (--scene maptools).
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class MapController;

// A battle map under `layer`, not started, with the tools' templates, the test crowd generator
// and the schedule that runs the tools; returns the map.
MapController* BuildMapTools(engine::Node* layer);
// The tables from `dataDir`, then the tools' map under the scene's root; the app's exit code.
int BuildMapToolsScene(engine::Scene& scene, const std::string& dataDir);
