#pragma once
// Small building blocks of the synthesiser: a seeded noise source, filters, envelopes, a
// plucked string and a stereo reverb. Everything is deterministic: the same seed gives the
// same samples, with no clock and no shared random state.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace audio_content {

inline constexpr int32_t kSampleRate = 44100;
inline constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// splitmix64: tiny, fast, and good enough for noise.
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float Uniform() { return static_cast<float>(Next() >> 40) * (1.f / 16777216.f); }  // [0, 1)
    float Bipolar() { return Uniform() * 2.f - 1.f; }                                  // [-1, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

  private:
    uint64_t s_;
};

inline int64_t Frames(double seconds) {
    return static_cast<int64_t>(std::lround(seconds * kSampleRate));
}

// Equal-tempered pitch of `semitones` above D4.
inline float PitchFromD4(float semitones) {
    return 293.6648f * std::exp2(semitones / 12.f);
}

// Exponential decay factor per sample for a time constant in seconds.
inline float DecayPerSample(float tau) {
    return std::exp(-1.f / (tau * kSampleRate));
}

class OnePoleLowpass {
  public:
    explicit OnePoleLowpass(float cutoff = 1000) { cutoff_hz(cutoff); }
    void cutoff_hz(float hz) { a_ = 1.f - std::exp(-kTwoPi * hz / kSampleRate); }
    float operator()(float x) { return z_ += a_ * (x - z_); }

  private:
    float a_ = 0, z_ = 0;
};

class OnePoleHighpass {
  public:
    explicit OnePoleHighpass(float cutoff = 100) : lp_(cutoff) {}
    float operator()(float x) { return x - lp_(x); }

  private:
    OnePoleLowpass lp_;
};

// Direct-form biquad with the usual cookbook designs; coefficients may be changed per sample
// for sweeps.
class Biquad {
  public:
    enum class Kind { Lowpass, Highpass, Bandpass };
    Biquad() = default;
    Biquad(Kind kind, float hz, float q) { Set(kind, hz, q); }
    void Set(Kind kind, float hz, float q) {
        const float w = kTwoPi * std::fmin(hz, kSampleRate * 0.45f) / kSampleRate;
        const float cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        float b0, b1, b2;
        switch (kind) {
            case Kind::Lowpass:
                b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
                break;
            case Kind::Highpass:
                b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
                break;
            default:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;  // 0 dB at the centre
        }
        const float a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
        a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
    }
    float operator()(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

  private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Attack-decay envelope: a raised-cosine rise over `attack` seconds, then exponential decay.
inline float AttackDecay(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack);
    return std::exp(-(t - attack) / tau);
}

// A plucked string (Karplus–Strong) added into `out` (mono) from frame `start`.
struct Pluck {
    float frequency = 440;
    float amplitude = 0.5f;
    float seconds = 2;        // how long the string is rendered (ring plus release)
    float hold = 2;           // after this the string is damped, as by a finger
    float brightness = 0.5f;  // 0 dark .. 1 bright: the excitation and the loop filter
    float decay = 3;          // seconds to fall 60 dB at 220 Hz (higher notes fall faster)
    float position = 0.18f;   // pluck position along the string (comb in the excitation)
    float attack = 0.004f;    // a soft start instead of a click
    void AddTo(std::vector<float>& out, int64_t start, Rng& rng) const;
};

// Adds a sine partial with an attack-decay envelope.
void AddPartial(std::vector<float>& out, int64_t start, float hz, float amp, float attack,
                float tau, float seconds, float phase = 0);

// A stereo reverb of parallel damped combs and serial allpasses (one set a side, with
// different delays for width), mixed into an interleaved stereo buffer.
void AddReverb(const std::vector<float>& monoSend, std::vector<float>& stereo, float wet,
               float roomSize, float damping);

// The reverb's delay lines one at a time, resumable, so a long render can be cut into slices:
// running a line over [0, n) in pieces gives the same samples as in one go.
inline constexpr int kReverbCombs[] = {1116, 1277, 1422, 1557};
inline constexpr int kReverbAllpasses[] = {556, 341};
inline constexpr int kReverbSpread = 23;  // the right side's delays are longer: width

struct CombLine {
    explicit CombLine(size_t delay) : line(delay) {}
    // Feeds `in[from, to)` and adds a quarter of the comb's output into `acc`.
    void Run(const float* in, float* acc, size_t from, size_t to, float roomSize, float damping);
    std::vector<float> line;
    size_t j = 0;
    float store = 0;
};

struct AllpassLine {
    explicit AllpassLine(size_t delay) : line(delay) {}
    // Passes `acc[from, to)` through in place.
    void Run(float* acc, size_t from, size_t to);
    std::vector<float> line;
    size_t j = 0;
};

// The compressor's level follower, resumable like the delay lines: the gain of each frame in
// [from, to) for a buffer whose gain threshold is `threshold` (absolute).
struct CompressorGain {
    CompressorGain(float threshold, float ratio);
    void Run(const float* v, int channels, float* gain, size_t from, size_t to);
    float thr, att, rel, exponent, env = 0;
};
// Applies the gains with their few milliseconds of look-ahead to frames [from, to).
void ApplyCompressorGain(float* v, int channels, const float* gain, size_t frames, size_t from,
                         size_t to);

float Peak(const float* v, size_t from, size_t to);
void Scale(float* v, size_t from, size_t to, float gain);
// ToInt16 over [from, to), the dither drawn from `rng` in order.
void ToInt16(const float* v, int16_t* out, size_t from, size_t to, Rng& rng);

// A gentle compressor over an interleaved buffer, the channels linked: above `threshold` (a
// fraction of the buffer's peak) levels rise by 1/ratio. It looks a few milliseconds ahead so
// the first edge of a pluck is caught too. Lets music sit at an even level under a low peak.
void Compress(std::vector<float>& v, int channels, float threshold, float ratio);

float Peak(const std::vector<float>& v);
void Scale(std::vector<float>& v, float gain);
// Scales so the peak is `target` (nothing for silence).
void NormalizePeak(std::vector<float>& v, float target);
// Raised-cosine fades over the first and last `inSec` / `outSec` seconds of an interleaved
// buffer; the very first and last frames end at exactly zero.
void Fade(std::vector<float>& v, int channels, float inSec, float outSec);
// Float to 16-bit with triangular dither from a fixed seed, clamped.
std::vector<int16_t> ToInt16(const std::vector<float>& v, uint64_t seed);

}  // namespace audio_content
