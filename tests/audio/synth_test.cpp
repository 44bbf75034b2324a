// The synthesised clips: repeatable, within their lengths, never clipping, ending in silence,
// music under the effects, strings in tune, scores that fit their bars.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "audio_content/clip_library.h"
#include "audio_content/dsp.h"
#include "audio_content/music.h"
#include "audio_content/score.h"
#include "engine/core/log.h"

using audio_content::ClipLibrary;

namespace {

// One row of bounds per clip; lengths and peak are inclusive limits. The same rows drive the
// parameterised test and stand as the expected list of names in the library test.
struct Expect {
    const char* name;
    float minSeconds, maxSeconds, maxPeak;
};
// The order matters: the names are compared as a whole list with ClipLibrary::Names(), so a new
// clip goes here at the place it has there. The music rows have a lower peak limit than the
// effects, 0.5 against 0.9.
constexpr Expect kClips[] = {
    {"click", 0.05f, 0.2f, 0.9f}, {"card", 0.1f, 0.4f, 0.9f},     {"cure", 0.6f, 2.f, 0.9f},
    {"hit", 0.1f, 0.4f, 0.9f},    {"critical", 0.3f, 1.2f, 0.9f}, {"dart", 0.25f, 0.8f, 0.9f},
    {"thunder", 1.5f, 4.f, 0.9f}, {"music_title", 40, 90, 0.5f},  {"music_battle", 40, 90, 0.5f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Expect.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Expect& e, std::ostream* os) {
    *os << e.name;
}

// Samples as floats whatever the clip's format.
std::vector<float> Samples(const engine::AudioClip& c) {
    // Float samples are copied as they are, so a peak above 1 or a non-number still reaches the
    // checks.
    if (c.format() == engine::AudioClip::Format::Float32) {
        auto s = c.floatData();
        return {s.begin(), s.end()};
    }
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1, so both formats can
    // be held to the same limits.
    std::vector<float> out;
    for (int16_t x : c.int16Data())
        out.push_back(x / 32768.f);
    return out;
}

// Folds the raw bytes in order, so two clips agree only if their stored samples do, with no float
// tolerance.
uint64_t Hash(const engine::AudioClip& c) {
    const auto* p = static_cast<const uint8_t*>(c.data());
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < c.byteSize(); ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The RMS of the loudest stretch of `seconds`, first channel.
float LoudestRms(const std::vector<float>& v, int channels, float seconds) {
    const size_t frames = v.size() / static_cast<size_t>(channels);
    // A clip shorter than the stretch is measured over its whole length. At 44100 Hz, 0.03 s is
    // about 1323 frames. There must be at least one frame, since the result is divided by this
    // count.
    const size_t win = std::min(frames, static_cast<size_t>(seconds * audio_content::kSampleRate));
    double acc = 0, best = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double x = v[i * static_cast<size_t>(channels)];
        // A running sum of squares: each frame enters here and leaves again `win` frames later, so
        // the search takes one pass. The sum is kept in double because adding and subtracting in
        // float would let rounding errors build up.
        acc += x * x;
        if (i >= win)
            acc -= static_cast<double>(v[(i - win) * static_cast<size_t>(channels)]) *
                   v[(i - win) * static_cast<size_t>(channels)];
        best = std::max(best, acc);
    }
    // Stretches at the start that are not yet full are divided by the full length too, as if
    // silence came before them, so a short burst is not overrated.
    return static_cast<float>(std::sqrt(best / static_cast<double>(win)));
}

// The average level over every sample of all channels, quiet passages included, unlike LoudestRms,
// which picks the strongest stretch.
float Rms(const std::vector<float>& v) {
    double acc = 0;
    for (float x : v)
        acc += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(acc / static_cast<double>(v.size())));
}

class ClipTest : public ::testing::TestWithParam<Expect> {};

TEST_P(ClipTest, RepeatableInRangeAndClean) {
    const Expect e = GetParam();
    // Synthesize is called twice rather than Get, because Get hands back its cached clip and the
    // comparison would then be of a clip with itself.
    auto a = ClipLibrary::Synthesize(e.name);
    auto b = ClipLibrary::Synthesize(e.name);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Hash(*a), Hash(*b)) << "two syntheses differ";
    EXPECT_EQ(a->frequency(), 44100);
    EXPECT_GE(a->length(), e.minSeconds);
    EXPECT_LE(a->length(), e.maxSeconds);

