#pragma once
// What the browser test reads of the game from its page: one line of JSON with the screen
// shown ("title", "prepare", "battle" or "none"), the scene's clock in seconds, the hero's
// position on the map (in a battle) and the remembered gender. Read-only; only the web build
// exports it.
#include <string>

namespace engine {
class Scene;
}

std::string WebStateJson(const engine::Scene& scene);
