#pragma once
// The two music tracks, written as scores in the pentatonic gong mode on D (宫商角徵羽 =
// D E F# A B) and rendered to 44.1 kHz interleaved stereo float. Building a score is cheap, so
// a track's length is known without rendering it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace audio_content {

// The loudest sample of a track: music sits well under the effects.
inline constexpr float kMusicPeak = 0.45f;

enum class Track : int32_t { Title = 0, Battle = 1 };

int64_t MusicFrames(Track track);
// The whole track at once.
std::vector<float> RenderMusic(Track track);

// A track rendered a slice at a time, for a caller with no thread to spare that spreads the work
// over frames. The slices add up to exactly the samples of RenderMusic (and, with a dither seed,
// of ToInt16 over them).
class MusicRender {
  public:
    explicit MusicRender(Track track, std::optional<uint64_t> ditherSeed = std::nullopt);
    ~MusicRender();
    MusicRender(const MusicRender&) = delete;
    MusicRender& operator=(const MusicRender&) = delete;

    // Renders for about `budgetSeconds` (at least one piece: a note or some thousands of
    // samples); true once the track is done.
    bool Step(double budgetSeconds);
    bool done() const;
    // Once done: the interleaved stereo floats, or the 16-bit samples when a seed was given.
    std::vector<float> TakeFloat();
    std::vector<int16_t> TakeInt16();

  private:
    struct State;
    std::unique_ptr<State> st_;
};

}  // namespace audio_content
