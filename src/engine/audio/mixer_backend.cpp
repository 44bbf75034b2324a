/*
 * Converts clips to the device's format and plays each voice on an SDL_mixer channel. Start hands
 * a ready clip straight to Play, while one still rendering sits in waiting_ until StartReady finds
 * it done. A voice owns a channel only while voiceChannel_ and the channel's own record agree, so
 * a channel can be reused without telling its former voice. Chunks are cached by clip id and point
 * into memory held here, so playback must be halted before a chunk is freed.
 */
#include "engine/audio/mixer_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/audio/quiet_stderr.h"
#include "engine/core/log.h"

namespace engine::audio {

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = fmt::format("SDL audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        error = fmt::format("Mix_OpenAudio: {}", Mix_GetError());
        // SDL counts subsystem starts, so the one taken above has to be given back on this path.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> b(new MixerBackend());
    int freq = 0, chans = 0;
    Uint16 format = 0;
    // The device may not run at the requested rate and format, so conversions aim at what the
    // query reports.
    Mix_QuerySpec(&freq, &format, &chans);
    b->deviceFrequency_ = freq;
    b->deviceFormat_ = format;
    b->deviceChannels_ = chans;
    b->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
    return b;
}

MixerBackend::~MixerBackend() {
    // All channels are halted first, because they read straight from the chunks' memory.
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_)
        Mix_FreeChunk(c.chunk);
    chunks_.clear();
    const QuietStderr quiet;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second.chunk;
    const SDL_AudioFormat src =
        clip.format() == AudioClip::Format::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS;
    const size_t bytes = clip.byteSize();
    auto refuse = [&](const std::string& why) {
        Log::Warning(fmt::format("sound '{}' cannot be converted for the audio device: {}",
                                 clip.name(), why));
        return nullptr;
    };
    // Tested before the cast to Uint8, where 257 channels would wrap to 1.
    if (clip.channels() > 8) return refuse(fmt::format("{} channels", clip.channels()));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, src, static_cast<Uint8>(clip.channels()), clip.frequency(),
                          deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceFrequency_) < 0)
        return refuse(SDL_GetError());
    // Conversion works in place in a buffer len_mult times the source size, and SDL counts bytes
    // in an int. With len_mult 4 the longest clip accepted is 536870911 bytes.
    if (bytes > 0x7fffffffu / static_cast<size_t>(std::max(cvt.len_mult, 1)))
        return refuse(fmt::format("{} bytes is too long", bytes));
    Chunk c;
    c.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(c.pcm.data(), clip.data(), bytes);
    size_t len = bytes;
    if (cvt.needed) {
        cvt.buf = c.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return refuse(SDL_GetError());
        len = static_cast<size_t>(cvt.len_cvt);
    }
    // Trimmed before the chunk is made, since shrinking can move the buffer and the chunk keeps a
    // bare pointer to it.
    c.pcm.resize(len);
    c.pcm.shrink_to_fit();
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(len));
    if (!c.chunk) {
        Log::Warning(fmt::format("sound '{}' cannot be loaded: {}", clip.name(), Mix_GetError()));
        return nullptr;
    }
    Mix_Chunk* out = c.chunk;
    // Moving a vector hands over its heap buffer unmoved, so the chunk's pointer still holds
    // inside the map.
    chunks_.emplace(clip.id(), std::move(c));
    return out;
}

// Takes the lowest idle channel and grows the pool only when none is idle, doubling from 64 up to
// 512. With 64 busy it asks for 128 and returns index 64, the first new one, or -1 if the mixer
// gave no more.
int MixerBackend::FreeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (channels_.size() >= static_cast<size_t>(kMaxChannels)) return -1;
    const int before = static_cast<int>(channels_.size());
    const int now = Mix_AllocateChannels(std::min(before * 2, kMaxChannels));
    channels_.resize(static_cast<size_t>(now));
    return now > before ? before : -1;
}

int MixerBackend::ChannelOf(VoiceId voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    const int ch = it->second;
    // The map entry can outlive the voice's hold on the channel, so the channel's own record
    // decides.
    return channels_[static_cast<size_t>(ch)].voice == voice ? ch : -1;
}

