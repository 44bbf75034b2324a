#pragma once
// Sound through SDL_mixer: 44.1 kHz stereo, one mixer channel per playing sound, a chunk in
// the device's format made once per clip. A sound stops being "playing" when its channel
// finishes; looping sounds loop until stopped. A clip still rendering ahead is not waited for:
// its sound counts as playing at once and starts when the samples are there.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace engine::audio {

class MixerBackend : public Backend {
  public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 64;      // mixer channels at first
    static constexpr int kMaxChannels = 512;  // grown into when many sounds overlap

    // Opens the device; nullptr (with `error` set) when it cannot.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;

    const char* name() const override { return "SDL_mixer"; }
    bool audible() const override { return true; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop,
                  Scene& scene) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetGain(VoiceId voice, float gain) override;
    void MasterVolumeChanged() override;
    void ReleaseClip(uint64_t clipId) override;
    int32_t playingCount() const override;
    void StartReady() override;

  private:
    MixerBackend() = default;
    struct Chunk {
        std::vector<uint8_t> pcm;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        float gain = 1;
    };
    struct Waiting {
        VoiceId voice;
        std::shared_ptr<const AudioClip> clip;
        float gain;
        bool loop;
    };
    // Puts the voice on a free channel; false (with a log line) when it cannot play.
    bool Play(VoiceId voice, const AudioClip& clip, float gain, bool loop);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;  // -1 when the voice no longer owns a channel
    void ApplyVolume(int channel);

    int deviceFrequency_ = kFrequency;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 2;
    std::vector<Channel> channels_;
    std::unordered_map<VoiceId, int> voiceChannel_;
    std::unordered_map<uint64_t, Chunk> chunks_;
    std::vector<Waiting> waiting_;
};

}  // namespace engine::audio
