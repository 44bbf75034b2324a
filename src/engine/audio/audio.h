#pragma once
// The sound output behind every AudioSource. One backend is current: the silent one until the
// app calls Init, then SDL_mixer in a window (silent again if the device cannot open) or the
// silent one headless. Both keep the same notion of "playing", so game logic that waits for a
// sound to end behaves alike in a window and headless.
#include <cstdint>
#include <memory>

namespace engine {
class AudioClip;
class Scene;
}  // namespace engine

namespace engine::audio {

// A started sound; 0 names none. Ids are never reused, even across backends, so an id from an
// old backend simply reads as not playing.
using VoiceId = uint64_t;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    // Whether sounds are heard (and so need their samples, not only their lengths).
    virtual bool audible() const = 0;
    // Starts the clip at `gain` (0..1, the master volume is applied on top) for a source of
    // `scene`; 0 when it cannot play (an empty clip, or no channel left, with a log line).
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop,
                          Scene& scene) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Re-applies the master volume to every voice.
    virtual void MasterVolumeChanged() = 0;
    // A clip is being destroyed: stop what plays it and drop any converted copy.
    virtual void ReleaseClip(uint64_t clipId) = 0;
    virtual int32_t playingCount() const = 0;
    // Once a frame: starts the sounds that waited for their clip to render.
    virtual void StartReady() {}

  protected:
    static VoiceId NewVoiceId();
};

// Chooses the backend: headless is always silent; otherwise SDL_mixer, falling back to silent
// with one log line. Returns true when a real device is open. Calling it again re-initialises.
bool Init(bool headless);
// Stops every sound and closes the device; the silent backend is current afterwards.
void Shutdown();
Backend& Current();

// Once a frame: renders clips that render ahead with no thread (see AudioClip::Prefetch), in
// the order they were asked for, for up to `budgetSeconds` in all, and starts the sounds that
// waited for them. Returns whether clips are still rendering.
bool Update(double budgetSeconds);

// One master volume over everything, 0..1 (kept across Init/Shutdown).
float masterVolume();
void masterVolume(float value);

namespace detail {
// Called by a clip's destructor.
void ClipGone(uint64_t clipId);
// Queues a clip to render in slices from Update.
void RenderAhead(std::shared_ptr<const AudioClip> clip);
}  // namespace detail

}  // namespace engine::audio
