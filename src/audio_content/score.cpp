/*
 * Writes the two tracks as lists of notes and drum strokes placed in beats, four to the bar.
 * Melodies are parsed from short text phrases, each starting on the beat the one before returned,
 * while bass, drums, pulse and drone are placed by bar number. The two ways meet only if the
 * phrases fill their bars exactly. The lists are not sorted by time.
 */
#include "audio_content/score.h"

#include <charconv>
#include <string>

#include "engine/core/from_chars.h"
#include "engine/core/log.h"

namespace audio_content {

int Semitones(int degree) {
    static constexpr int kSteps[5] = {0, 2, 4, 7, 9};
    // Rounds down for negative degrees too, so that the index stays within 0 to 4. Degree -1 gives
    // octave -1 and step 4, so -12 + 9 = -3; plain division would give octave 0 and index -1.
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    return 12 * octave + kSteps[degree - 5 * octave];
}

// A word is `degree:beats`, or `r:beats` for a rest; spaces and bar signs only separate. From beat
// 8, "3:1 4:.5" puts notes on 8 and 9 and returns 9.5. The bars are not checked for length.
float AddPhrase(std::vector<Note>& out, float at, std::string_view phrase, float velocity,
                int transpose) {
    size_t i = 0;
    while (i < phrase.size()) {
        while (i < phrase.size() && (phrase[i] == ' ' || phrase[i] == '|'))
            ++i;
        if (i >= phrase.size()) break;
        // The last word has no separator after it; min turns the npos into the end of the phrase.
        const size_t end = std::min(phrase.find_first_of(" |", i), phrase.size());
        const std::string_view word = phrase.substr(i, end - i);
        i = end;
        const size_t colon = word.find(':');
        float beats = 0;
        const std::string_view len = colon == std::string_view::npos ? "" : word.substr(colon + 1);
        auto [lp, lec] = engine::FromChars(len.data(), len.data() + len.size(), beats);
        // A missing colon, trailing characters, zero and negative lengths all end here. Such a
        // word is skipped without moving `at`, so what follows comes early.
        if (lec != std::errc() || lp != len.data() + len.size() || !(beats > 0)) {
            engine::Log::Warning("music phrase word '" + std::string(word) + "' has no length");
            continue;
        }
        const std::string_view pitch = word.substr(0, colon);
        if (pitch != "r") {
            int degree = 0;
            auto [p, ec] = std::from_chars(pitch.data(), pitch.data() + pitch.size(), degree);
            if (ec != std::errc() || p != pitch.data() + pitch.size()) {
                engine::Log::Warning("music phrase word '" + std::string(word) + "' has no pitch");
            } else {
                out.push_back({at, beats, degree + transpose, velocity});
            }
        }
        // Rests and words with a bad pitch take up their time as well, which keeps the rest of the
        // phrase in place.
        at += beats;
    }
    return at;
}

namespace {
// The low string and the drone follow one root per bar.
void AddBass(Score& s, const std::vector<int>& roots, int firstBar, int lastBar, bool busy,
             float velocity) {
    for (int bar = firstBar; bar <= lastBar; ++bar) {
        const int r = roots[static_cast<size_t>(bar)];
        const float b = bar * 4.f;
        s.bass.push_back({b, 2, r - 5, 0.85f * velocity});
        if (busy) {
            s.bass.push_back({b + 1.5f, 1, r - 2, 0.5f * velocity});
            s.bass.push_back({b + 2, 1, r, 0.42f * velocity});
            s.bass.push_back({b + 3, 1, r - 2, 0.45f * velocity});
        } else {
            s.bass.push_back({b + 2, 2, r - 2, 0.5f * velocity});
        }
    }
}
}  // namespace

Score TitleScore() {
    Score s;
    s.bpm = 76;
    s.bars = 19;
    s.tailSeconds = 4.5f;
    s.seed = 0x7171E;
    s.melodyBrightness = 0.42f;
    s.melodyDecay = 3.4f;
    s.melodyRing = 0.9f;
    // Bars are counted from 0. Intro 0-1, A 2-5, A' 6-9, B 10-13, A'' 14-17, close 18.
    const std::vector<int> roots = {0, 0, 0, 0, 3, 0, 0, 4, 3, 0, 3, 4, 0, 3, 0, 0, 4, 0, 0};
    const char* kA = "3:1 4:.5 3:.5 2:1 1:1 | 0:2 1:1 2:1 | 3:1.5 5:.5 4:1 3:1 | 2:3 r:1";
    const char* kA2 = "3:1 4:.5 5:.5 6:1 5:1 | 4:2 3:1 4:1 | 2:1.5 1:.5 2:1 3:1 | 0:3 r:1";
    const char* kB = "5:1 6:1 7:1.5 6:.5 | 5:1 4:1 5:2 | 7:1 8:.5 7:.5 6:1 5:1 | 4:2 3:2";
    const char* kA3 = "3:1 4:.5 3:.5 2:1 1:1 | 0:2 1:1 2:1 | 3:1 2:.5 1:.5 -1:1 1:1 | 0:4";
    // The melody starts on bar 2. Each phrase lasts 16 beats, so they begin on beats 8, 24, 40 and
    // 56 and end on 72, where the closing bar starts. A phrase of another length would pull the
    // later ones away from their bass.
    float at = 2 * 4;
    at = AddPhrase(s.melody, at, kA, 0.9f);
    at = AddPhrase(s.melody, at, kA2, 0.95f);
    at = AddPhrase(s.melody, at, kB, 1.f);
    AddPhrase(s.melody, at, kA3, 0.85f);
    // Overtones open and close the piece, like a player touching the string's nodes.
    AddPhrase(s.harmonics, 0, "r:2 5:2 | 8:2 7:1 5:1", 0.8f);
    AddPhrase(s.harmonics, 18 * 4, "5:2 10:2", 0.7f);
    AddBass(s, roots, 0, 1, false, 0.8f);
    AddBass(s, roots, 2, 9, false, 1.f);
    AddBass(s, roots, 10, 13, true, 1.f);
    AddBass(s, roots, 14, 17, false, 0.95f);
    s.bass.push_back({18 * 4, 4, -5, 0.8f});
    s.bass.push_back({18 * 4, 4, -10, 0.6f});
    // The drone changes with the sections, not with each bar: root 3 spans beats 40 to 56, the B
    // part, and the last note ends on beat 76 with bar 18.
    s.drone = {{0, 40, 0, 0.9f}, {40, 16, 3, 0.8f}, {56, 20, 0, 0.8f}};
    return s;
}

Score BattleScore() {
    Score s;
    s.bpm = 96;
    s.bars = 28;
    s.tailSeconds = 3.5f;
    s.seed = 0xBA771E;
    s.melodyBrightness = 0.62f;
    s.melodyDecay = 2.2f;
    s.melodyRing = 0.25f;
    // Intro 0-1, a 2-5, a' 6-9, b 10-13, b' 14-17, drum break 18-19, a 20-23, coda 24-27.
    const std::vector<int> roots = {4, 4, 4, 4, 3, 3, 4, 0, 3, 0, 0, 4, 3, 1,
                                    0, 3, 4, 0, 4, 4, 4, 4, 3, 3, 4, 3, 4, 0};
    const char* kA =
        "5:.5 4:.5 3:.5 4:.5 5:1 7:1 | 6:.5 5:.5 4:.5 3:.5 4:2 | "
        "3:.5 4:.5 5:.5 6:.5 7:1 6:.5 5:.5 | 4:1 3:.5 2:.5 3:2";
    const char* kA2 =
        "5:.5 4:.5 3:.5 4:.5 5:1 7:1 | 8:.5 7:.5 6:.5 7:.5 5:2 | "
        "4:.5 5:.5 3:.5 4:.5 2:.5 3:.5 1:.5 2:.5 | 0:3 r:1";
    const char* kB =
        "5:1 6:.5 7:.5 8:1.5 7:.5 | 6:.5 5:.5 6:.5 7:.5 5:2 | "
        "4:.5 5:.5 6:1 5:.5 4:.5 3:1 | 4:.5 3:.5 2:.5 1:.5 2:2";
    const char* kB2 =
        "5:1 6:.5 7:.5 8:1 9:1 | 8:.5 7:.5 6:.5 5:.5 6:2 | "
        "5:.5 4:.5 3:.5 2:.5 3:.5 2:.5 1:.5 0:.5 | 2:3 r:1";
    const char* kCoda =
        "5:.5 4:.5 3:.5 4:.5 5:1 7:1 | 6:.5 5:.5 4:.5 3:.5 2:1 1:1 | "
        "2:1 3:.5 2:.5 1:1 -1:1 | 0:4";
    float at = 2 * 4;
    at = AddPhrase(s.melody, at, kA, 0.9f);
    at = AddPhrase(s.melody, at, kA2, 0.95f);
    at = AddPhrase(s.melody, at, kB, 1.f);
    at = AddPhrase(s.melody, at, kB2, 1.f);
    at += 2 * 4;  // the drums alone
    at = AddPhrase(s.melody, at, kA, 1.f);
    // `at` has already moved past the phrase, so 16 beats back is its start on beat 80. Five
    // degrees down are one octave.
    AddPhrase(s.melody, at - 16, kA, 0.45f, -5);  // the return doubled an octave down
    AddPhrase(s.melody, at, kCoda, 0.95f);

    // The ranges leave out the intro and the drum break; bar 27 gets its two held notes below
    // instead.
    AddBass(s, roots, 2, 9, false, 0.7f);
    AddBass(s, roots, 10, 17, true, 0.75f);
    AddBass(s, roots, 20, 26, true, 0.8f);
    s.bass.push_back({27 * 4, 4, -5, 0.8f});
    s.bass.push_back({27 * 4, 4, -10, 0.7f});

    // The frame drum, on a sixteenth grid. Ghost notes keep it moving under the melody.
    using K = DrumHit::Kind;
    // One bar of the pattern; sixteenth 7, for example, is beat 1.75 of the bar. A fill replaces
    // the ghost on 15 with three Taks growing from 0.45 to 0.75, the middle one on top of the
    // ghost on 14.
    auto groove = [&](int bar, bool fill) {
        const float b = bar * 4.f;
        auto hit = [&](int sixteenth, K kind, float v) {
            s.drums.push_back({b + sixteenth / 4.f, kind, v});
        };
        hit(0, K::Dum, 1.f);
        hit(7, K::Dum, 0.55f);
        hit(10, K::Dum, 0.7f);
        hit(4, K::Tak, 0.7f);
        hit(12, K::Tak, 0.75f);
        for (int g : {2, 6, 9, 14})
            hit(g, K::Ghost, 0.5f);
        if (fill) {
            for (int i = 13; i < 16; ++i)
                hit(i, K::Tak, 0.45f + 0.15f * static_cast<float>(i - 13));
        } else {
            hit(15, K::Ghost, 0.4f);
        }
    };
    // Intro: the drum enters sparely and builds.
    s.drums.push_back({0, K::Dum, 0.9f});
    s.drums.push_back({2, K::Dum, 0.7f});
    s.drums.push_back({3, K::Tak, 0.6f});
    groove(1, true);
    // The fills fall on bars 5, 9, 13 and 17, the last bar of each four-bar section.
    for (int bar = 2; bar < 18; ++bar)
        groove(bar, bar % 4 == 1);
    // The break: denser, rising to the return.
    for (int bar = 18; bar < 20; ++bar) {
        const float b = bar * 4.f;
        for (int i : {0, 3, 6, 8, 10})
            s.drums.push_back({b + i / 4.f, K::Dum, i == 0 ? 1.f : 0.7f});
        for (int i : {4, 12})
            s.drums.push_back({b + i / 4.f, K::Tak, 0.8f});
        for (int i : {1, 2, 5, 7, 9, 11, 14})
            s.drums.push_back({b + i / 4.f, K::Ghost, 0.5f});
        // Only the second bar of the break ends in the rising Taks, 0.55, 0.7 and 0.85, leading
        // into bar 20.
        if (bar == 19)
            for (int i = 13; i < 16; ++i)
                s.drums.push_back(
                    {b + i / 4.f, K::Tak, 0.55f + 0.15f * static_cast<float>(i - 13)});
    }
    for (int bar = 20; bar < 27; ++bar)
        groove(bar, bar == 23);
    s.drums.push_back({27 * 4, K::Dum, 1.f});  // the last stroke, left to ring

    // The low pulse in eighths, off for the break and the last bar.
    constexpr float kAccent[8] = {1, .45f, .7f, .45f, .85f, .45f, .7f, .5f};
    for (int bar = 0; bar < 27; ++bar) {
        if (bar == 18 || bar == 19) continue;
        const int r = roots[static_cast<size_t>(bar)];
        for (int e = 0; e < 8; ++e) {
            // The first bar keeps only the even eighths, so the pulse starts in quarters and
            // doubles from bar 1.
            if (bar == 0 && e % 2) continue;
            s.pulse.push_back({bar * 4.f + e * 0.5f, 0.5f, r - 10, kAccent[e]});
        }
    }
    s.pulse.push_back({27 * 4, 2, -10, 1});
    // The drone stays on degree 4 up to beat 72 while the bass roots move, pauses for the two bars
    // of the break, and returns on degree 0 from beat 80 to the end at 112.
    s.drone = {{0, 72, 4, 0.6f}, {80, 32, 0, 0.6f}};
    return s;
}

}  // namespace audio_content
