#include "audio_content/effects.h"

#include <algorithm>

#include "audio_content/dsp.h"

namespace audio_content {

namespace {
std::vector<float> Buffer(float seconds) {
    return std::vector<float>(static_cast<size_t>(Frames(seconds)));
}

// Every effect ends the same way: no click at either end, and a known peak.
std::vector<float> Finish(std::vector<float> v, float peak, float fadeOut) {
    NormalizePeak(v, peak);
    Fade(v, 1, 0.0005f, fadeOut);
    return v;
}

float Seconds(size_t i) {
    return static_cast<float>(i) / kSampleRate;
}
}  // namespace

std::vector<float> SynthClick() {
    auto v = Buffer(0.11f);
    // A hollow block: a few inharmonic modes that die fast, the high ones fastest.
    struct Mode {
        float ratio, amp, tau;
    };
    constexpr Mode kModes[] = {{1.f, 1.f, 0.022f}, {2.57f, 0.35f, 0.011f}, {4.13f, 0.12f, 0.006f}};
    for (const Mode& m : kModes)
        AddPartial(v, 0, 1040.f * m.ratio, m.amp, 0.0006f, m.tau, 0.11f);
    // The stick's contact: a 3 ms tick of band-passed noise.
    Rng rng(0xC11C);
    Biquad bp(Biquad::Kind::Bandpass, 3200, 1.2f);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] += 0.5f * bp(rng.Bipolar()) * AttackDecay(Seconds(i), 0.0003f, 0.0018f);
    return Finish(std::move(v), 0.75f, 0.012f);
}

std::vector<float> SynthCard() {
    auto v = Buffer(0.22f);
    Rng rng(0xCA4D);
    // The flick: bright noise with a band sweeping down as the card leaves the fingers.
    Biquad bp;
    OnePoleHighpass hp(1200);
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = Seconds(i);
        if ((i & 15) == 0)
            bp.Set(Biquad::Kind::Bandpass, 6500.f * std::exp(-t / 0.05f) + 2400.f, 1.4f);
        v[i] += bp(hp(rng.Bipolar())) * AttackDecay(t, 0.003f, 0.022f);
    }
    // The landing: a soft, duller slap a moment later.
    OnePoleLowpass lp(900);
    const size_t land = static_cast<size_t>(Frames(0.055));
    for (size_t i = land; i < v.size(); ++i)
        v[i] += 0.45f * lp(rng.Bipolar()) * AttackDecay(Seconds(i - land), 0.002f, 0.014f);
    return Finish(std::move(v), 0.7f, 0.03f);
}

std::vector<float> SynthCure() {
    auto v = Buffer(1.4f);
    // Two chimes a fourth apart (zhi to gong), the second a moment later, each a soft sine with
    // a faint bell partial and a slight detuned twin that shimmers.
    struct Chime {
        float start, hz, amp;
    };
    constexpr Chime kChimes[] = {{0.f, 880.f, 0.8f}, {0.13f, 1174.66f, 1.f}};
    for (const Chime& c : kChimes) {
        const int64_t at = Frames(c.start);
        const float len = 1.4f - c.start;
        AddPartial(v, at, c.hz, c.amp, 0.012f, 0.42f, len);
        AddPartial(v, at, c.hz * 1.0025f, c.amp * 0.35f, 0.02f, 0.35f, len, 1.f);
        AddPartial(v, at, c.hz * 2.76f, c.amp * 0.12f, 0.006f, 0.12f, len);
    }
    // A short echo, as off a courtyard wall.
    const size_t echo = static_cast<size_t>(Frames(0.11));
    for (size_t i = v.size(); i-- > echo;)
        v[i] += 0.28f * v[i - echo];
    return Finish(std::move(v), 0.6f, 0.25f);
}

std::vector<float> SynthCritical() {
    auto v = Buffer(0.7f);
    // Struck metal: inharmonic partials, each a close pair that beats; the high ones short.
    struct Partial {
        float ratio, amp, tau;
    };
    constexpr Partial kPartials[] = {{1.f, 1.f, 0.28f},
                                     {2.32f, 0.7f, 0.16f},
                                     {4.25f, 0.45f, 0.09f},
                                     {6.63f, 0.3f, 0.05f},
                                     {9.38f, 0.2f, 0.03f}};
    constexpr float kBase = 612.f;
    for (const Partial& p : kPartials) {
        AddPartial(v, 0, kBase * p.ratio, p.amp, 0.0008f, p.tau, 0.7f);
        AddPartial(v, 0, kBase * p.ratio + 2.3f, p.amp * 0.5f, 0.0008f, p.tau * 0.8f, 0.7f, 0.7f);
    }
    Rng rng(0xC417);
    OnePoleHighpass hp(2500);
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = Seconds(i);
        v[i] += 1.6f * hp(rng.Bipolar()) * AttackDecay(t, 0.0003f, 0.006f);  // the crack of impact
    }
    AddPartial(v, 0, 130.f, 1.2f, 0.001f, 0.035f, 0.2f);  // the weight of the blow
    return Finish(std::move(v), kEffectPeak, 0.08f);
}

