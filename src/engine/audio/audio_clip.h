#pragma once
// A sound clip: PCM frames (16-bit or float, interleaved channels) with a name and a rate.
// A clip may be deferred: its length is known at once and its samples are made on first use,
// so a headless run, which only needs lengths, never pays for rendering long music. A sliced
// clip renders a piece at a time, so it can be made ahead without a thread, over frames.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
  public:
    enum class Format : int32_t { Int16 = 0, Float32 = 1 };

    // The samples a deferred clip's renderer hands back (fill the vector matching the format).
    struct Pcm {
        std::vector<int16_t> int16;
        std::vector<float> float32;
    };

    static std::shared_ptr<AudioClip> FromFloat(std::string name, int32_t frequency,
                                                int32_t channels, std::vector<float> samples);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, int32_t frequency,
                                                int32_t channels, std::vector<int16_t> samples);
    // `frames` frames made by `render` on first use. A renderer that returns a different count
    // is padded with silence or cut to `frames`, with a log line.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int32_t frequency,
                                               int32_t channels, Format format, int64_t frames,
                                               std::function<Pcm()> render);
    // Renders a piece within about the given seconds per call, handing back the samples with
    // the last piece (then it is not called again). Fitted to `frames` like Deferred.
    using Slicer = std::function<std::optional<Pcm>(double budgetSeconds)>;
    static std::shared_ptr<AudioClip> Sliced(std::string name, int32_t frequency, int32_t channels,
                                             Format format, int64_t frames, Slicer slicer);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& name() const { return name_; }
    int32_t frequency() const { return frequency_; }
    int32_t channels() const { return channels_; }
    Format format() const { return format_; }
    // Frames (one sample per channel each).
    int64_t samples() const { return frames_; }
    // Seconds.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.f;
    }
    // A process-unique id, so that caches of converted data never confuse two clips.
    uint64_t id() const { return id_; }

    bool loaded() const { return !slicer_ && !pending_.valid(); }
    // Whether the samples can be had without waiting: loaded, or rendered ahead and done.
    bool ready() const;
    // Renders a deferred clip now (waiting for a prefetch under way).
    void Load() const;
    // Starts rendering a deferred clip ahead so that its first play need not wait: on a helper
    // thread, or where there is none, a slice a frame through audio::Update. Nothing for a
    // loaded clip. The renderer must touch no shared state.
    void Prefetch() const;
    // Renders a slice of a clip queued to render ahead, for about `budgetSeconds`; whether it
    // is ready now.
    bool RenderSome(double budgetSeconds) const;
    // The samples, rendering a deferred clip first. Empty for the other format.
    std::span<const int16_t> int16Data() const;
    std::span<const float> floatData() const;
    // The interleaved PCM as bytes in native order, and its size.
    const void* data() const;
    size_t byteSize() const;

  private:
    AudioClip(std::string name, int32_t frequency, int32_t channels, Format format, int64_t frames);

    std::string name_;
    int32_t frequency_ = 0;
    int32_t channels_ = 1;
    Format format_ = Format::Float32;
    int64_t frames_ = 0;
    uint64_t id_ = 0;
    void Keep(Pcm got) const;

    mutable Slicer slicer_;
    mutable std::future<Pcm> pending_;
    mutable Pcm pcm_;
};

}  // namespace engine