    const std::vector<float> s = Samples(*a);
    // The size is interleaved: frames times channels. This must stop the test on failure, since
    // the checks below index from the end of the buffer.
    ASSERT_EQ(s.size(), static_cast<size_t>(a->samples() * a->channels()))
        << "rendered to its promised length";
    float peak = 0;
    for (float x : s) {
        // Checked before the peak is taken, because std::max(peak, NaN) returns the old peak and a
        // NaN would slip through unseen.
        ASSERT_TRUE(std::isfinite(x));
        peak = std::max(peak, std::fabs(x));
    }
    EXPECT_LE(peak, e.maxPeak);
    EXPECT_GT(peak, 0.2f) << "too quiet to hear";
    // No click at either end: the first and last frames are silent, and so is the fade into them.
    const size_t ch = static_cast<size_t>(a->channels());
    // Each channel is checked by itself. In stereo the last frame is at size - 2 and size - 1.
    for (size_t c = 0; c < ch; ++c) {
        EXPECT_EQ(s[c], 0.f);
        EXPECT_EQ(s[s.size() - ch + c], 0.f);
    }
    // Looks at the last 32 frames, about 0.7 ms at 44100 Hz, in all channels. Even the shortest
    // length allowed above, 0.05 s, has 2205 frames.
    float tail = 0;
    for (size_t i = s.size() - ch * 32; i < s.size(); ++i)
        tail = std::max(tail, std::fabs(s[i]));
    EXPECT_LT(tail, 0.002f) << "the last moments are not faded out";
}

// The clip name becomes the end of the test name, as in
// AllClips/ClipTest.RepeatableInRangeAndClean/click, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllClips, ClipTest, ::testing::ValuesIn(kClips),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ClipLibrary, KnowsEveryNameCachesAndRefusesUnknownOnes) {
    std::vector<std::string> names;
    for (const Expect& e : kClips)
        names.emplace_back(e.name);
    EXPECT_EQ(ClipLibrary::Names(), names);
    // Compares pointers, not samples: the second call must return the very same clip.
    EXPECT_EQ(ClipLibrary::Get("click"), ClipLibrary::Get("click"));
    auto music = ClipLibrary::Get("music_battle");
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->loaded()) << "music is not rendered until it is needed";

    engine::Log::SetStderrEnabled(false);
    std::vector<std::string> logs;
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view m) { logs.emplace_back(m); });
    EXPECT_EQ(ClipLibrary::Get("gong"), nullptr);
    // The capture holds a reference to `logs`, so it has to be taken off before that vector goes
    // out of scope.
    engine::Log::SetCapture(nullptr);
    engine::Log::SetStderrEnabled(true);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("gong"), std::string::npos);
}

// Compares the whole-track average of the music with the strongest 30 ms of the quietest effect.
// The limit of -6 dB means a ratio of about one half: 20 * log10(0.5) is -6.02.
TEST(Music, SitsUnderEveryEffect) {
    float quietestEffect = 1;
    for (const char* name : {"click", "card", "cure", "hit", "critical", "dart", "thunder"}) {
        auto clip = ClipLibrary::Synthesize(name);
        // The 1 reads the effects as mono; with a stereo effect the two channels would be taken
        // for successive frames.
        quietestEffect = std::min(quietestEffect, LoudestRms(Samples(*clip), 1, 0.03f));
    }
    for (auto track : {audio_content::Track::Title, audio_content::Track::Battle}) {
        const std::vector<float> m = audio_content::RenderMusic(track);
        EXPECT_LT(20 * std::log10(Rms(m) / quietestEffect), -6.f)
            << "track " << static_cast<int>(track) << " is not well under the effects";
    }
}