std::vector<float> SynthHit() {
    auto v = Buffer(0.24f);
    Rng rng(0x4177);
    // The weight of the blow: a drum-like thump whose pitch sags as it dies; high enough that a
    // phone's small speaker still gives it.
    float phase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = Seconds(i);
        const float hz = 110.f + 90.f * std::exp(-t / 0.025f);
        phase += kTwoPi * hz / kSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        v[i] += 0.6f * std::sin(phase) * AttackDecay(t, 0.0015f, 0.045f);
    }
    // The body of it: a dull knock of cloth and flesh, band-passed noise in the mids over a
    // short hollow partial.
    AddPartial(v, 0, 430.f, 0.35f, 0.0008f, 0.03f, 0.2f);
    Biquad knock(Biquad::Kind::Bandpass, 900, 0.9f);
    // The edge meeting it: a bright snap of a few milliseconds.
    OnePoleHighpass hp(3000);
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = Seconds(i);
        const float n = rng.Bipolar();
        v[i] += 3.2f * knock(n) * AttackDecay(t, 0.0008f, 0.028f);
        v[i] += 0.7f * hp(n) * AttackDecay(t, 0.0002f, 0.005f);
    }
    return Finish(std::move(v), 0.8f, 0.04f);
}

std::vector<float> SynthDart() {
    constexpr float kLen = 0.48f;
    auto v = Buffer(kLen);
    Rng rng(0xDA47);
    Biquad bp1, bp2;  // two in a row: a narrow band that whistles rather than hisses
    float phase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = Seconds(i);
        // Pitch falls as the dart passes; loudness swells to the pass and fades after it.
        const float hz = 900.f + 2400.f * std::exp(-t / 0.13f);
        if ((i & 7) == 0) {
            bp1.Set(Biquad::Kind::Bandpass, hz, 4.f);
            bp2.Set(Biquad::Kind::Bandpass, hz, 4.f);
        }
        const float env =
            std::pow(std::sin(std::numbers::pi_v<float> * std::min(t / kLen, 1.f)), 1.6f) *
            std::exp(-t / 0.5f);
        phase += kTwoPi * hz / kSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        v[i] = env * (bp2(bp1(rng.Bipolar())) * 4.f + 0.3f * std::sin(phase));
    }
    return Finish(std::move(v), 0.72f, 0.05f);
}

std::vector<float> SynthThunder() {
    constexpr float kLen = 3.2f;
    auto v = Buffer(kLen);
    Rng rng(0x7400);
    // The crack: bright noise with a scatter of pops in the first tenth of a second.
    OnePoleHighpass hp(900);
    for (size_t i = 0; i < static_cast<size_t>(Frames(0.25)); ++i) {
        const float t = Seconds(i);
        float x = hp(rng.Bipolar()) * AttackDecay(t, 0.001f, 0.035f);
        if (t < 0.12f && rng.Uniform() < 0.004f)
            x += rng.Bipolar() * 1.5f * AttackDecay(t, 0.f, 0.06f);
        v[i] += 0.8f * x;
    }
    // The boom: a sinking low tone under low-passed noise.
    float phase = 0;
    Biquad boomLp(Biquad::Kind::Lowpass, 160, 0.8f);
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = Seconds(i);
        const float hz = 38.f + 24.f * std::exp(-t / 0.35f);
        phase += kTwoPi * hz / kSampleRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        const float env = AttackDecay(t - 0.02f, 0.02f, 0.45f);
        v[i] += env * (0.9f * std::sin(phase) + 2.5f * boomLp(rng.Bipolar()));
    }
    // The tail: rolling rumble, low noise under a slow random swell, dying over seconds; a
    // duller band above it fades sooner, as distant thunder loses its edge.
    Biquad rumble1(Biquad::Kind::Lowpass, 240, 0.7f), rumble2(Biquad::Kind::Lowpass, 240, 0.7f);
    Biquad roll(Biquad::Kind::Bandpass, 600, 0.8f);
    OnePoleLowpass swellLp(3);
    float target = 0.5f;
    for (size_t i = 0; i < v.size(); ++i) {
        const float t = Seconds(i);
        if (i % 6000 == 0) target = rng.Range(0.25f, 1.f);
        const float swell = swellLp(target);
        const float white = rng.Bipolar();
        const float low = rumble2(rumble1(white));
        v[i] += swell * (3.2f * low * AttackDecay(t - 0.1f, 0.25f, 0.95f) +
                         0.5f * roll(white) * AttackDecay(t - 0.05f, 0.1f, 0.35f));
    }
    return Finish(std::move(v), kEffectPeak, 0.5f);
}

}  // namespace audio_content
