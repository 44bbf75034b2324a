#pragma once
// A sound source on a node: a clip, its volume and loop flag, play / stop / is playing.
// Copies made by cloning a node keep the clip and settings but not the playing sound: the copy
// starts its own when told to. A source that is disabled, deactivated or destroyed stops.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
    INKBLADE_COMPONENT(AudioSource)
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the current sound.
    void clip(std::shared_ptr<const AudioClip> value);
    float volume() const { return volume_; }
    void volume(float value);  // 0..1, applied to a sound already playing
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void loop(bool value) { loop_ = value; }

    // Starts the clip from its beginning (restarting it if it plays). Needs a clip and an
    // active, enabled source; otherwise a log line and nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;

  protected:
    void OnDisable() override { Stop(); }
    bool WantsUpdate() const override { return false; }

  private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    audio::VoiceId voice_ = 0;
};

}  // namespace engine
