#pragma once
// Plays nothing, but each sound lasts its clip's length in the time of the scene it was started
// in, so a headless run sees sounds start and end exactly as a player would, and a sound of one
// scene does not run on another scene's clock. A sound whose scene is gone has ended.
#include <unordered_map>

#include "engine/audio/audio.h"
#include "engine/core/node.h"

namespace engine::audio {

class SilentBackend : public Backend {
  public:
    const char* name() const override { return "silent"; }
    bool audible() const override { return false; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop,
                  Scene& scene) override;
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
        Ref<Node> clock;  // the root of the scene it plays in
    };
    static double Now(const Voice& v);
    bool Alive(const Voice& v) const;
    void Prune();
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine::audio
