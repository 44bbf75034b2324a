#pragma once
// A minimal WAV writer: 16-bit PCM, the clip's rate and channels, little-endian.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_content {

// The whole file in memory (float clips are rounded and clamped to 16 bits).
std::vector<uint8_t> EncodeWav16(const engine::AudioClip& clip);
// Writes the file; false with `error` saying what went wrong.
bool WriteWav16(const std::string& path, const engine::AudioClip& clip, std::string& error);

}  // namespace audio_content
