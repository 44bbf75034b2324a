#pragma once
// A piece as timed events per instrument, in beats. Pitches are degrees of the pentatonic
// mode: 0 is gong on D4, 5 the octave above, -5 the octave below.
#include <cstdint>
#include <string_view>
#include <vector>

namespace audio_content {

struct Note {
    float beat = 0;   // onset
    float beats = 1;  // written length
    int degree = 0;
    float velocity = 1;
};

struct DrumHit {
    enum class Kind : int32_t { Dum = 0, Tak = 1, Ghost = 2 };
    float beat = 0;
    Kind kind = Kind::Dum;
    float velocity = 1;
};

struct Score {
    float bpm = 80;
    int bars = 16;
    float tailSeconds = 3;  // after the last bar, for the final notes to die away
    uint64_t seed = 1;
    float melodyBrightness = 0.5f;
    float melodyDecay = 3;
    float melodyRing = 0.5f;  // seconds a melody note rings past its written length
    std::vector<Note> melody;
    std::vector<Note> bass;       // the low plucked string
    std::vector<Note> harmonics;  // bell-like overtones (泛音)
    std::vector<Note> pulse;      // low sine pulse
    std::vector<Note> drone;      // long held roots
    std::vector<DrumHit> drums;

    float secondsPerBeat() const { return 60.f / bpm; }
    double seconds() const {
        return bars * 4 * static_cast<double>(secondsPerBeat()) + tailSeconds;
    }
};

// Semitones above D4 of a mode degree.
int Semitones(int degree);

// Appends a phrase written as "degree:beats" words ("r:1" a rest, "|" between bars, ignored)
// from beat `at`; returns the beat after it.
float AddPhrase(std::vector<Note>& out, float at, std::string_view phrase, float velocity = 1,
                int transpose = 0);

Score TitleScore();
Score BattleScore();

}  // namespace audio_content
