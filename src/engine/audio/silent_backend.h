#pragma once
// Plays nothing, but each sound lasts its clip's length in the current scene's time, so a
// headless run sees sounds start and end exactly as a player would.
#include <unordered_map>

#include "engine/audio/audio.h"

namespace engine::audio {

class SilentBackend : public Backend {
  public:
    const char* name() const override { return "silent"; }
    bool audible() const override { return false; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetGain(VoiceId, float) override {}
    void MasterVolumeChanged() override {}
    void ReleaseClip(uint64_t clipId) override;
    int32_t playingCount() const override;

  private:
    struct Voice {
        uint64_t clipId;
        double start;
        double length;
        bool loop;
    };
    bool Alive(const Voice& v) const;
    void Prune();
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine::audio
