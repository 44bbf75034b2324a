#pragma once
// Where in its frame an input arrives (see replay_file.h): the recorder notes it and the player
// hands the input over at the same place, so the battle sees it at the same moment.
#include <cstdint>

namespace engine {
class Scene;
}
class MapController;

namespace replay {

struct InputMoment {
    int64_t frame = 0;
    int slot = 0;
};

// The moment of an input arriving now in `scene`, whose battle map is `map`.
InputMoment MomentNow(const engine::Scene& scene, const MapController& map);

}  // namespace replay
