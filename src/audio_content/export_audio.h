#pragma once
// --export-audio DIR: every sound of the game as a 16-bit WAV file, for listening and checks.
#include <string>

namespace audio_content {

// Writes DIR/<name>.wav for every clip (making DIR if needed). 0 on success; otherwise prints
// what could not be written and where, and returns 1.
int ExportAudio(const std::string& dir);

}  // namespace audio_content
