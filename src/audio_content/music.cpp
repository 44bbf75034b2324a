#include "audio_content/music.h"

#include <algorithm>

#include "audio_content/dsp.h"
#include "audio_content/score.h"

namespace audio_content {

namespace {

Score ScoreOf(Track track) {
    return track == Track::Title ? TitleScore() : BattleScore();
}

float Hz(int degree) {
    return PitchFromD4(static_cast<float>(Semitones(degree)));
}

// Mono buses, mixed to stereo at the end with their pan and reverb send.
struct Bus {
    std::vector<float> dry;
    float pan = 0;   // -1 left .. 1 right
    float send = 0;  // into the reverb
    float gain = 1;
};

void Mix(const Bus& bus, std::vector<float>& stereo, std::vector<float>& reverbSend) {
    const float a = (bus.pan + 1) * std::numbers::pi_v<float> / 4;
    const float gl = std::cos(a) * bus.gain, gr = std::sin(a) * bus.gain;
    for (size_t i = 0; i < bus.dry.size(); ++i) {
        const float x = bus.dry[i];
        stereo[2 * i] += gl * x;
        stereo[2 * i + 1] += gr * x;
        reverbSend[i] += bus.send * bus.gain * x;
    }
}

// Small human irregularity in time and touch, from the score's own seed.
struct Touch {
    Rng rng;
    float jitterSeconds;
    int64_t Onset(const Score& s, float beat) {
        return Frames(beat * s.secondsPerBeat() + rng.Range(-jitterSeconds, jitterSeconds));
    }
    float Velocity(float v) { return v * rng.Range(0.9f, 1.05f); }
};

void RenderMelody(const Score& s, std::vector<float>& out, Touch& touch, Rng& strings) {
    for (const Note& n : s.melody) {
        const int64_t at = std::max<int64_t>(0, touch.Onset(s, n.beat));
        Pluck p;
        p.frequency = Hz(n.degree);
        p.amplitude = 0.5f * touch.Velocity(n.velocity);
        p.hold = n.beats * s.secondsPerBeat() + s.melodyRing;
        p.seconds = p.hold + 0.5f;
        p.brightness = s.melodyBrightness;
        p.decay = s.melodyDecay;
        p.attack = 0.005f;
        p.AddTo(out, at, strings);
        // A second string of the course, a few cents sharp and a hair late: body and shimmer.
        p.frequency *= 1.0021f;
        p.amplitude *= 0.45f;
        p.position = 0.27f;
        p.AddTo(out, at + Frames(0.006), strings);
    }
}

void RenderBass(const Score& s, std::vector<float>& out, Touch& touch, Rng& strings) {
    for (const Note& n : s.bass) {
        Pluck p;
        p.frequency = Hz(n.degree);
        p.amplitude = 0.42f * touch.Velocity(n.velocity);
        p.hold = n.beats * s.secondsPerBeat() + 0.4f;
        p.seconds = p.hold + 0.5f;
        p.brightness = 0.25f;
        p.decay = 4.f;
        p.position = 0.3f;
        p.attack = 0.008f;
        p.AddTo(out, std::max<int64_t>(0, touch.Onset(s, n.beat)), strings);
    }
}

void RenderHarmonics(const Score& s, std::vector<float>& out, Touch& touch) {
    for (const Note& n : s.harmonics) {
        const float hz = Hz(n.degree);
        const int64_t at = std::max<int64_t>(0, touch.Onset(s, n.beat));
        const float v = 0.11f * touch.Velocity(n.velocity);
        AddPartial(out, at, hz, v, 0.006f, 1.1f, 4.5f);
        AddPartial(out, at, hz * 2, v * 0.15f, 0.004f, 0.4f, 2.f);
    }
}

void RenderPulse(const Score& s, std::vector<float>& out, Touch& touch) {
    for (const Note& n : s.pulse) {
        const float hz = Hz(n.degree);
        const int64_t at = std::max<int64_t>(0, touch.Onset(s, n.beat));
        const float len = n.beats * s.secondsPerBeat() + 0.25f;
        const float v = 0.5f * n.velocity;
        AddPartial(out, at, hz, v, 0.006f, 0.16f, len);
        AddPartial(out, at, hz * 2, v * 0.45f, 0.004f, 0.09f, len);
        AddPartial(out, at, hz * 3, v * 0.15f, 0.003f, 0.05f, len);
    }
}

void RenderDrums(const Score& s, std::vector<float>& out, Touch& touch, Rng& noise) {
    for (const DrumHit& h : s.drums) {
        const int64_t at = std::max<int64_t>(0, touch.Onset(s, h.beat));
        const float v = touch.Velocity(h.velocity);
        if (at >= static_cast<int64_t>(out.size())) continue;
        const size_t n = static_cast<size_t>(
            std::min<int64_t>(Frames(0.7), static_cast<int64_t>(out.size()) - at));
        if (h.kind == DrumHit::Kind::Dum) {
            // The skin struck near the centre: a low tone that sags in pitch as it rings.
            float phase = 0;
            OnePoleLowpass thud(500);
            for (size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / kSampleRate;
                const float hz = 64.f + 36.f * std::exp(-t / 0.035f);
                phase += kTwoPi * hz / kSampleRate;
                const float env = AttackDecay(t, 0.002f, 0.2f);
                out[static_cast<size_t>(at) + i] +=
                    v * (env * std::sin(phase) +
                         0.5f * thud(noise.Bipolar()) * AttackDecay(t, 0.001f, 0.025f));
            }
            AddPartial(out, at, 171.f, v * 0.18f, 0.002f, 0.07f, 0.4f);
        } else {
            // The rim: a dry slap of noise with a wooden knock under it.
            const bool ghost = h.kind == DrumHit::Kind::Ghost;
            Biquad bp(Biquad::Kind::Bandpass, ghost ? 1500.f : 1900.f, 1.6f);
            const float tau = ghost ? 0.018f : 0.032f;
            const float g = ghost ? 0.35f : 0.8f;
            for (size_t i = 0; i < std::min<size_t>(n, static_cast<size_t>(Frames(0.25))); ++i) {
                const float t = static_cast<float>(i) / kSampleRate;
                out[static_cast<size_t>(at) + i] +=
                    g * v * 1.8f * bp(noise.Bipolar()) * AttackDecay(t, 0.001f, tau);
            }
            AddPartial(out, at, ghost ? 360.f : 420.f, g * v * 0.4f, 0.001f, 0.04f, 0.25f);
        }
    }
}

// Long roots in stereo: each side slightly detuned from the other so the drone breathes.
void RenderDrone(const Score& s, std::vector<float>& stereo, float level) {
    const int64_t frames = static_cast<int64_t>(stereo.size() / 2);
    for (const Note& n : s.drone) {
        const int64_t start = Frames(n.beat * s.secondsPerBeat());
        const int64_t len =
            std::min<int64_t>(Frames(n.beats * s.secondsPerBeat() + 1.5), frames - start);
        const float ramp = 2.5f * kSampleRate;
        struct Voice {
            float hz, amp;
        };
        const float root = Hz(n.degree - 10);
        const Voice voices[] = {
            {root, 1.f}, {root * 2, 0.45f}, {root * 3, 0.22f}, {root * 1.5f, 0.3f}};
        // The envelope once, then each partial on a rotating phasor (renormalised now and
        // then so it stays on the unit circle).
        std::vector<float> env(static_cast<size_t>(std::max<int64_t>(len, 0)));
        for (int64_t i = 0; i < len; ++i) {
            float e =
                std::min({1.f, static_cast<float>(i) / ramp, static_cast<float>(len - i) / ramp});
            env[static_cast<size_t>(i)] = level * n.velocity * e * e * (3 - 2 * e);
        }
        for (int side = 0; side < 2; ++side) {
            for (const Voice& vc : voices) {
                const float hz = vc.hz + (side ? 0.18f : -0.18f);
                const float w = kTwoPi * hz / kSampleRate;
                const float cr = std::cos(w), ci = std::sin(w);
                float re = 1, im = 0;
                float* out = stereo.data() + 2 * start + side;
                for (int64_t i = 0; i < len; ++i) {
                    out[2 * i] += vc.amp * env[static_cast<size_t>(i)] * im;
                    const float nr = re * cr - im * ci;
                    im = re * ci + im * cr;
                    re = nr;
                    if ((i & 1023) == 1023) {
                        const float m = 1 / std::sqrt(re * re + im * im);
                        re *= m, im *= m;
                    }
                }
            }
        }
    }
}

}  // namespace

int64_t MusicFrames(Track track) {
    return Frames(ScoreOf(track).seconds());
}

std::vector<float> RenderMusic(Track track) {
    const Score s = ScoreOf(track);
    const size_t frames = static_cast<size_t>(Frames(s.seconds()));
    const bool battle = track == Track::Battle;
    Touch touch{Rng(s.seed), battle ? 0.003f : 0.008f};
    Rng strings(s.seed ^ 0x5757), noise(s.seed ^ 0xD0D0);

    Bus melody{std::vector<float>(frames), 0.25f, battle ? 0.22f : 0.4f, 1.f};
    Bus bass{std::vector<float>(frames), -0.35f, 0.3f, battle ? 0.9f : 0.8f};
    Bus harmonics{std::vector<float>(frames), 0.4f, 0.55f, 0.8f};
    Bus pulse{std::vector<float>(frames), 0.f, 0.04f, 0.2f};
    Bus drums{std::vector<float>(frames), -0.1f, 0.12f, 0.28f};
    RenderMelody(s, melody.dry, touch, strings);
    RenderBass(s, bass.dry, touch, strings);
    RenderHarmonics(s, harmonics.dry, touch);
    RenderPulse(s, pulse.dry, touch);
    RenderDrums(s, drums.dry, touch, noise);

    std::vector<float> stereo(frames * 2), send(frames);
    for (const Bus* b : {&melody, &bass, &harmonics, &pulse, &drums})
        Mix(*b, stereo, send);
    RenderDrone(s, stereo, battle ? 0.022f : 0.02f);
    AddReverb(send, stereo, battle ? 0.5f : 0.7f, battle ? 0.8f : 0.86f, 0.35f);

    Compress(stereo, 2, 0.2f, 2.5f);
    NormalizePeak(stereo, kMusicPeak);
    Fade(stereo, 2, 0.02f, 2.5f);
    return stereo;
}

}  // namespace audio_content
