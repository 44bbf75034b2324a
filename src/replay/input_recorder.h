#pragma once
// Records what the player does in a run: every steer the map hands the hero and every button
// operation, each at its frame and place in the frame, with the battle's state hash at the end of
// every second. Lives outside the scene (the run's result outlives it).
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "replay/replay_file.h"

namespace engine {
class Scene;
}
class MapController;

namespace replay {

class InputRecorder {
  public:
    // The start: the seed, the screen and the tables' fingerprint; the stored settings are
    // read now.
    InputRecorder(uint64_t seed, std::string scene, uint64_t content = 0);
    // Hears `map`'s steering and the buttons of `scene` from now on.
    void Attach(engine::Scene& scene, MapController& map);
    const Recording& recording() const { return recording_; }

  private:
    Recording recording_;
    engine::Ref<MapController> map_;
};

}  // namespace replay