// Folds whole 16-bit samples rather than bytes, so its results cannot be compared with those of
// Hash. The start value and the multiplier are built into the expected hashes below.
uint64_t Fnv1a(std::span<const int16_t> v) {
    uint64_t h = 1469598103934665603ull;
    for (int16_t x : v) {
        // The cast keeps a negative sample to 16 bits: -1 goes in as 0xFFFF, not sign-extended
        // over all 64 bits.
        h ^= static_cast<uint16_t>(x);
        h *= 1099511628211ull;
    }
    return h;
}

// Rendered a piece per step (as the browser spreads it over frames) the tracks are the same
// bytes as rendered at once, and the same as before they could be sliced (the hashes were taken
// from the one-shot renderer), so the desktop plays exactly what it always did.
TEST(Music, SlicedRenderIsTheOneShotRender) {
    struct Case {
        const char* clip;
        audio_content::Track track;
        // Goes to both the sliced and the one-shot render. It must also be what the library uses
        // for that clip, since its clip is held to the same hash.
        uint64_t dither;
        uint64_t hash;
    };
    const Case cases[] = {{"music_title", audio_content::Track::Title, 0x71, 0xc0e4280c4e886320},
                          {"music_battle", audio_content::Track::Battle, 0xBA, 0x03ee8b71d62222ba}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        audio_content::MusicRender sliced(c.track, c.dither);
        // Starts at 1 to count the last call, the one that returns true and ends the loop.
        int steps = 1;
        while (!sliced.Step(0))
            ++steps;
        EXPECT_GT(steps, 500) << "a step is one piece, a small part of the track";
        const std::vector<int16_t> pcm = sliced.TakeInt16();
        const std::vector<int16_t> oneShot =
            audio_content::ToInt16(audio_content::RenderMusic(c.track), c.dither);
        ASSERT_EQ(pcm.size(), oneShot.size());
        EXPECT_TRUE(pcm == oneShot);
        EXPECT_EQ(Fnv1a(pcm), c.hash);
        // The library's clip is the same render, through the engine's slicing.
        auto clip = ClipLibrary::Synthesize(c.clip);
        clip->Prefetch();
        EXPECT_EQ(Fnv1a(clip->int16Data()), c.hash);
    }
}

// The period of a plucked string from its autocorrelation, searched near the expected one.
float MeasuredPitch(const std::vector<float>& v, float expected) {
    // In samples: 440 Hz at 44100 Hz gives a period of about 100.2.
    const float period = audio_content::kSampleRate / expected;
    // Skips the start of the note and then compares 8000 samples, some 13 periods of the lowest
    // string tested. The input must reach past from + span plus the longest lag.
    const size_t from = 2000, span = 8000;
    auto corr = [&](int lag) {
        double acc = 0;
        for (size_t i = from; i < from + span; ++i)
            acc += static_cast<double>(v[i]) * v[i + static_cast<size_t>(lag)];
        return acc;
    };
    int best = 0;
    double bestC = -1e30;
    // Staying within a tenth of the expected period keeps out the equally strong peaks at its
    // multiples. For 440 Hz the lags run from 90 to 111.
    for (int lag = static_cast<int>(period * 0.9f); lag <= static_cast<int>(period * 1.1f) + 1;
         ++lag)
        if (double c = corr(lag); c > bestC) bestC = c, best = lag;
    const double l = corr(best - 1), r = corr(best + 1);
    // Fits a parabola through the best lag and its neighbours. With l = 0.8, bestC = 1 and r = 0.9
    // the shift is +0.17, towards the higher side. Whole lags are too coarse: at 1479.98 Hz the
    // period is 29.8 samples, and rounding it to 30 is already about 12 cents off.
    const double shift = 0.5 * (l - r) / (l - 2 * bestC + r);  // parabolic peak
    return static_cast<float>(audio_content::kSampleRate / (best + shift));
}

