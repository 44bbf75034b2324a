#pragma once
// The two music tracks, written as scores in the pentatonic gong mode on D (宫商角徵羽 =
// D E F# A B) and rendered to 44.1 kHz interleaved stereo float. Building a score is cheap, so
// a track's length is known without rendering it.
#include <cstdint>
#include <vector>

namespace audio_content {

// The loudest sample of a track: music sits well under the effects.
inline constexpr float kMusicPeak = 0.45f;

enum class Track : int32_t { Title = 0, Battle = 1 };

int64_t MusicFrames(Track track);
std::vector<float> RenderMusic(Track track);

}  // namespace audio_content
