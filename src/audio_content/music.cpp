/*
 * Turns a score into finished stereo samples through a list of passes that is planned up front and
 * run later in slices. Notes are rendered into mono buses, the buses are mixed into a stereo
 * buffer and a mono reverb send, then drone and reverb are added, and the sum is compressed,
 * normalised, faded and, given a seed, dithered to 16 bits. The passes share these buffers and the
 * random generators, so their order is part of the sound. A caller constructs the render, calls
 * Step until it returns true, and takes the result once.
 */
#include "audio_content/music.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "audio_content/dsp.h"
#include "audio_content/score.h"

namespace audio_content {

namespace {

Score ScoreOf(Track track) {
    return track == Track::Title ? TitleScore() : BattleScore();
}

// Degrees count five to the octave with 0 on D4, so degree 3 is 7 semitones up, the A above it.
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

void Mix(const Bus& bus, std::vector<float>& stereo, std::vector<float>& reverbSend, size_t from,
         size_t to) {
    // Constant-power pan: -1 gives angle 0 (left 1, right 0), 0 gives a quarter of pi (about 0.707
    // on both sides) and 1 gives half of pi. The reverb send below ignores the pan and follows
    // only gain and send.
    const float a = (bus.pan + 1) * std::numbers::pi_v<float> / 4;
    const float gl = std::cos(a) * bus.gain, gr = std::sin(a) * bus.gain;
    for (size_t i = from; i < to; ++i) {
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
    // Each call draws one random number, so the result depends on how many draws came before. A
    // note on beat 0 can land before the start, which is why the callers clamp the onset to 0.
    int64_t Onset(const Score& s, float beat) {
        return Frames(beat * s.secondsPerBeat() + rng.Range(-jitterSeconds, jitterSeconds));
    }
    float Velocity(float v) { return v * rng.Range(0.9f, 1.05f); }
};

void MelodyNote(const Score& s, const Note& n, std::vector<float>& out, Touch& touch,
                Rng& strings) {
    const int64_t at = std::max<int64_t>(0, touch.Onset(s, n.beat));
    Pluck p;
    p.frequency = Hz(n.degree);
    p.amplitude = 0.5f * touch.Velocity(n.velocity);
    p.hold = n.beats * s.secondsPerBeat() + s.melodyRing;
    p.seconds = p.hold + 0.5f;
    p.brightness = s.melodyBrightness;
    p.decay = s.melodyDecay;
    p.attack = 0.005f;
    // AddTo runs twice on the same Pluck with some fields changed in between, and both runs draw
    // from `strings`, so swapping them would change the sound.
    p.AddTo(out, at, strings);
    // A second string of the course, a few cents sharp and a hair late: body and shimmer.
    p.frequency *= 1.0021f;
    p.amplitude *= 0.45f;
    p.position = 0.27f;
    p.AddTo(out, at + Frames(0.006), strings);
}

void BassNote(const Score& s, const Note& n, std::vector<float>& out, Touch& touch, Rng& strings) {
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

void HarmonicNote(const Score& s, const Note& n, std::vector<float>& out, Touch& touch) {
    const float hz = Hz(n.degree);
    const int64_t at = std::max<int64_t>(0, touch.Onset(s, n.beat));
    const float v = 0.11f * touch.Velocity(n.velocity);
    AddPartial(out, at, hz, v, 0.006f, 1.1f, 4.5f);
    AddPartial(out, at, hz * 2, v * 0.15f, 0.004f, 0.4f, 2.f);
}

void PulseNote(const Score& s, const Note& n, std::vector<float>& out, Touch& touch) {
    const float hz = Hz(n.degree);
    const int64_t at = std::max<int64_t>(0, touch.Onset(s, n.beat));
    const float len = n.beats * s.secondsPerBeat() + 0.25f;
    // The written velocity is used without Touch::Velocity, so the accent pattern of the pulse
    // stays exact; only its timing wavers.
    const float v = 0.5f * n.velocity;
    AddPartial(out, at, hz, v, 0.006f, 0.16f, len);
    AddPartial(out, at, hz * 2, v * 0.45f, 0.004f, 0.09f, len);
    AddPartial(out, at, hz * 3, v * 0.15f, 0.003f, 0.05f, len);
}

void DrumStroke(const Score& s, const DrumHit& h, std::vector<float>& out, Touch& touch,
                Rng& noise) {
    const int64_t at = std::max<int64_t>(0, touch.Onset(s, h.beat));
    const float v = touch.Velocity(h.velocity);
    // A stroke past the end of the track is dropped here. Otherwise `n` is cut to the room left,
    // so the loops below never write beyond `out`.
    if (at >= static_cast<int64_t>(out.size())) return;
    const size_t n =
        static_cast<size_t>(std::min<int64_t>(Frames(0.7), static_cast<int64_t>(out.size()) - at));
    if (h.kind == DrumHit::Kind::Dum) {
        // The skin struck near the centre: a low tone that sags in pitch as it rings.
        float phase = 0;
        OnePoleLowpass thud(500);
        for (size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // The pitch starts at 100 Hz and sinks towards 64 Hz: after 35 ms it is near 77 Hz. As
            // the frequency changes with each sample, the phase is summed step by step rather than
            // computed from t.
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
        // A ghost stroke is softened here on top of its lower score velocity: 0.35 * 0.5 is about
        // 0.18, against 0.8 * 0.7 = 0.56 for a plain Tak.
        const float g = ghost ? 0.35f : 0.8f;
        for (size_t i = 0; i < std::min<size_t>(n, static_cast<size_t>(Frames(0.25))); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            out[static_cast<size_t>(at) + i] +=
                g * v * 1.8f * bp(noise.Bipolar()) * AttackDecay(t, 0.001f, tau);
        }
        AddPartial(out, at, ghost ? 360.f : 420.f, g * v * 0.4f, 0.001f, 0.04f, 0.25f);
    }
}

// Long roots in stereo: each side slightly detuned from the other so the drone breathes. Each
// partial of a side runs on a rotating phasor (renormalised now and then so it stays on the unit
// circle), resumable so that a drone can be rendered in pieces.
struct DronePartial {
    // (cr, ci) is the rotation for one frame. The phasor starts at (1, 0) and its imaginary part
    // is the output, so the partial begins as a sine at zero.
    DronePartial(float hz, float gain) : amp(gain) {
        const float w = kTwoPi * hz / kSampleRate;
        cr = std::cos(w), ci = std::sin(w);
    }
    // Adds frames [from, to) of the note (counted from its start) into one side of `out`.
    void Run(float* out, const float* env, int64_t from, int64_t to) {
        // The calls must cover the note in order without gaps, since the phasor carries on from
        // where the last one stopped. `out` points at this side's sample in the note's first
        // frame, and `env` is indexed from the note's start too.
        for (int64_t i = from; i < to; ++i) {
            out[2 * i] += amp * env[static_cast<size_t>(i)] * im;
            // The new real part is held back because the next line still needs the old one.
            const float nr = re * cr - im * ci;
            im = re * ci + im * cr;
            re = nr;
            // The test uses the frame's place in the note, not in the piece, so the correction
            // falls on the same frames however the note is cut.
            if ((i & 1023) == 1023) {
                const float m = 1 / std::sqrt(re * re + im * im);
                re *= m, im *= m;
            }
        }
    }
    float amp, cr = 1, ci = 0, re = 1, im = 0;
};

// 32768 frames, about 0.74 s of sound at 44.1 kHz.
constexpr int64_t kPieceFrames = 1 << 15;

}  // namespace

// The render as a list of passes run in order, each over [0, count) a piece at a time: a
// note, or some thousands of samples. Cutting a pass into pieces changes no arithmetic.
struct MusicRender::State {
    struct Pass {
        int64_t count;
        int64_t piece;
        std::function<void(int64_t, int64_t)> run;
    };

    // The score's seed is altered for `strings` and `noise` so that they start from different
    // seeds than `touch`. The battle track gets tighter timing, 3 ms either way against 8.
    State(Track track, std::optional<uint64_t> ditherSeed)
        : s(ScoreOf(track)),
          battle(track == Track::Battle),
          frames(static_cast<size_t>(Frames(s.seconds()))),
          touch{Rng(s.seed), battle ? 0.003f : 0.008f},
          strings(s.seed ^ 0x5757),
          noise(s.seed ^ 0xD0D0),
          dither(ditherSeed) {}

    void Once(std::function<void()> f) {
        passes.push_back({1, 1, [f = std::move(f)](int64_t, int64_t) { f(); }});
    }
    // `run` is called with half-open ranges that follow one another from 0 to `count`. With a
    // count of 0 it is not called at all.
    void Over(int64_t count, int64_t piece, std::function<void(int64_t, int64_t)> run) {
        passes.push_back({count, piece, std::move(run)});
    }
    // `v` made `n` zeros, a piece at a time: first touching tens of megabytes is itself a
    // stall of some milliseconds.
    template <class T>
    void Zeros(std::vector<T>& v, size_t n) {
        // Clearing first matters for `scratch`, which is used again and again: resize only zeroes
        // elements it adds. The reserve keeps the growing steps below from moving the buffer. `v`
        // is held by reference, so it has to live as long as the pass list.
        Once([&v, n] {
            v.clear();
            v.reserve(n);
        });
        Over(static_cast<int64_t>(n), 4 * kPieceFrames,
             [&v](int64_t, int64_t b) { v.resize(static_cast<size_t>(b)); });
    }
    template <class Event, class F>
    void Notes(Bus& bus, const std::vector<Event>& events, F note) {
        // The bus is zeroed, then the events are played in list order, one per piece. They add
        // into the same buffer and may overlap freely.
        Zeros(bus.dry, frames);
        Over(static_cast<int64_t>(events.size()), 1,
             [this, &bus, &events, note](int64_t a, int64_t b) {
                 for (int64_t i = a; i < b; ++i)
                     note(*this, events[static_cast<size_t>(i)], bus.dry);
             });
    }
    void Plan();
    void PlanDrone(float level);
    void PlanReverb(float wet, float roomSize, float damping);
    void PlanLevels();

    // The order of these members matters: `frames`, `touch`, `strings` and `noise` are initialised
    // from `s`, and the buses below read `battle`.
    Score s;
    bool battle;
    size_t frames;
    Touch touch;
    Rng strings, noise;
    std::optional<uint64_t> dither;
    Bus melody{{}, 0.25f, battle ? 0.22f : 0.4f, 1.f};
    Bus bass{{}, -0.35f, 0.3f, battle ? 0.9f : 0.8f};
    Bus harmonics{{}, 0.4f, 0.55f, 0.8f};
    Bus pulse{{}, 0.f, 0.04f, 0.2f};
    Bus drums{{}, -0.1f, 0.12f, 0.28f};
    std::vector<float> stereo, send, scratch;
    std::vector<int16_t> pcm16;
    float peak = 0;
    std::vector<Pass> passes;
    size_t pass = 0;
    int64_t at = 0;
};

void MusicRender::State::Plan() {
    const auto sliced = [](int64_t a, int64_t b) {
        return std::pair{static_cast<size_t>(a), static_cast<size_t>(b)};
    };
    // Melody and bass draw from the same `strings`, and all five parts from `touch`. Adding a note
    // or reordering the parts therefore shifts the random values of everything after it.
    Notes(melody, s.melody, [](State& st, const Note& n, std::vector<float>& out) {
        MelodyNote(st.s, n, out, st.touch, st.strings);
    });
    Notes(bass, s.bass, [](State& st, const Note& n, std::vector<float>& out) {
        BassNote(st.s, n, out, st.touch, st.strings);
    });
    Notes(harmonics, s.harmonics, [](State& st, const Note& n, std::vector<float>& out) {
        HarmonicNote(st.s, n, out, st.touch);
    });
    Notes(pulse, s.pulse, [](State& st, const Note& n, std::vector<float>& out) {
        PulseNote(st.s, n, out, st.touch);
    });
    Notes(drums, s.drums, [](State& st, const DrumHit& h, std::vector<float>& out) {
        DrumStroke(st.s, h, out, st.touch, st.noise);
    });

    Zeros(stereo, frames * 2);
    Zeros(send, frames);
    for (Bus* b : {&melody, &bass, &harmonics, &pulse, &drums}) {
        Over(static_cast<int64_t>(frames), kPieceFrames, [this, b, sliced](int64_t a, int64_t e) {
            const auto [from, to] = sliced(a, e);
            Mix(*b, stereo, send, from, to);
        });
        // Swapping with an empty vector gives the memory back, which clear() would not; each bus
        // goes as soon as it is mixed.
        Once([b] { std::vector<float>().swap(b->dry); });
    }
    // The drone comes after the mix and writes to `stereo` alone, so it gets no reverb.
    PlanDrone(battle ? 0.022f : 0.02f);
    PlanReverb(battle ? 0.5f : 0.7f, battle ? 0.8f : 0.86f, 0.35f);
    PlanLevels();
}

void MusicRender::State::PlanDrone(float level) {
    const int64_t total = static_cast<int64_t>(frames);
    for (const Note& n : s.drone) {
        const int64_t start = Frames(n.beat * s.secondsPerBeat());
        // The note rings 1.5 s past its written length so that it overlaps the next one, but is
        // cut at the end of the track. One that would start at or after the end is skipped.
        const int64_t len =
            std::min<int64_t>(Frames(n.beats * s.secondsPerBeat() + 1.5), total - start);
        if (len <= 0) continue;
        // The envelope once, then each partial over it.
        Zeros(scratch, static_cast<size_t>(len));
        Over(len, kPieceFrames, [this, len, level, v = n.velocity](int64_t a, int64_t b) {
            const float ramp = 2.5f * kSampleRate;
            // `e` rises from 0 to 1 over 2.5 s, falls the same way at the end, and is rounded by a
            // smoothstep: 0.25 becomes about 0.16 and 0.5 stays 0.5. A note shorter than 5 s never
            // reaches full level.
            for (int64_t i = a; i < b; ++i) {
                float e = std::min(
                    {1.f, static_cast<float>(i) / ramp, static_cast<float>(len - i) / ramp});
                scratch[static_cast<size_t>(i)] = level * v * e * e * (3 - 2 * e);
            }
        });
        // Ten degrees are two octaves, so a drone on degree 0 has its root on D2, near 73 Hz. The
        // voices add the octave, the twelfth and the fifth.
        const float root = Hz(n.degree - 10);
        const std::pair<float, float> voices[] = {
            {root, 1.f}, {root * 2, 0.45f}, {root * 3, 0.22f}, {root * 1.5f, 0.3f}};
        for (int side = 0; side < 2; ++side) {
            for (const auto& [hz, amp] : voices) {
                // The detuning is in Hz and equal for the four voices, so left and right differ by
                // 0.36 Hz, a cycle of about 2.8 s. The pointer is shared so that the phasor lives
                // on between pieces.
                auto partial = std::make_shared<DronePartial>(hz + (side ? 0.18f : -0.18f), amp);
                Over(len, kPieceFrames, [this, partial, start, side](int64_t a, int64_t b) {
                    // data() must be called when the pass runs: during planning both vectors are
                    // still empty.
                    partial->Run(stereo.data() + 2 * start + side, scratch.data(), a, b);
                });
            }
        }
    }
}

void MusicRender::State::PlanReverb(float wet, float roomSize, float damping) {
    const int64_t n = static_cast<int64_t>(frames);
    for (int side = 0; side < 2; ++side) {
        Zeros(scratch, frames);
        for (int d : kReverbCombs) {
            // The send is mono; the second side gets its width from delay lines longer by
            // kReverbSpread. The combs read the same send, while the allpasses after them work on
            // `scratch` in place, one after another.
            auto comb = std::make_shared<CombLine>(static_cast<size_t>(d + side * kReverbSpread));
            Over(n, kPieceFrames, [this, comb, roomSize, damping](int64_t a, int64_t b) {
                comb->Run(send.data(), scratch.data(), static_cast<size_t>(a),
                          static_cast<size_t>(b), roomSize, damping);
            });
        }
        for (int d : kReverbAllpasses) {
            auto ap = std::make_shared<AllpassLine>(static_cast<size_t>(d + side * kReverbSpread));
            Over(n, kPieceFrames, [this, ap](int64_t a, int64_t b) {
                ap->Run(scratch.data(), static_cast<size_t>(a), static_cast<size_t>(b));
            });
        }
        Over(n, kPieceFrames, [this, wet, side](int64_t a, int64_t b) {
            for (int64_t i = a; i < b; ++i)
                stereo[2 * static_cast<size_t>(i) + static_cast<size_t>(side)] +=
                    wet * scratch[static_cast<size_t>(i)];
        });
    }
    Once([this] { std::vector<float>().swap(send); });
}

void MusicRender::State::PlanLevels() {
    const int64_t samples = static_cast<int64_t>(frames * 2);
    const auto peakPass = [this, samples] {
        // The reset is a pass of its own because this lambda is used twice and runs at planning
        // time, before there is anything to measure.
        Once([this] { peak = 0; });
        Over(samples, 2 * kPieceFrames, [this](int64_t a, int64_t b) {
            peak =
                std::max(peak, Peak(stereo.data(), static_cast<size_t>(a), static_cast<size_t>(b)));
        });
    };
    // A gentle compressor (linked channels, a fifth of the peak, 2.5:1), as Compress does.
    peakPass();
    // The threshold depends on a peak that is known only when the passes run, so the planned
    // passes share this empty slot. For a silent track it stays empty and both compressor passes
    // do nothing.
    auto gain = std::make_shared<std::optional<CompressorGain>>();
    Once([this, gain] {
        const float thr = 0.2f * peak;
        if (frames == 0 || thr <= 0) return;
        gain->emplace(thr, 2.5f);
    });
    Zeros(scratch, frames);
    const int64_t n = static_cast<int64_t>(frames);
    Over(n, kPieceFrames, [this, gain](int64_t a, int64_t b) {
        if (*gain)
            (*gain)->Run(stereo.data(), 2, scratch.data(), static_cast<size_t>(a),
                         static_cast<size_t>(b));
    });
    // A separate pass, so the gain curve, one value per frame for both channels, is complete over
    // the whole track before it is applied.
    Over(n, kPieceFrames, [this, gain](int64_t a, int64_t b) {
        if (*gain)
            ApplyCompressorGain(stereo.data(), 2, scratch.data(), frames, static_cast<size_t>(a),
                                static_cast<size_t>(b));
    });
    Once([this] { std::vector<float>().swap(scratch); });
    // Normalised to the music's peak, as NormalizePeak does.
    peakPass();
    Over(samples, 2 * kPieceFrames, [this](int64_t a, int64_t b) {
        if (peak > 0)
            Scale(stereo.data(), static_cast<size_t>(a), static_cast<size_t>(b), kMusicPeak / peak);
    });
    Once([this] { Fade(stereo, 2, 0.02f, 2.5f); });
    // Without a seed the plan ends here and `stereo` is the result. With one, `pcm16` is the
    // result and `stereo` is freed, so just one of the two Take calls has samples to give.
    if (!dither) return;
    // One generator runs through all the pieces, so the dither does not depend on where they are
    // cut.
    auto rng = std::make_shared<Rng>(*dither);
    Zeros(pcm16, frames * 2);
    Over(samples, 2 * kPieceFrames, [this, rng](int64_t a, int64_t b) {
        ToInt16(stereo.data(), pcm16.data(), static_cast<size_t>(a), static_cast<size_t>(b), *rng);
    });
    Once([this] { std::vector<float>().swap(stereo); });
}

// Only builds the score and the pass list; no sound is rendered before the first Step.
MusicRender::MusicRender(Track track, std::optional<uint64_t> ditherSeed)
    : st_(std::make_unique<State>(track, ditherSeed)) {
    st_->Plan();
}

// Defined here because unique_ptr needs the complete State to delete it.
MusicRender::~MusicRender() = default;

bool MusicRender::Step(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    State& st = *st_;
    while (st.pass < st.passes.size()) {
        State::Pass& p = st.passes[st.pass];
        // The last piece of a pass may be shorter. `pass` and `at` together are the whole resume
        // point between calls.
        const int64_t to = std::min(st.at + p.piece, p.count);
        if (to > st.at) p.run(st.at, to);
        st.at = to;
        if (st.at >= p.count) ++st.pass, st.at = 0;
        // The clock is read after the work, so even a budget of 0 makes progress, and a long piece
        // can overrun the budget.
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
    }
    return done();
}

bool MusicRender::done() const {
    return st_->pass >= st_->passes.size();
}

// Moves the buffer out, so a second call returns an empty vector.
std::vector<float> MusicRender::TakeFloat() {
    return std::move(st_->stereo);
}

std::vector<int16_t> MusicRender::TakeInt16() {
    return std::move(st_->pcm16);
}

// Frames per channel, by the same formula as State::frames; RenderMusic returns twice as many
// floats.
int64_t MusicFrames(Track track) {
    return Frames(ScoreOf(track).seconds());
}

std::vector<float> RenderMusic(Track track) {
    MusicRender render(track);
    // An infinite budget is never used up, so the first Step already runs the list to its end.
    while (!render.Step(std::numeric_limits<double>::infinity())) {
    }
    return render.TakeFloat();
}

}  // namespace audio_content
