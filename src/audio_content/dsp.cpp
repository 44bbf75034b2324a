/*
 * Generates and shapes float sample buffers, from plucked strings and sine partials to reverb,
 * compression, fades and 16-bit output. The generators add into a buffer the caller has already
 * sized and never grow it, so notes can overlap. CombLine, AllpassLine and CompressorGain keep
 * state between calls, so slices must run in order and without gaps on one object. AddReverb and
 * Compress run those same pieces over a whole buffer.
 */
#include "audio_content/dsp.h"

#include <algorithm>
#include <array>

namespace audio_content {

void Pluck::AddTo(std::vector<float>& out, int64_t start, Rng& rng) const {
    const float n = kSampleRate / std::max(frequency, 20.f);
    // The loop filter's own delay is `s` samples; an allpass supplies the fractional rest so
    // the string is in tune.
    const float s = std::clamp(0.5f - 0.4f * brightness, 0.1f, 0.5f);
    // The loop's total delay must equal the period n. At 440 Hz and brightness 0.5, n is 100.23
    // and s is 0.3, so len is 99 and frac 0.93. Taking off 0.1 before rounding down keeps frac
    // from falling below 0.1, and so c well short of 1.
    const int len = std::max(2, static_cast<int>(std::floor(n - s - 0.1f)));
    const float frac = n - s - static_cast<float>(len);
    const float c = (1 - frac) / (1 + frac);
    const float t60 = decay * std::sqrt(220.f / std::max(frequency, 20.f));
    // Spreads a 60 dB fall over the t60 * frequency trips round the loop. With decay 3 at 880 Hz,
    // t60 is 1.5 s, which makes 1320 trips at a gain of about 0.9948 each.
    const float g = std::pow(10.f, -3.f / (t60 * frequency));

    // Excitation: filtered noise, thinned at the pluck position, with no DC (a string holds
    // DC forever and it would thump).
    std::vector<float> buf(static_cast<size_t>(len));
    OnePoleLowpass tone(std::min(frequency * (2.f + 14.f * brightness), 12000.f));
    for (auto& v : buf)
        v = tone(rng.Bipolar());
    const int pos = std::clamp(static_cast<int>(position * len), 1, len - 1);
    // Works on a copy because each subtraction needs the unaltered noise from pos samples earlier.
    std::vector<float> ex(buf);
    for (int i = pos; i < len; ++i)
        ex[static_cast<size_t>(i)] -= buf[static_cast<size_t>(i - pos)];
    // The tiny starting peak keeps silence from causing a division by zero. The mean is taken off
    // inside the peak loop, so the peak is that of the centred signal.
    float mean = 0, peak = 1e-9f;
    for (float v : ex)
        mean += v;
    mean /= static_cast<float>(len);
    for (auto& v : ex)
        peak = std::max(peak, std::fabs(v -= mean));
    for (auto& v : ex)
        v /= peak;
    buf.swap(ex);

    const int64_t total =
        std::min<int64_t>(Frames(seconds), static_cast<int64_t>(out.size()) - start);
    const int64_t holdFrames = Frames(hold);
    const int64_t tailFade = Frames(0.02);
    float prev = 0, apX = 0, apY = 0, release = 1;
    const float releaseStep = DecayPerSample(0.09f);
    size_t idx = 0;
    // A negative start still runs the string from its first sample and just skips the writes, so
    // its state is right by frame 0. A start past the end leaves total negative and nothing runs.
    for (int64_t i = 0; i < total; ++i) {
        const float x = buf[idx];
        const float lp = (1 - s) * x + s * prev;
        prev = x;
        const float ap = c * lp + apX - c * apY;
        apX = lp;
        apY = ap;
        buf[idx] = ap * g;
        if (++idx == buf.size()) idx = 0;

        const float t = static_cast<float>(i) / kSampleRate;
        float env =
            t < attack ? 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack) : 1.f;
        if (i >= holdFrames) env *= (release *= releaseStep);
        if (i >= total - tailFade)
            env *= static_cast<float>(total - i) / static_cast<float>(tailFade);
        // Writes x, the value read before filtering, so the first trip round the loop sounds the
        // excitation itself.
        if (start + i >= 0) out[static_cast<size_t>(start + i)] += amplitude * env * x;
    }
}

