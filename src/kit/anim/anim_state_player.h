#pragma once
// What AnimStateCTR needs from a node's animation state player: play a named state, set the
// playback speed, read the current state's full path ("Base Layer.<state>") and the first clip's
// length. A player component implements this next to its own interface.
#include <string>
#include <string_view>

class IAnimStatePlayer {
  public:
    static inline const std::string kLayerPrefix = "Base Layer.";

    virtual ~IAnimStatePlayer() = default;
    virtual void PlayState(std::string_view stateName) = 0;
    virtual void SetPlaybackSpeed(float speed) = 0;
    // Empty when nothing plays.
    virtual std::string CurrentStateFullPath() const = 0;
    // Seconds; 0 without clips.
    virtual float FirstClipLength() const = 0;
};