TEST(Pluck, IsInTuneAcrossTheRange) {
    for (float hz : {73.42f, 146.83f, 293.66f, 440.f, 587.33f, 987.77f, 1479.98f}) {
        for (float brightness : {0.25f, 0.62f}) {
            std::vector<float> out(static_cast<size_t>(audio_content::kSampleRate));
            // A fresh generator with the same seed for each string, so a result does not depend on
            // the strings before it.
            audio_content::Rng rng(3);
            audio_content::Pluck p;
            p.frequency = hz;
            p.brightness = brightness;
            p.seconds = p.hold = 1;
            p.AddTo(out, 0, rng);
            // There are 1200 cents to an octave. The limit of 3 is about 0.17 percent, so 440 Hz
            // may be measured as up to roughly 440.76.
            const float cents = 1200 * std::log2(MeasuredPitch(out, hz) / hz);
            EXPECT_LT(std::fabs(cents), 3.f)
                << hz << " Hz at brightness " << brightness << " is " << cents << " cents off";
        }
    }
}

TEST(Score, PhrasesParseAndFitTheirBars) {
    engine::Log::SetStderrEnabled(false);
    std::vector<std::string> logs;
    engine::Log::SetCapture([&](engine::Log::Level, std::string_view m) { logs.emplace_back(m); });
    for (const audio_content::Score& s :
         {audio_content::TitleScore(), audio_content::BattleScore()}) {
        // Four beats to a bar. Notes may end exactly here, with a little slack for rounding in
        // their summed lengths, while a drum hit must begin before it.
        const float end = s.bars * 4.f;
        for (const auto* part : {&s.melody, &s.bass, &s.harmonics, &s.pulse, &s.drone})
            for (const audio_content::Note& n : *part)
                EXPECT_LE(n.beat + n.beats, end + 1e-4f) << n.beat;
        for (const auto& d : s.drums)
            EXPECT_LT(d.beat, end);
        EXPECT_GE(s.tailSeconds, 2.5f)
            << "the last notes need time to die away before the fade ends";
    }
    // Building the scores above ran with the capture on, so a phrase that failed to parse would
    // show up here. front() is evaluated only when the check fails, and then there is an entry.
    EXPECT_TRUE(logs.empty()) << logs.front();

    struct Case {
        const char* phrase;
        size_t notes;
        float end;
        size_t warnings;
    };
    // In the first row the rest takes time but adds no note, and the bar line takes none: 1 + .5 +
    // .5 + 2 = 4 beats and three notes.
    const Case cases[] = {
        {"0:1 r:.5 -1:.5 | 7:2", 3, 4, 0},
        {"0:1 x:1 2:1", 2, 3, 1},  // no pitch: skipped, time still passes
        {"0:1 3 4:", 1, 1, 2},     // no length: skipped
        {"0:-1 1:1", 1, 1, 1},     // a length must be positive
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        logs.clear();
        std::vector<audio_content::Note> notes;
        EXPECT_FLOAT_EQ(audio_content::AddPhrase(notes, 0, c.phrase), c.end) << c.phrase;
        EXPECT_EQ(notes.size(), c.notes) << c.phrase;
        EXPECT_EQ(logs.size(), c.warnings) << c.phrase;
    }
    engine::Log::SetCapture(nullptr);
    engine::Log::SetStderrEnabled(true);
}

// Five degrees make an octave, at 0, 2, 4, 7 and 9 semitones. Degree 9 is an octave plus 9, so 21.
// Below zero the octave is rounded down: -1 is the 9 of the octave below, 9 - 12 = -3, and -6 is
// one octave lower still, -15.
TEST(Score, DegreesAreThePentatonicMode) {
    struct Case {
        int degree, semitones;
    };
    for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 4}, Case{3, 7}, Case{4, 9}, Case{5, 12},
                   Case{9, 21}, Case{-1, -3}, Case{-5, -12}, Case{-6, -15}, Case{-10, -24}})
        EXPECT_EQ(audio_content::Semitones(c.degree), c.semitones) << c.degree;
}

}  // namespace