void AddPartial(std::vector<float>& out, int64_t start, float hz, float amp, float attack,
                float tau, float seconds, float phase) {
    const int64_t total =
        std::min<int64_t>(Frames(seconds), static_cast<int64_t>(out.size()) - start);
    // A rotating phasor instead of a sine call per sample.
    const double w = 2 * std::numbers::pi * hz / kSampleRate;
    const double cr = std::cos(w), ci = std::sin(w);
    double re = std::cos(phase), im = std::sin(phase);
    const float decay = DecayPerSample(tau);
    float env = 1;
    const int64_t attackFrames = std::max<int64_t>(1, Frames(attack));
    for (int64_t i = 0; i < total; ++i) {
        float e = env;
        if (i < attackFrames)
            e *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) /
                                        static_cast<float>(attackFrames));
        else
            env *= decay;
        if (start + i >= 0) out[static_cast<size_t>(start + i)] += amp * e * static_cast<float>(im);
        const double nr = re * cr - im * ci;
        im = re * ci + im * cr;
        re = nr;
        if ((i & 4095) == 4095) {  // keep the phasor on the unit circle
            const double m = 1 / std::sqrt(re * re + im * im);
            re *= m, im *= m;
        }
    }
}

void CombLine::Run(const float* in, float* acc, size_t from, size_t to, float roomSize,
                   float damping) {
    for (size_t i = from; i < to; ++i) {
        const float y = line[j];
        // A lowpass in the feedback path: damping 0 passes y unchanged, and values nearer 1 dull
        // the echoes faster.
        store = y + damping * (store - y);
        line[j] = in[i] + store * roomSize;
        if (++j == line.size()) j = 0;
        acc[i] += 0.25f * y;
    }
}

// The input is stored before acc[i] is overwritten with the output. A lone 1 comes out as -1 at
// once, then as 1, 0.5 and 0.25 at successive multiples of the delay.
void AllpassLine::Run(float* acc, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const float b = line[j];
        line[j] = acc[i] + b * 0.5f;
        if (++j == line.size()) j = 0;
        acc[i] = b - acc[i];
    }
}

void AddReverb(const std::vector<float>& monoSend, std::vector<float>& stereo, float wet,
               float roomSize, float damping) {
    // The tail stops with the shorter buffer, so the caller has to leave room for it to ring out.
    const size_t frames = std::min(monoSend.size(), stereo.size() / 2);
    std::vector<float> acc(frames);
    for (int side = 0; side < 2; ++side) {
        // The combs all read the dry send and sum into acc; the allpasses then rework that sum one
        // after another, so they have to come last.
        std::fill(acc.begin(), acc.end(), 0.f);
        // One filter at a time over the whole buffer: a tight loop per delay line.
        for (int d : kReverbCombs)
            CombLine(static_cast<size_t>(d + side * kReverbSpread))
                .Run(monoSend.data(), acc.data(), 0, frames, roomSize, damping);
        for (int d : kReverbAllpasses)
            AllpassLine(static_cast<size_t>(d + side * kReverbSpread)).Run(acc.data(), 0, frames);
        for (size_t i = 0; i < frames; ++i)
            stereo[2 * i + static_cast<size_t>(side)] += wet * acc[i];
    }
}

// With ratio 2 the exponent is 0.5: a level 4 times the threshold gets gain 0.5 and comes out at 2
// times the threshold.
CompressorGain::CompressorGain(float threshold, float ratio)
    : thr(threshold),
      att(DecayPerSample(0.003f)),
      rel(DecayPerSample(0.15f)),
      exponent(1 - 1 / ratio) {}

