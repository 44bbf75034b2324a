#pragma once
// Plays a recording back: each input is handed to the battle at the frame and place in the frame
// it came (the platform's events before the frame, the others by anchors standing where the
// keys, the bot and its hand on the windows stand in the walk), and the battle's state hash is
// compared with the recorded one at the end of every second.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "replay/replay_file.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class MapController;

namespace replay {

class InputPlayer {
  public:
    explicit InputPlayer(Recording recording) : recording_(std::move(recording)) {}

    // Sets the anchors into the built scene: on the shell's root node (before its children),
    // on the map's node (after its loop) and as the shell root's last child.
    void Attach(engine::Scene& scene, engine::Node& shellRoot, MapController& map);
    // The platform's place: before each frame.
    void BeforeTick(engine::Scene& scene);
    // Hands over the inputs of `frame` recorded at `slot`.
    void Play(engine::Scene& scene, int64_t frame, int slot);

    const Recording& recording() const { return recording_; }
    // True when every second compared matched and every input found its target.
    bool Matched() const;
    // One line: how far it went and whether it kept to the recording.
    std::string Verdict() const;

  private:
    Recording recording_;
    engine::Ref<MapController> map_;
    size_t next_ = 0;
    size_t missed_ = 0;
    size_t compared_ = 0;
    int64_t divergedAt_ = 0;  // the first second whose hash differed, 0 for none
    uint64_t hashThen_ = 0;
};

}  // namespace replay
