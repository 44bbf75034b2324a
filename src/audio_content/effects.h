#pragma once
// The short sound effects, mono float at kSampleRate, each from its own fixed seed.
#include <vector>

namespace audio_content {

// Loudest sample of any effect: room left for a few overlapping effects over the music.
inline constexpr float kEffectPeak = 0.85f;

std::vector<float> SynthClick();     // a short wood block
std::vector<float> SynthCard();      // a paper flick
std::vector<float> SynthCure();      // two soft chime partials rising
std::vector<float> SynthHit();       // a blade's blow landing: a low thump and a dull knock
std::vector<float> SynthCritical();  // a metallic strike with a short ring
std::vector<float> SynthDart();      // a whistling whoosh falling in pitch
std::vector<float> SynthThunder();   // a crack, a low boom and a long rumbling tail

}  // namespace audio_content