void CompressorGain::Run(const float* v, int channels, float* gain, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        float level = 0;
        for (int c = 0; c < channels; ++c)
            level = std::max(
                level, std::fabs(v[i * static_cast<size_t>(channels) + static_cast<size_t>(c)]));
        env = level > env ? level + att * (env - level) : level + rel * (env - level);
        gain[i] = env > thr ? std::pow(thr / env, exponent) : 1.f;
    }
}

// Before a slice is applied, `gain` must be filled to 176 frames past `to`, or to the buffer's
// end, from samples not yet scaled. There must be at least one frame, as frames - 1 is the last
// index.
void ApplyCompressorGain(float* v, int channels, const float* gain, size_t frames, size_t from,
                         size_t to) {
    const size_t ahead = static_cast<size_t>(Frames(0.004));
    for (size_t i = from; i < to; ++i) {
        const float g = gain[std::min(i + ahead, frames - 1)];
        // The smaller of now and a little ahead: the gain is already down when the edge arrives.
        const float gg = std::min(g, gain[i]);
        for (int c = 0; c < channels; ++c)
            v[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] *= gg;
    }
}

void Compress(std::vector<float>& v, int channels, float threshold, float ratio) {
    const size_t frames = v.size() / static_cast<size_t>(channels);
    const float thr = threshold * Peak(v);
    if (frames == 0 || thr <= 0) return;
    std::vector<float> gain(frames);
    CompressorGain(thr, ratio).Run(v.data(), channels, gain.data(), 0, frames);
    ApplyCompressorGain(v.data(), channels, gain.data(), frames, 0, frames);
}

float Peak(const float* v, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from; i < to; ++i)
        p = std::max(p, std::fabs(v[i]));
    return p;
}

float Peak(const std::vector<float>& v) {
    return Peak(v.data(), 0, v.size());
}

void Scale(float* v, size_t from, size_t to, float gain) {
    for (size_t i = from; i < to; ++i)
        v[i] *= gain;
}

void Scale(std::vector<float>& v, float gain) {
    Scale(v.data(), 0, v.size(), gain);
}

void NormalizePeak(std::vector<float>& v, float target) {
    const float p = Peak(v);
    if (p > 0) Scale(v, target / p);
}

void Fade(std::vector<float>& v, int channels, float inSec, float outSec) {
    const int64_t frames = static_cast<int64_t>(v.size()) / channels;
    if (frames == 0) return;
    auto apply = [&](int64_t f, float g) {
        for (int c = 0; c < channels; ++c)
            v[static_cast<size_t>(f * channels + c)] *= g;
    };
    // At least one frame, so a zero inSec mutes frame 0 instead of dividing by zero. In a short
    // buffer the two fades overlap and their gains multiply.
    const int64_t in = std::min(frames, std::max<int64_t>(1, Frames(inSec)));
    for (int64_t f = 0; f < in; ++f)
        apply(f, 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(f) /
                                        static_cast<float>(in)));
    const int64_t out = std::min(frames, std::max<int64_t>(2, Frames(outSec)));
    for (int64_t k = 0; k < out; ++k) {
        // k = 0 is the last frame: gain exactly 0.
        const float t = static_cast<float>(k) / static_cast<float>(out - 1);
        apply(frames - 1 - k, 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t));
    }
}

// Zero samples are skipped without a write or a dither draw, so `out` must arrive zeroed, and
// slices need one rng used in order to match a single run.
void ToInt16(const float* v, int16_t* out, size_t from, size_t to, Rng& rng) {
    for (size_t i = from; i < to; ++i) {
        if (v[i] == 0) continue;  // silence stays exactly silent
        const float d = rng.Uniform() - rng.Uniform();
        const float x = std::clamp(v[i] * 32767.f + d, -32767.f, 32767.f);
        out[i] = static_cast<int16_t>(std::lround(x));
    }
}

std::vector<int16_t> ToInt16(const std::vector<float>& v, uint64_t seed) {
    Rng rng(seed);
    std::vector<int16_t> out(v.size());
    ToInt16(v.data(), out.data(), 0, v.size(), rng);
    return out;
}

}  // namespace audio_content