void MixerBackend::ApplyVolume(int channel) {
    const float g =
        std::clamp(channels_[static_cast<size_t>(channel)].gain * masterVolume(), 0.f, 1.f);
    // MIX_MAX_VOLUME is 128, so a gain of 0.5 under a master volume of 0.5 gives 32.
    Mix_Volume(channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
}

VoiceId MixerBackend::Start(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop,
                            Scene&) {
    // Voices whose channel has moved on are forgotten here rather than on a callback from the
    // audio thread.
    std::erase_if(voiceChannel_, [this](const auto& kv) {
        return channels_[static_cast<size_t>(kv.second)].voice != kv.first ||
               !Mix_Playing(kv.second);
    });
    if (!clip || clip->samples() <= 0) return 0;
    const VoiceId id = NewVoiceId();
    gain = std::clamp(gain, 0.f, 1.f);
    if (!clip->ready()) clip->Prefetch();
    // The waiting entry shares ownership of the clip, which keeps it alive until its turn comes.
    if (!clip->ready()) {
        // A short silence rather than a frame that waits for the whole render.
        waiting_.push_back({id, clip, gain, loop});
        return id;
    }
    return Play(id, *clip, gain, loop) ? id : 0;
}

bool MixerBackend::Play(VoiceId voice, const AudioClip& clip, float gain, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk || chunk->alen == 0) return false;
    const int ch = FreeChannel();
    if (ch < 0) {
        Log::Warning(fmt::format("sound '{}' dropped: all {} mixer channels are busy", clip.name(),
                                 channels_.size()));
        return false;
    }
    // The volume goes on before the sound starts so nothing plays at the last sound's level.
    channels_[static_cast<size_t>(ch)] = Channel{voice, gain};
    ApplyVolume(ch);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(fmt::format("sound '{}' cannot play: {}", clip.name(), Mix_GetError()));
        // Ownership is cleared so that the channel is not tied to a voice that never sounded.
        channels_[static_cast<size_t>(ch)].voice = 0;
        return false;
    }
    voiceChannel_[voice] = ch;
    return true;
}

void MixerBackend::StartReady() {
    if (waiting_.empty()) return;
    // Taken out first: playing may log, and a log line must not see a half-edited list.
    std::vector<Waiting> due;
    std::erase_if(waiting_, [&due](Waiting& w) {
        if (!w.clip->ready()) return false;
        due.push_back(std::move(w));
        return true;
    });
    // The caller already has the id, so a voice that fails here simply stops counting as playing.
    for (const Waiting& w : due)
        Play(w.voice, *w.clip, w.gain, w.loop);
}

void MixerBackend::Stop(VoiceId voice) {
    std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
    // Looked up before the erase, which removes the entry ChannelOf reads. A voice whose channel
    // went to another gets -1, so the newer sound is not halted.
    const int ch = ChannelOf(voice);
    voiceChannel_.erase(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[static_cast<size_t>(ch)].voice = 0;
}

bool MixerBackend::IsPlaying(VoiceId voice) const {
    for (const Waiting& w : waiting_)
        if (w.voice == voice) return true;
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void MixerBackend::SetGain(VoiceId voice, float gain) {
    // A waiting sound has no channel yet, so the new gain is kept for when it starts.
    for (Waiting& w : waiting_)
        if (w.voice == voice) w.gain = std::clamp(gain, 0.f, 1.f);
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    // The gain is stored without the master volume, so ApplyVolume can combine them afresh when
    // either changes.
    channels_[static_cast<size_t>(ch)].gain = std::clamp(gain, 0.f, 1.f);
    ApplyVolume(ch);
}

void MixerBackend::MasterVolumeChanged() {
    for (size_t i = 0; i < channels_.size(); ++i)
        ApplyVolume(static_cast<int>(i));
}

void MixerBackend::ReleaseClip(uint64_t clipId) {
    auto it = chunks_.find(clipId);
    if (it == chunks_.end()) return;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int ch = static_cast<int>(i);
        // Matched by chunk rather than by voice, so each channel sharing this clip's memory is
        // halted before it is freed.
        if (Mix_GetChunk(ch) == it->second.chunk) {
            Mix_HaltChannel(ch);
            channels_[i].voice = 0;
        }
    }
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
}

int32_t MixerBackend::playingCount() const {
    return Mix_Playing(-1) + static_cast<int32_t>(waiting_.size());
}

}  // namespace engine::audio
